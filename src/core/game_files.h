// Where the game finds its files. A game installed by `cmake --install` keeps them under
// <prefix>/share/quibbly beside its bin folder; a game run from its build tree reads the
// source tree's assets, the build's synthesised sounds and the system's fonts.
#pragma once

#include <string>

class GameFiles {
 public:
  // The folder of settings.json, art, pieces and levels.
  static std::string AssetsDir();

  // The folder of the synthesised sound clips and the music.
  static std::string SoundsDir();

  // The font file to read for `builtPath`, the path the build found it at: the installed
  // copy of the same name when there is one, else `builtPath` itself.
  static std::string FontFile(const std::string& builtPath);
};
