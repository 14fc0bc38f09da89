// The publisher's receiver object "MumbrilSDK": kept across scene loads, it gives
// the facade's platform, pads and joypad manager their turn in every frame.
#pragma once

#include "engine/scene/component.h"

class MumbrilReceiver final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "MumbrilSDK";

 protected:
  void Update() override;
};
