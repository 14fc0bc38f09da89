// Hears the engine log for the length of a test.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/log.h"

// Registers itself with the engine log on construction and stores a copy of each line with its
// level, in order of arrival. Lines logged earlier are not heard, so create it before the step
// under test.
class LogLines {
 public:
  LogLines() {
    id_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
      lines_.emplace_back(level, std::string(text));
    });
  }
  ~LogLines() { engine::RemoveLogListener(id_); }
  // The listener holds this object's address and the destructor removes it by id; a copy would
  // remove the same id a second time.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Matches the whole line; the two counts below accept a part of it.
  int Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const auto& line) { return line.second == text; }));
  }
  int CountStartingWith(std::string_view start) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
      return std::string_view(line.second).starts_with(start);
    }));
  }
  int CountContaining(std::string_view part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
      return line.second.find(part) != std::string::npos;
    }));
  }
  // Level and text must both match, so the same words logged at another level do not count.
  bool Has(engine::LogLevel level, std::string_view text) const {
    return std::find(lines_.begin(), lines_.end(), std::pair(level, std::string(text))) !=
           lines_.end();
  }
  size_t Size() const { return lines_.size(); }
  void Clear() { lines_.clear(); }

 private:
  int id_ = 0;
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};
