/*
 * Sizes the share panel, starts the clip, proposes a text and shows how many characters are left.
 * Start does this in one pass, with the count last because it reads the text just set. Both
 * buttons end by destroying the panel.
 */
#include "services/gif/gif_share_message.h"

#include "core/data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "services/games/sheet_achievements.h"

namespace {

constexpr float kPreviewHeight = 300.0f;

// Characters as the share target counts them: UTF-16 units.
int Utf16Units(const std::string& text) {
  // Counts the first byte of each character: "é" takes two bytes and counts 1, an emoji of four
  // bytes counts 2.
  int units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

}  // namespace

void GifShareMessage::Start() {
  GetTransform().SetLocalScale({1, 1});
  auto* own = Object().GetComponent<engine::ui::RectTransform>();
  if (own) {
    own->SetOffsetMin({0, 0});
    own->SetOffsetMax({0, 0});
  }
  // The height check avoids dividing by zero.
  if (auto* rect = gifPreview.Get(); rect && own && own->Rect().Size().y > 0) {
    const glm::vec2 size = own->Rect().Size();
    // Keeps the panel's shape at a fixed height: 900 by 600 becomes 450 by 300.
    rect->SetSizeDelta({size.x / size.y * kPreviewHeight, kPreviewHeight});
  }
  PlayGif();
  if (auto* field = shareText.Get()) field->SetText(ShareMessage());
  UpdateCharacterCount();
}

void GifShareMessage::UpdateCharacterCount() {
  const auto* field = shareText.Get();
  const int used = field ? Utf16Units(field->GetText()) : 0;
  // Goes below zero when the text is too long: 150 units show "-10".
  if (auto* count = characterCount.Get()) count->SetText(std::to_string(kMaxCharacters - used));
}

void GifShareMessage::OnClickConfirm() {
  Data::Achievements().ShareSocial().UnlockAchievement();
  // Comes last because it destroys the object this component belongs to.
  OnClickCancel();
}

void GifShareMessage::OnClickCancel() { GetWorld().Destroy(Object()); }
