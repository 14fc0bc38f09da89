/*
 * Keeps one optional settings value in the service store. Get points into that value, so fetch the
 * pointer anew after Install, which replaces or clears it.
 */
#include "services/publisher/mumbril_settings.h"

#include "engine/scene/service_store.h"

namespace {

struct InstalledMumbrilSettings {
  std::optional<MumbrilSettings> settings;
};

}  // namespace

const MumbrilSettings* MumbrilSettings::Get() {
  auto& installed = engine::Services().Get<InstalledMumbrilSettings>().settings;
  return installed ? &*installed : nullptr;
}

void MumbrilSettings::Install(std::optional<MumbrilSettings> settings) {
  engine::Services().Get<InstalledMumbrilSettings>().settings = std::move(settings);
}
