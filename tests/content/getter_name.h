// The rule that turns a row's key into its getter's name, written out here on
// its own so that the tests can hold every row list against it.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

inline std::string GetterNameFor(std::string_view key) {
  std::string joined;
  bool laterPiece = false, pieceStart = true;
  for (char c : key) {
    if (c == ' ') {
      laterPiece = pieceStart = true;
      continue;
    }
    joined += laterPiece && pieceStart ? static_cast<char>(std::toupper(c)) : c;
    pieceStart = false;
  }
  std::string name = "_";
  for (char c : joined)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
  return std::isdigit(static_cast<unsigned char>(name[1])) ? name : name.substr(1);
}
