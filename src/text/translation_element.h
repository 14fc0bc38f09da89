// Shows one row of the copy table, upper-cased, in the current language, on the UI text of
// its scene object. The key is set in the scene. It refreshes when enabled and whenever the
// language changes.
#pragma once

#include "text/translated_text_registry.h"

#include <functional>
#include <string>
#include <string_view>

class TranslationElement {
 public:
  using SetText = std::function<void(std::string text)>;

  TranslationElement() = default;
  // The subscription calls back into this object, so it stays where it was made.
  TranslationElement(const TranslationElement&) = delete;
  TranslationElement& operator=(const TranslationElement&) = delete;

  std::string translationID;

  // `setText` writes the object's UI text; empty when the object has none, which is logged
  // and leaves the element inert. `isUnderUiRoot` tells whether the object sits under "UI".
  void Awake(std::string_view objectName, SetText setText, std::function<bool()> isUnderUiRoot);
  void OnEnable() { RefreshElement(); }
  void RefreshElement();

  bool HasText() const { return static_cast<bool>(text_); }

 private:
  SetText text_;
  TextSubscription subscription_;
};
