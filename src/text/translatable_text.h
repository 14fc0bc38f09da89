// What the game's UI text component offers the translated element on its object: a place
// to put the shown text. The component implements it beside its engine component base.
#pragma once

#include <string>

class TranslatableText {
 public:
  virtual ~TranslatableText() = default;
  virtual void SetText(std::string text) = 0;
};
