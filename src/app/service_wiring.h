// Start-up joins the services that the layers below can't reach themselves: the
// publisher's platform and volumes, the sound mixer and its two attenuation
// parameters, the games-service ids from the settings, the sound sets' output, and the
// run's GIF recorder with what its score overlay shows.
#pragma once

#include "app/game_config.h"
#include "app/launch_options.h"

namespace app {

void WireServices(const GameConfig& config, const LaunchOptions& options);

}  // namespace app
