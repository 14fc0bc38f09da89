// The one place where the game's made-up objects are reachable from code: the
// templates from which levels, pieces, props, the player's line and the balls are
// built, the level's particle systems, the wall materials, the music and the sound
// clips. The app fills it when the main scene is made; code only reads it. It also
// finds set and community levels by template name and a character's balls.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio_manager.h"
#include "core/scene_singleton.h"
#include "engine/scene/world.h"

namespace engine {
class Material;
}
class DCharacter;

// A piece template with the numbers that the generator reads before building it:
// pieces are chosen by difficulty and given coins and obstacles by count.
struct PieceTemplate {
  engine::Template build;  // its name is the piece's name
  int difficultyFrom = 0;
  int obstaclesStartAt = 5;
  int nextObstacleStep = 10;
  int pickupsCount = 0;
  int obstaclesCount = 0;
  const std::string& Name() const { return build.name; }
};
using PieceTemplateRef = std::shared_ptr<const PieceTemplate>;

// The marathon's hand-made opening, by piece index (an entry may be empty), and the
// marathon's fixed level seed.
struct MarathonModePieces {
  std::vector<PieceTemplateRef> levelPieces;
  PieceTemplateRef TryGetPieceTemplate(int pieceIndex) const;
  static int Seed() { return -314159265; }
};

class Assets : public SceneSingleton<Assets> {
 public:
  using MaterialRef = std::shared_ptr<engine::Material>;

  MaterialRef wallMaterial;
  MaterialRef bouncyWallMaterial;
  MaterialRef maskShader;  // the piece background's material
  MaterialRef smashyWallMaterialClean;
  MaterialRef smashyWallMaterialCracked;
  MaterialRef smashyWallMaterialVCracked;
  PieceTemplateRef startPieceTemplate;
  PieceTemplateRef endPieceTemplate;
  engine::Template checkpointTemplate;  // a CheckPoint
  engine::Template finishlineTemplate;  // a Finishline
  engine::Template playerLineTemplate;  // a PlayerLineDrawer
  engine::Template deathPoint;          // a marker object
  engine::Template coinPickup;          // a Pickup
  engine::Template coinPickup_Collected;
  engine::Template bounceParticleTemplate;
  engine::Template lineBounceParticles;
  engine::Template ballDeathParticles;
  engine::Template ballDeathBlastParticles;
  engine::Template wallSmashParticles;
  engine::Template spawnInParticles;
  engine::Template winLevelParticles;
  engine::Template pickupParticles;
  engine::Template bouncyWallParticles;
  engine::Template GifSharePopup;
  engine::Template levelThemeObject;                // a LevelThemedElement
  std::vector<engine::Template> setLevelTemplates;  // set and minimum-bounce levels
  std::vector<engine::Template> communityLevelTemplates;
  engine::Template proceduralLevelTemplate;
  MarathonModePieces marathonPiecesData;
  engine::Template survivalLevelTemplate;
  engine::Template switchingLevelTemplate;
  engine::Template colorMatchLevelTemplate;
  std::vector<PieceTemplateRef> levelPieces;  // the generator's pool, by rising difficulty
  std::vector<engine::Template> survivalObstacles;
  std::vector<engine::Template> playerBalls;
  std::vector<engine::Template> uiBalls;
  AudioClipRef musicTrack;
  // Entry i plays row i of the sounds table; it is read from its file when first played.
  std::vector<AudioClipRef> sfx;

  // The template of that exact name (case counts), or none and an error line.
  const engine::Template* LoadSetLevelByName(std::string_view name) const;
  const engine::Template* LoadCommunityLevelByName(std::string_view name) const;
  // The character's ball; the first ball, and an error line, when none matches.
  // None only while there is no ball at all.
  const engine::Template* GetBallTemplate(const DCharacter& character) const;
  const engine::Template* GetUIBall(const DCharacter& character) const;
};
