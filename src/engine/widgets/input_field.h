// A one-line text field: tap it to type, tap elsewhere or press back to finish. What
// is typed goes into its text (up to the character limit), and a label shows it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_event.h"

namespace engine::ui {

class InputField : public Component, public PointerClickHandler {
 public:
  const std::string& GetText() const { return text_; }
  // Cut to the character limit; announces the change.
  void SetText(std::string text);
  // Characters (not bytes) allowed; 0 for no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void SetTextComponent(Text* label);

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  UIEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
  UIEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void Update() override;
  void OnDisable() override { DeactivateInputField(); }

 private:
  void Show();

  std::string text_;
  int characterLimit_ = 0;
  bool interactable_ = true;
  bool focused_ = false;
  Handle<Text> label_;
  UIEvent<const std::string&> onValueChanged_;
  UIEvent<const std::string&> onEndEdit_;
};

// The first `limit` characters of UTF-8 text (all of it for a limit of 0).
std::string TruncateCharacters(const std::string& utf8, int limit);

}  // namespace engine::ui
