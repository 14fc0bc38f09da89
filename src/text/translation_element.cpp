#include "text/translation_element.h"

#include "engine/scene/log.h"
#include "text/language_state.h"
#include "text/translation.h"

#include <utility>

void TranslationElement::Awake(std::string_view objectName, SetText setText,
                               std::function<bool()> isUnderUiRoot) {
  if (!setText) {
    engine::LogError("{} has no text component to show its translation", objectName);
    return;
  }
  text_ = std::move(setText);
  subscription_ = TranslatedTextRegistry::Current().Subscribe(
      {TranslatedTextRegistry::Kind::Copy, std::move(isUnderUiRoot), [this] { RefreshElement(); }});
}

void TranslationElement::RefreshElement() {
  if (!text_) return;
  const LanguageHost& host = CurrentLanguageHost();
  const DTranslation* row = host.findCopy ? host.findCopy(translationID) : nullptr;
  if (row == nullptr) {
    // Scenes use keys of the copy table only; an unknown key shows nothing rather than the key.
    engine::LogWarning("No copy row {}", translationID);
    text_(std::string());
    return;
  }
  const std::string& text = row->GetCopy(DTranslation::Language());
  text_(host.upperCase ? host.upperCase(text) : text);
}
