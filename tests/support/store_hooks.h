// The store's two calls into the menus, bound as a test without the menus needs them.
#pragma once

#include <functional>
#include <utility>

#include "core/game_settings.h"

namespace test_support {

inline GameSettingsHooks StoreHooks(std::function<bool()> screenManagerExists,
                                    std::function<bool()> tryShowRateUsPopup = {}) {
  GameSettingsHooks hooks;
  hooks.screenManagerExists = std::move(screenManagerExists);
  hooks.tryShowRateUsPopup = std::move(tryShowRateUsPopup);
  return hooks;
}

}  // namespace test_support
