// A minimum-bounce level: a set level's template played with a limit on the
// bounces off the player's lines.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "content/d_set_level.h"

class DMinimumBounceLevel : public DSetLevel {
 public:
  DMinimumBounceLevel() = default;
  DMinimumBounceLevel(std::string id, std::string templateName, int32_t bounceTarget)
      : DSetLevel(std::move(id), std::move(templateName)), bounceTarget(bounceTarget) {}

  int32_t bounceTarget = 0;
};
