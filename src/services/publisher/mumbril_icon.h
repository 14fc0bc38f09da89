// Makes the publisher's icon small while the screen that carries it is live.
#pragma once

#include "engine/scene/component.h"

class MumbrilIcon final : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
