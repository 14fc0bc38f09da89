// A hand-made level's row: its key (the level's name and the key part of all its
// records) and the name of the level template to create for it.
#pragma once

#include <string>
#include <utility>

class DSetLevel {
 public:
  DSetLevel() = default;
  DSetLevel(std::string id, std::string templateName)
      : id(std::move(id)), templateName(std::move(templateName)) {}

  std::string id;  // blanks and case are part of the stored keys
  std::string templateName;
};
