// A ball character: the template its ball is made from, and the current character,
// kept in the preferences as the row's position in the characters table.
#pragma once

#include <string>
#include <utility>

class DCharacter {
 public:
  DCharacter() = default;
  DCharacter(std::string id, std::string templateName)
      : id(std::move(id)), templateName(std::move(templateName)) {}

  std::string id;
  // Object name of the ball template and of the menu ball.
  std::string templateName;
  // When set, the customise screen shows the lock from the special unlock.
  std::string specialUnlockID;
  std::string specialUnlockName;
  std::string specialUnlockLinkAndroid;

  bool isUnlockedViaSpecialUnlock() const { return !specialUnlockName.empty(); }

  // The current character. A stored position outside the table reads as the first one.
  static const DCharacter& Current();
  // Makes a row of the characters table current; anything else is ignored.
  static void SetCurrent(const DCharacter& value);
};
