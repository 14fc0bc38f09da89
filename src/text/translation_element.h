// Shows one row of the copy table, upper-cased, in the current language, on the UI text of
// its scene object. The key is set in the scene. It refreshes when enabled and whenever the
// language changes while it sits under the UI root.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "text/translated_text_registry.h"

class TranslatableText;

class TranslationElement : public engine::Component {
 public:
  std::string translationID;

  void RefreshElement();
  // The UI text found when the element woke; none when its object has none.
  TranslatableText* Text() const;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshElement(); }

 private:
  engine::Handle<engine::Component> text_;
  TextSubscription subscription_;
};
