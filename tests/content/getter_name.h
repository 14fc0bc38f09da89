// The rule that turns a row's key into its getter's name, written out here on
// its own so that the tests can hold every row list against it.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

inline std::string GetterNameFor(std::string_view key) {
  std::string joined;
  bool pieceStart = false, first = true;
  for (char c : key) {
    if (c == ' ') {
      pieceStart = true;
      first = false;
      continue;
    }
    joined +=
        (pieceStart && !first) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    pieceStart = false;
  }
  std::string name;
  for (char c : joined)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "_");
  return name;
}
