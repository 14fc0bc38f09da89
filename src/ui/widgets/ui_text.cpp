#include "ui/widgets/ui_text.h"

#include <map>
#include <utility>

#include "engine/graphics/text/font.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "text/ui_root.h"

namespace {

// Each font file is opened once per run and shared by every label.
struct OpenFonts {
  std::map<std::pair<std::string, std::string>, std::unique_ptr<engine::Font>> fonts;
};

const engine::Font* Opened(const ::FontAsset& asset) {
  auto& fonts = engine::Services().Get<OpenFonts>().fonts;
  auto& font = fonts[{asset.file, asset.faceLanguage}];
  if (!font) font = engine::Font::Open(asset.file, asset.faceLanguage);
  return font.get();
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
    if (asset) engine::ui::Text::SetFontAsset(Opened(*asset));
    engine::ui::Text::UpdateFontAsset();
  });
}
