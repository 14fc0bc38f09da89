// The one door through which the game asks for a store review. The publisher's
// library decides whether a prompt is shown and shows it; the game keeps no count
// or spacing of its own.
#pragma once

#include "core/scene_singleton.h"

class RateUsPopup : public SceneSingleton<RateUsPopup> {
 public:
  // True when a review prompt was shown.
  static bool TryShowRateUsPopup();
};
