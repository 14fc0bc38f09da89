// Spins a coin by squeezing its width along the "CoinSpin" curve, on the unscaled
// clock, so coins keep turning while the game is paused.
#pragma once

#include "engine/scene/component.h"

class CoinSpin : public engine::Component {
 protected:
  void Update() override;
};
