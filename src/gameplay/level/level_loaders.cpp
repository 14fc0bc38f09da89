// The static loaders that start each mode, and the unload that ends a run.
#include "content/d_community_level.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/death_point_manager.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/level/level_common.h"
#include "gameplay/track/procedural_level.h"
#include "gameplay/track/set_level.h"

namespace {

// Narrows a loaded level to the kind its loader must initialise. A null level passes through
// without a message, as the step that failed has logged it or chosen silence; a level of another
// kind is logged by name and also comes back as null, so callers need one test for both.
template <typename Level>
Level* As(LevelCommon* level) {
  if (!level) return nullptr;
  auto* typed = dynamic_cast<Level*>(level);
  if (!typed)
    engine::LogError("The level \"{}\" is not of the kind its mode needs", level->LevelName());
  return typed;
}

// Returns the address of `blueprint` itself, so pass a template that outlives the call, such as a
// member of the asset registry, and not a temporary. A template whose `build` is empty counts as
// missing: it is logged under `name` and gives null.
const engine::Template* Arena(const engine::Template& blueprint, std::string_view name) {
  if (blueprint.build) return &blueprint;
  engine::LogError("Level template \"{}\" could not be found", name);
  return nullptr;
}

const engine::Template* Procedural() {
  return Arena(Assets::Instance().proceduralLevelTemplate, "Procedural");
}

}  // namespace

// With no current level it returns at once, so LoadLevel can call it every time. GameOver has to
// come first, while the level object is still active, and the object is destroyed last.
void LevelCommon::UnloadLevel() {
  LevelCommon* level = CurrentLevel();
  if (!level) return;
  level->GameOver();
  engine::GameObject& object = level->Object();
  object.SetActive(false);  // stops the lose sequence that GameOver has just begun
  object.GetWorld().Destroy(object);
}

// The core that the loaders share. The current level is unloaded before the new one is built, so a
// caller that wants to keep it on failure must check its template first. The caller still has to
// run the Init method of its mode, if that mode has one.
LevelCommon* LevelCommon::LoadLevel(const engine::Template& levelTemplate, std::string name) {
  UnloadLevel();
  engine::World& world = engine::Engine::Current().GetWorld();
  engine::GameObject& made = world.Instantiate(levelTemplate);
  auto* level = made.GetComponent<LevelCommon>();
  // The template has already been instantiated here, so the object is destroyed again rather than
  // left in the world without a level.
  if (!level) {
    engine::LogError("Level template \"{}\" builds no level", levelTemplate.name);
    world.Destroy(made);
    return nullptr;
  }
  level->SetLevelName(std::move(name));
  // A camera that the template has set itself is kept; the shared one only fills the gap.
  if (!level->gameCam_) level->gameCam_ = GameCamera::Instance();
  made.GetTransform().SetPosition(glm::vec3(0, 0, 0));
  // -1 means that the level belongs to no table row; LoadRow overwrites it afterwards.
  level->levelNum_ = -1;
  return level;
}

// Loads a level that stands for a table row and gives it that row's zero-based number. A null
// template returns before LoadLevel runs, so the level in play is not unloaded.
LevelCommon* LevelCommon::LoadRow(const engine::Template* levelTemplate, std::string name,
                                  int levelNum) {
  if (!levelTemplate) return nullptr;  // the registry has named it; the menu stays
  LevelCommon* level = LoadLevel(*levelTemplate, std::move(name));
  if (level) level->levelNum_ = levelNum;
  return level;
}

// The template is looked up before anything changes, so a missing one leaves the death points, the
// pickups and the running level alone. The level is named by the row's id, not by its template,
// because the id is also the key for its deaths and its played mark. That mark is set only once a
// level of the right kind exists.
LevelCommon* LevelCommon::LoadSetLevel(int levelNum) {
  const DSetLevel& row = Data::SetLevels().Item(levelNum);
  const engine::Template* blueprint = Assets::Instance().LoadSetLevelByName(row.templateName);
  if (!blueprint) return nullptr;
  DeathPointManager::LoadSetLevelDeaths(row.id);
  ScoreManager::UnloadCurrentPickups();
  auto* level = As<SetLevel>(LoadRow(blueprint, row.id, levelNum));
  if (!level) return nullptr;
  level->InitSetLevel();
  ScoreManager::SetLevelPlayed(row.id);
  return level;
}

// Takes the same steps as LoadSetLevel, but with the minimum-bounce table, death points, Init
// method and played mark, so a change to the order in one probably belongs in the other.
LevelCommon* LevelCommon::LoadMinBounceSetLevel(int levelNum) {
  const DMinimumBounceLevel& row = Data::MinimumBounceLevels().Item(levelNum);
  const engine::Template* blueprint = Assets::Instance().LoadSetLevelByName(row.templateName);
  if (!blueprint) return nullptr;
  DeathPointManager::LoadMinBounceDeaths(row.id);
  ScoreManager::UnloadCurrentPickups();
  auto* level = As<SetLevel>(LoadRow(blueprint, row.id, levelNum));
  if (!level) return nullptr;
  level->InitMinimumBounceSetLevel();
  ScoreManager::SetMinBounceLevelPlayed(row.id);
  return level;
}

