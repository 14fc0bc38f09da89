/*
 * Fills the asset registry with what a level is built from. The kit comes first: materials, their
 * launch colours, the theme object, particles, and the ball and prop templates. Piece files are
 * then read into a shelf indexed by name, and the hand-made levels and the marathon opening look
 * their pieces up there, so pieces must be installed before either. The shelf lasts only for the
 * install; what must survive is held through shared pointers in the registry or in the templates'
 * closures.
 */
#include "app/templates/level_templates.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <map>

#include "app/templates/backdrop_art.h"
#include "app/templates/level_materials.h"
#include "app/templates/level_particles.h"
#include "app/templates/piece_templates.h"
#include "app/templates/prop_asset_templates.h"
#include "content/d_theme.h"
#include "engine/graphics/material.h"
#include "engine/platform/json.h"
#include "gameplay/level/level_themed_element.h"
#include "gameplay/track/piece_file.h"
#include "gameplay/track/procedural_level.h"
#include "gameplay/track/set_level.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// A block is a wall's width across (about a unit) and 2.5 times that along.
constexpr glm::ivec2 kBrickPixels{64, 160};
constexpr int kCorridorMaskQueue = engine::Material::kShaderQueue - 1000;

// Looks only at the folder itself, not at folders below it, so reading levels/ does not pick up
// levels/community or levels/marathon. A missing folder gives an empty list, not an error.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // the same order on every machine
  return files;
}

// The theme code recolours these objects in place and the pieces share them by pointer, so calling
// this again would leave anything built earlier holding the old materials.
void MakeMaterials(Assets& assets) {
  auto made = [] { return std::make_shared<engine::Material>(); };
  assets.wallMaterial = made();
  assets.bouncyWallMaterial = made();
  assets.smashyWallMaterialClean = made();
  assets.smashyWallMaterialCracked = made();
  assets.smashyWallMaterialVCracked = made();
  // Bricks that crack and then break apart as the wall takes hits.
  assets.smashyWallMaterialClean->SetMainTexture(RepeatingArt("props/smashy_clean", kBrickPixels));
  assets.smashyWallMaterialCracked->SetMainTexture(
      RepeatingArt("props/smashy_cracked", kBrickPixels));
  assets.smashyWallMaterialVCracked->SetMainTexture(
      RepeatingArt("props/smashy_broken", kBrickPixels));
  assets.maskShader = made();
  assets.maskShader->SetMask(engine::MaskMode::Write);
  assets.maskShader->SetMainColor(engine::kClear);  // marks the corridor, shows nothing
  // Marked before anything else is drawn, so the backdrop's pattern finds the marks.
  assets.maskShader->SetRenderQueue(kCorridorMaskQueue);
}

// Copies pointers, not materials: whatever the theme component paints shows on every wall that
// uses the same material.
void Share(LevelThemedElement& theme, const Assets& assets) {
  theme.obstacleInnerMaterial = ObstacleInnerMaterial();
  theme.bouncyWallMaterial = assets.bouncyWallMaterial;
  theme.smashyWallMaterialClean = assets.smashyWallMaterialClean;
  theme.smashyWallMaterialCracked = assets.smashyWallMaterialCracked;
  theme.smashyWallMaterialVCracked = assets.smashyWallMaterialVCracked;
  theme.wallMaterial = assets.wallMaterial;
}

// The closure keeps a reference to the registry and reads the materials when the object is built,
// so the registry must outlive the template.
engine::Template ThemeObjectTemplate(const Assets& assets) {
  return {"LevelTheme", [&assets](engine::GameObject& root) {
            Share(root.AddComponent<LevelThemedElement>(), assets);
          }};
}

// Until the menus recolour them, the materials show the theme of the launch.
void PaintMaterials(const Assets& assets) {
  // The painter is needed only for one ApplyTheme call, so its object is destroyed straight after;
  // the colours stay in the shared materials. This needs the registry's world to exist already.
  engine::GameObject& holder = Assets::Instance().GetWorld().CreateObject("_LevelTheme");
  auto& painter = holder.AddComponent<LevelThemedElement>();
  Share(painter, assets);
  painter.ApplyTheme(DTheme::Current());
  holder.GetWorld().Destroy(holder);
}

// The order matters: painting needs the materials to have been made.
void InstallKit(Assets& assets) {
  MakeMaterials(assets);
  PaintMaterials(assets);
  assets.levelThemeObject = ThemeObjectTemplate(assets);
  InstallLevelParticles(assets);
  AddBallAndPropTemplates(assets);
  assets.proceduralLevelTemplate = ProceduralLevelTemplate();
}

// Both maps are keyed by the piece's own name from its file, not by the file's path. Levels need
// the parsed file, the marathon opening the finished template.
struct PieceShelf {
  std::map<std::string, PieceFile> files;
  std::map<std::string, PieceTemplateRef> templates;
};

