// What the main scene loads into the asset registry: the level, ball and prop
// templates, the wall materials, the music track, and a place for each of the 185
// sound clips, which are read when first played.
#pragma once

#include <string>

class Assets;

namespace app {

// False, with a line in `error`, when a level or piece file is broken.
bool LoadMainSceneAssets(Assets& assets, std::string& error);

// The synthesised sound of row `index` of the sounds table: the file of the first row
// that names its clip.
std::string SoundFilePath(int index);

}  // namespace app
