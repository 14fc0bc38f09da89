// The level templates and the rest of the level's kit in the asset registry: every
// piece and hand-made level read from its file, the generated level, the level's
// particle systems, the death-point marker, the theme object and the shared
// materials, with the ball, the line and the props beside them.
#pragma once

#include <string>

#include "core/assets.h"
#include "gameplay/level/level_file.h"

namespace app {

// Fills the registry from `assetsDir` (its pieces/ and levels/ folders). False, with
// the error naming the file and the field, when a file fails its checks.
bool InstallLevelAssets(Assets& assets, const std::string& assetsDir, std::string& error);

// A hand-made level's template, its pieces looked up in the registry.
engine::Template SetLevelTemplateFrom(const LevelFile& file, const Assets& assets);
engine::Template ProceduralLevelTemplate();

}  // namespace app
