/*
 * Holds the typed text and passes each change to the label and the listeners through SetText. A
 * click or a direct call gives focus and selects the object in the event system; Update then edits
 * the text each frame until back is pressed or the selection moves elsewhere, which ends the edit.
 */
#include "engine/widgets/input_field.h"

#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"

namespace engine::ui {

std::string TruncateCharacters(const std::string& utf8, int limit) {
  if (limit <= 0) return utf8;
  int characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With a limit of 2,
    // "aéb" is cut at byte 3, after both bytes of the é.
    bool continuation = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
    if (continuation) continue;
    if (characters == limit) return utf8.substr(0, i);
    ++characters;
  }
  return utf8;
}

void InputField::SetText(std::string text) {
  // Cut before comparing, so typing at the end of a full field announces nothing.
  text = TruncateCharacters(text, characterLimit_);
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit;
  SetText(text_);
}

void InputField::SetTextComponent(Text* label) {
  label_ = label;
  Show();
}

void InputField::Show() {
  if (Text* label = label_.Get()) label->SetText(text_);
}

void InputField::ActivateInputField() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  focused_ = true;
  if (EventSystem* events = EventSystem::Current()) events->SetSelected(&Object());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field again does not announce
  // the end twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
  if (GroupStateOf(Object()).interactable) ActivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  EventSystem* events = EventSystem::Current();
  const Input& input = Input::Current();
  // Leaves before reading the keys, so anything typed in this frame is dropped.
  if (input.BackPressed() || (events && events->Selected() != &Object())) {
    DeactivateInputField();
    return;
  }
  std::string edited = text_;
  for (int i = 0; i < input.ErasesTyped() && !edited.empty(); ++i) {
    // Back over one whole character: its UTF-8 continuation bytes go with it.
    std::size_t end = edited.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(edited[end]) & 0xC0) == 0x80) --end;
    edited.erase(end);
  }
  edited += input.TextTyped();
  if (edited != text_) SetText(std::move(edited));
}

}  // namespace engine::ui
