#include "ui/widgets/ui_text.h"

#include <utility>

#include "engine/graphics/text/font.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "text/ui_root.h"

namespace {

// Each face is opened once and shared by every label that shows it; it is a resource, so
// the release of unused resources closes the faces that no label shows any more.
std::shared_ptr<engine::Font> Opened(const ::FontAsset& asset) {
  const std::string key = std::string(kFontResourceFolder) + asset.file + "#" + asset.faceLanguage;
  return engine::Resources::Load<engine::Font>(key, [&asset]() -> std::shared_ptr<engine::Font> {
    return engine::Font::Open(asset.file, asset.faceLanguage);
  });
}

}  // namespace

void UIText::Awake() {
  // The engine's own font source is not the game's; the switch below decides.
  engine::ui::Text::SetAutoFindFont(false);
  engine::ui::Text::Awake();
  UpdateFontAsset();
  subscription_ =
      FontSwitch::Follow([this] { return IsUnderUiRoot(Object()); }, [this] { UpdateFontAsset(); });
}

void UIText::UpdateFontAsset() {
  fontSwitch_.UpdateFontAsset([this](const std::shared_ptr<const ::FontAsset>& asset) {
    // A label without a font shows nothing rather than hold on to a face it let go.
    shownFont_ = asset ? Opened(*asset) : nullptr;
    engine::ui::Text::SetFontAsset(shownFont_.get());
    engine::ui::Text::UpdateFontAsset();
  });
}