void InstallPieces(Assets& assets, const fs::path& folder, PieceShelf& shelf) {
  assets.levelPieces.clear();
  for (const fs::path& path : JsonFiles(folder)) {
    // The template takes its own copy of the file, which is why the file can be moved onto the
    // shelf at the end of the loop.
    PieceFile file = PieceFile::Load(path.string());
    PieceTemplateRef made = PieceTemplateFrom(file);
    if (file.role == PieceFile::Role::Start) assets.startPieceTemplate = made;
    if (file.role == PieceFile::Role::End) assets.endPieceTemplate = made;
    if (file.role == PieceFile::Role::Track) assets.levelPieces.push_back(made);
    shelf.templates[file.name] = made;
    shelf.files.emplace(file.name, std::move(file));
  }
  // Checked once all files are read, since the roles may turn up in any order. A missing or empty
  // folder also ends here.
  if (!assets.startPieceTemplate || !assets.endPieceTemplate || assets.levelPieces.empty()) {
    throw engine::JsonError(folder.string() +
                            ": needs a start piece, an end piece and track pieces");
  }
  // The generator walks the pool by rising difficulty.
  std::stable_sort(assets.levelPieces.begin(), assets.levelPieces.end(),
                   [](const PieceTemplateRef& a, const PieceTemplateRef& b) {
                     // The sort is stable, so pieces of equal difficulty keep the sorted order of
                     // their paths.
                     return a->difficultyFrom < b->difficultyFrom;
                   });
}

std::vector<engine::Template> LevelsIn(const fs::path& folder, const PieceShelf& shelf,
                                       const Assets& assets) {
  // Returns a pointer into the shelf's map, or null for an unknown name. The pointer holds only as
  // long as the shelf, so nothing kept after the install may store it.
  LevelFile::PieceLookup find = [&shelf](const std::string& name) -> const PieceFile* {
    auto found = shelf.files.find(name);
    return found == shelf.files.end() ? nullptr : &found->second;
  };
  std::vector<engine::Template> out;
  for (const fs::path& path : JsonFiles(folder)) {
    out.push_back(SetLevelTemplateFrom(LevelFile::Load(path.string(), find), assets));
  }
  return out;
}

// The opening is optional: without the file the list is left empty. With it, each entry keeps its
// place, so ["A", null, "B"] gives three entries with an empty reference in the middle.
void InstallMarathonOpening(Assets& assets, const fs::path& file, const PieceShelf& shelf) {
  assets.marathonPiecesData.levelPieces.clear();
  if (!fs::exists(file)) return;
  engine::Json json = engine::Json::ParseFile(file.string());
  for (const engine::Json& entry : json["pieces"].Array()) {
    if (entry.IsNull()) {
      assets.marathonPiecesData.levelPieces.emplace_back();  // the generator's choice
      continue;
    }
    auto found = shelf.templates.find(entry.String());
    if (found == shelf.templates.end()) entry.Fail("names a piece that does not exist");
    assets.marathonPiecesData.levelPieces.push_back(found->second);
  }
}

}  // namespace

// Resolves names to templates now, not at build time, so the registry's pieces must already be in
// place. The lists sit behind shared pointers, so copies of the template share them, while each
// built level gets its own copy.
engine::Template SetLevelTemplateFrom(const LevelFile& file, const Assets& assets) {
  auto pieces = std::make_shared<std::vector<LevelSetPiece>>();
  for (const LevelFile::Piece& entry : file.pieces) {
    PieceTemplateRef made;
    for (const PieceTemplateRef& candidate : assets.levelPieces) {
      if (candidate->Name() == entry.piece) made = candidate;
    }
    pieces->push_back({made, entry.flip, entry.obstaclesFlag});
  }
  auto pickups = std::make_shared<std::vector<SetLevelPickups>>();
  for (const LevelFile::PickupPoint& point : file.pickups) {
    SetLevelPickups made;
    made.pieceIndex = point.piece;
    made.localPos = point.at;
    pickups->push_back(made);
  }
  return {file.name, [pieces, pickups](engine::GameObject& root) {
            auto& level = root.AddComponent<SetLevel>();
            level.levelPieces = *pieces;
            level.setLevelPickupPoints = *pickups;
          }};
}

engine::Template ProceduralLevelTemplate() {
  return {"ProceduralLevel",
          [](engine::GameObject& root) { root.AddComponent<ProceduralLevel>(); }};
}

// Only a JsonError becomes a false return; other exceptions pass through to the caller. The
// registry is filled as it goes and is not rolled back, so after a failure it holds whatever was
// installed before the bad file.
bool InstallLevelAssets(Assets& assets, const std::string& assetsDir, std::string& error) {
  try {
    InstallKit(assets);
    PieceShelf shelf;
    fs::path root(assetsDir);
    InstallPieces(assets, root / "pieces", shelf);
    assets.setLevelTemplates = LevelsIn(root / "levels", shelf, assets);
    assets.communityLevelTemplates = LevelsIn(root / "levels" / "community", shelf, assets);
    InstallMarathonOpening(assets, root / "levels" / "marathon" / "opening.json", shelf);
    return true;
  } catch (const engine::JsonError& bad) {
    error = bad.what();
    return false;
  }
}

}  // namespace app