// The caller hands over the row, and `levelNum` must be its zero-based place, since the results
// code turns it into the number of the level's achievement and boards. Deaths and the played mark
// go through the same calls as for set levels, keyed by id, so an id used in both tables would
// share one record.
LevelCommon* LevelCommon::LoadCommunitySetLevel(const DCommunityLevel& commLevel, int levelNum) {
  const engine::Template* blueprint =
      Assets::Instance().LoadCommunityLevelByName(commLevel.templateName);
  if (!blueprint) return nullptr;
  DeathPointManager::LoadSetLevelDeaths(commLevel.id);
  ScoreManager::UnloadCurrentPickups();
  auto* level = As<SetLevel>(LoadRow(blueprint, commLevel.id, levelNum));
  if (!level) return nullptr;
  level->InitCommunitySetLevel();
  ScoreManager::SetLevelPlayed(commLevel.id);
  return level;
}

// The difficulty call is made for its side effect and its result is dropped; moving it below the
// played mark or the pickups would let the clearing of a new day wipe them. The day's seed goes in
// last, through InitDailyChallenge.
LevelCommon* LevelCommon::LoadDailyChallenge() {
  const engine::Template* blueprint = Procedural();
  if (!blueprint) return nullptr;
  // A new day clears yesterday's records first, so today's mark and points survive.
  ProceduralLevel::GetDailyChallengeDifficulty();
  ScoreManager::SetDailyPlayed();
  DeathPointManager::LoadDailySetLevelsDeaths();
  ScoreManager::LoadDailyPickups();
  auto* level = As<ProceduralLevel>(LoadLevel(*blueprint, "Daily"));
  if (level) level->InitDailyChallenge(GameSettings::DailyChallengeSeed());
  return level;
}

LevelCommon* LevelCommon::LoadDailyEndless() {
  const engine::Template* blueprint = Procedural();
  if (!blueprint) return nullptr;
  // Called ahead of the played mark and the pickups, in the same place as the difficulty call in
  // LoadDailyChallenge; the result is not used.
  ProceduralLevel::GetDailyEndlessDifficulty();
  ScoreManager::SetDailyEndlessPlayed();
  DeathPointManager::LoadDailyEndlessDeaths();
  ScoreManager::LoadDailyEndlessPickups();
  auto* level = As<ProceduralLevel>(LoadLevel(*blueprint, "DailyEndless"));
  if (level) level->InitDailyEndless(GameSettings::DailyEndlessSeed());
  return level;
}

// Unlike the two daily modes, this one makes no difficulty call, sets no played mark and passes no
// seed to its Init method.
LevelCommon* LevelCommon::LoadMarathonMode() {
  const engine::Template* blueprint = Procedural();
  if (!blueprint) return nullptr;
  DeathPointManager::LoadMarathonDeaths();
  ScoreManager::LoadMarathonPickups();
  auto* level = As<ProceduralLevel>(LoadLevel(*blueprint, "Marathon"));
  if (level) level->InitMarathonMode();
  return level;
}

// The arena modes need no cast and no Init call from here: the level is returned just as LoadLevel
// made it, with the number -1.
LevelCommon* LevelCommon::LoadSurvivalMode() {
  const engine::Template* blueprint = Arena(Assets::Instance().survivalLevelTemplate, "Survival");
  return blueprint ? LoadLevel(*blueprint, "Survival") : nullptr;
}

LevelCommon* LevelCommon::LoadSwitchingMode() {
  const engine::Template* blueprint = Arena(Assets::Instance().switchingLevelTemplate, "Switching");
  return blueprint ? LoadLevel(*blueprint, "Switching") : nullptr;
}

LevelCommon* LevelCommon::LoadColorMatchMode() {
  const engine::Template* blueprint =
      Arena(Assets::Instance().colorMatchLevelTemplate, "ColorMatch");
  return blueprint ? LoadLevel(*blueprint, "ColorMatch") : nullptr;
}

LevelCommon* LevelCommon::LoadStandaloneLevel(std::string_view name) {
  // By row id first, then by template name; the row gives the background.
  DataTypes::SheetSetLevels& rows = Data::SetLevels();
  int levelNum = -1;
  // The loop stops at the first row that matches on either field, so an earlier row's template
  // name wins over a later row's id.
  for (int i = 0; i < rows.Length() && levelNum < 0; ++i) {
    if (rows.Item(i).id == name || rows.Item(i).templateName == name) levelNum = i;
  }
  // A name that matches no row is taken as a template name, so a level that is in no table can
  // still be played.
  std::string templateName = levelNum >= 0 ? rows.Item(levelNum).templateName : std::string(name);
  Assets& assets = Assets::Instance();
  bool community = false;
  const engine::Template* blueprint = nullptr;
  // Set templates come before community ones: the second loop takes an entry only while nothing
  // has been found. Entries with an empty `build` are passed over in both.
  for (const engine::Template& entry : assets.setLevelTemplates) {
    if (entry.build && entry.name == templateName) blueprint = &entry;
  }
  for (const engine::Template& entry : assets.communityLevelTemplates) {
    if (!blueprint && entry.build && entry.name == templateName) {
      blueprint = &entry;
      community = true;
    }
  }
  if (!blueprint) {
    engine::LogError("Level \"{}\" could not be found", name);
    return nullptr;
  }
  // A match on row 4 gives that row's id and the number 4. Without a match, levelNum is -1, so the
  // level takes the template name and the number 0.
  auto* level = As<SetLevel>(LoadRow(
      blueprint, levelNum >= 0 ? rows.Item(levelNum).id : templateName, std::max(levelNum, 0)));
  if (!level) return nullptr;
  community ? level->InitCommunitySetLevel() : level->InitSetLevel();
  // From here on SetScores and IncrementDeaths return at once, so a level played this way leaves
  // no records, achievements or board entries through them.
  level->standalone_ = true;
  return level;
}
