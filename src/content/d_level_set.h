// A group of twelve set levels: its kind, the rule that opens it and what the rule
// needs, and the follow marks (a follow on a network may open one crown group).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class DLevelSet {
 public:
  enum class eSetType { Normal = 0, Hard = 1, Community = 2 };
  enum class eUnlockType { LevelsComplete = 0, Crowns = 1, Community = 2 };

  DLevelSet() = default;
  // The table writes the cost as a 32-bit number; it is held widened.
  DLevelSet(std::string id, eSetType setType, eUnlockType unlockType, int32_t unlockCost)
      : id(std::move(id)), setType(setType), unlockType(unlockType), unlockCost(unlockCost) {}

  std::string id;
  eSetType setType = eSetType::Normal;
  eUnlockType unlockType = eUnlockType::LevelsComplete;
  int64_t unlockCost = 0;  // crowns for `Crowns`; -1 where the rule needs none

  // Whether a follow on that network has opened any group.
  static bool IsAnyUnlockedViaTwitter();
  static bool IsAnyUnlockedViaFacebook();
  static bool IsAnyUnlockedViaYoutube();

  // Whether the follow on that network opened this group. Setting true records this
  // group in the mark; setting false clears the mark when it names this group.
  bool WasUnlockedViaTwitter() const;
  bool WasUnlockedViaFacebook() const;
  bool WasUnlockedViaYoutube() const;
  void SetWasUnlockedViaTwitter(bool unlocked) const;
  void SetWasUnlockedViaFacebook(bool unlocked) const;
  void SetWasUnlockedViaYoutube(bool unlocked) const;
};
