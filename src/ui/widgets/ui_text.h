// The game's label: the engine's text widget, which a translated element can fill with
// a row of the copy table in the current language.
#pragma once

#include <string>
#include <utility>

#include "engine/widgets/text.h"
#include "text/translatable_text.h"

class UIText : public engine::ui::Text, public TranslatableText {
 public:
  void SetText(std::string text) override { engine::ui::Text::SetText(std::move(text)); }
};
