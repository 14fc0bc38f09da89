/*
 * Keeps the installed source in the engine's service store and asks it afresh on every Current()
 * call, so no run details are cached here.
 */
#include "services/gif/gif_run_info.h"

#include "engine/scene/service_store.h"

namespace {
struct RunSource {
  engine::Hook<std::optional<GifRunInfo>()> source{"GifRunInfo.source"};
};
}  // namespace

void GifRunInfo::SetSource(Source source) {
  engine::Services().Get<RunSource>().source = std::move(source);
}

engine::HookState GifRunInfo::SourceCall() {
  return engine::Services().Get<RunSource>().source.State();
}

std::optional<GifRunInfo> GifRunInfo::Current() {
  return engine::Services().Get<RunSource>().source();
}
