/*
 * Holds the logging half of the hook template, so hook.h needs no log header.
 */
#include "engine/scene/hook.h"

#include "engine/scene/log.h"

namespace engine::hook_detail {

void ReportUnbound(std::string_view name) { LogError("Unbound call: {}", name); }

}  // namespace engine::hook_detail
