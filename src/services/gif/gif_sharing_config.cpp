/*
 * Keeps one configuration in the engine's service store: Install replaces it whole, and Get
 * returns a reference to it.
 */
#include "services/gif/gif_sharing_config.h"

#include "engine/scene/service_store.h"

void GifSharingConfig::Install(GifSharingConfig config) {
  engine::Services().Get<GifSharingConfig>() = std::move(config);
}

const GifSharingConfig& GifSharingConfig::Get() {
  return engine::Services().Get<GifSharingConfig>();
}
