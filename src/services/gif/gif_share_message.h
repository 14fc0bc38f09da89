// A share panel: plays the clip and proposes a share text from the share-message
// table, with a counter of the characters left of 140. Nothing opens it yet.
#pragma once

#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "services/gif/gif_player.h"

class GifShareMessage final : public GifPlayer {
 public:
  static constexpr int kMaxCharacters = 140;

  // Set by the scene.
  engine::Handle<engine::ui::RectTransform> gifPreview;
  engine::Handle<engine::ui::InputField> shareText;
  engine::Handle<engine::ui::Text> characterCount;

  void UpdateCharacterCount();
  void OnClickConfirm();
  void OnClickCancel();

 protected:
  void Start() override;
};
