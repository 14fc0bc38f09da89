// The language service's state inside the running game: the host it calls and the font it
// has loaded. Internal to the text folder.
#pragma once

#include "text/font_asset.h"
#include "text/language_host.h"

#include <memory>

struct LanguageState {
  LanguageHost host;
  // None until the first successful load; replaced on a font change, never cleared.
  std::shared_ptr<const FontAsset> fontAsset;
};

LanguageState& CurrentLanguageState();
