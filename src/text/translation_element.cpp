/*
 * Finds the text component beside this one on waking and keeps it in a handle, which each refresh
 * resolves again. A refresh looks the row up by key, picks the copy for the stored language and
 * has the host upper-case it. Without a text, refreshing does nothing.
 */
#include "text/translation_element.h"

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "text/language_state.h"
#include "text/translatable_text.h"
#include "text/translation.h"
#include "text/ui_root.h"

void TranslationElement::Awake() {
  TranslatableText* text = Object().GetComponent<TranslatableText>();
  if (text == nullptr) {
    engine::LogError("{} has no text component to show its translation", Object().Name());
    return;
  }
  // The handle is typed to the component base, so the text is cast across here and back in Text().
  text_ = dynamic_cast<engine::Component*>(text);
  subscription_ = TranslatedTextRegistry::Current().Subscribe(
      {TranslatedTextRegistry::Kind::Copy, [this] { return IsUnderUiRoot(Object()); },
       [this] { RefreshElement(); }});
}

TranslatableText* TranslationElement::Text() const {
  return dynamic_cast<TranslatableText*>(text_.Get());
}

void TranslationElement::RefreshElement() {
  TranslatableText* text = Text();
  if (text == nullptr) return;
  const LanguageHost& host = CurrentLanguageHost();
  const DTranslation* row = host.findCopy(translationID);
  if (row == nullptr) {
    // Scenes use keys of the copy table only; an unknown key shows nothing rather than the key.
    engine::LogWarning("No copy row {}", translationID);
    text->SetText(std::string());
    return;
  }
  // With no language stored this is None, for which GetCopy gives an empty text.
  const std::string& copy = row->GetCopy(DTranslation::Language());
  text->SetText(host.upperCase(copy));
}
