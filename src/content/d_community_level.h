// A community level: a hand-made level that opens once a community-wide total,
// which the ad server's settings supply, reaches its cost.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "content/d_set_level.h"

class DCommunityLevel : public DSetLevel {
 public:
  // Which community total opens the level.
  enum class eUnlockType {
    CommunityPickups = 0,
    CommunityDeaths = 1,
    CommunityBounces = 2,
    CommunityDistance = 3
  };

  DCommunityLevel() = default;
  DCommunityLevel(std::string id, std::string templateName, eUnlockType unlockType,
                  int32_t unlockCost)
      : DSetLevel(std::move(id), std::move(templateName)),
        unlockType(unlockType),
        unlockCost(unlockCost) {}

  eUnlockType unlockType = eUnlockType::CommunityPickups;
  int32_t unlockCost = 0;
};
