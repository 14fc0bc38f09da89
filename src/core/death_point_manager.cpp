/*
 * Holds one level's death points in memory, grouped by piece, and writes each new death through to
 * the preferences. A load must come before a death can be recorded, because it sets both the id
 * that the keys are built from and the next slot to write. The clear calls delete only stored
 * values and leave the loaded points as they are.
 */
#include "core/death_point_manager.h"

#include <optional>
#include <string>

#include "core/game_settings.h"
#include "core/ring_slots.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace {

constexpr int kMissing = -10;

// The two optionals are filled together by a load; currentIndex is the slot that the next death
// will take.
struct DeathPointState {
  std::optional<std::string> currentID;
  std::optional<DeathPointManager::DeathPoints> pointsDict;
  int currentIndex = 0;
};

DeathPointState& State() { return engine::Services().Get<DeathPointState>(); }

// For the id "Daily" and the part "pc" the key is "dp_Daily_pc" followed by the slot's name. Saved
// points are found only by these texts, so changing the format orphans them.
std::string SlotKey(std::string_view id, std::string_view part, int slot) {
  return fmt::format("dp_{}_{}{}", id, part, RingSlotName(slot));
}
std::string PieceKey(std::string_view id, int slot) { return SlotKey(id, "pc", slot); }
std::string XKey(std::string_view id, int slot) { return SlotKey(id, "lpX", slot); }
std::string YKey(std::string_view id, int slot) { return SlotKey(id, "lpY", slot); }
std::string IndexKey(std::string_view id) { return fmt::format("dp_{}_index", id); }

}  // namespace

void DeathPointManager::LoadSetLevelDeaths(std::string_view levelID) { LoadDeathPoints(levelID); }
void DeathPointManager::LoadMinBounceDeaths(std::string_view levelID) {
  // The prefix keeps these points apart from those of a set level with the same id.
  LoadDeathPoints("minBounce_" + std::string(levelID));
}
void DeathPointManager::LoadMarathonDeaths() { LoadDeathPoints("Marathon"); }
void DeathPointManager::LoadDailySetLevelsDeaths() { LoadDeathPoints("Daily"); }
void DeathPointManager::LoadDailyEndlessDeaths() { LoadDeathPoints("DailyEndless"); }
void DeathPointManager::ClearMarathonDeaths() { ClearDataForLevel("Marathon"); }
void DeathPointManager::ClearDailyDeaths() { ClearDataForLevel("Daily"); }
void DeathPointManager::ClearDailyEndlessDeaths() { ClearDataForLevel("DailyEndless"); }

const DeathPointManager::DeathPoints* DeathPointManager::GetCurrentDeathPoints() {
  auto& points = State().pointsDict;
  // The pointer leads into the shared state, and the next load replaces the points behind it.
  return points ? &*points : nullptr;
}

void DeathPointManager::LoadDeathPoints(std::string_view id) {
  DeathPointState& s = State();
  s.currentID = std::string(id);
  s.pointsDict.emplace();
  int stored = GameSettings::GetPrefs(IndexKey(id), std::int32_t{0});
  // A damaged index would write outside the ring; start it again at the first slot.
  s.currentIndex = stored >= 0 && stored < PersistantDeathsCount ? stored : 0;
  // Deaths fill the ring in order, so the first empty slot ends it.
  for (int slot = 0; slot < PersistantDeathsCount; ++slot) {
    if (!GameSettings::HasPref<std::int32_t>(PieceKey(id, slot))) break;
    DeathPoint point;
    point.pieceIndex = GameSettings::GetPrefs(PieceKey(id, slot), std::int32_t{kMissing});
    point.localPos.x = GameSettings::GetPrefs(XKey(id, slot), float{kMissing});
    point.localPos.y = GameSettings::GetPrefs(YKey(id, slot), float{kMissing});
    // Points are added in slot order, which is not age order once the ring has wrapped: with the
    // next slot at 3, slots 0 to 2 hold the newest deaths but are read first.
    AddPointToDict(point);
  }
}

void DeathPointManager::AddPointToDict(const DeathPoint& point) {
  (*State().pointsDict)[point.pieceIndex].push_back(point);
}

const DeathPointManager::DeathPoints* DeathPointManager::PlayerDied(int pieceIndex,
                                                                    glm::vec2 pieceLocalPoint) {
  DeathPointState& s = State();
  if (GameSettings::DisableScoringAndProgress()) return GetCurrentDeathPoints();
  if (!s.pointsDict || !s.currentID) {
    engine::LogError("The ball died with no death points loaded");
    return nullptr;
  }
  // Memory only grows here, while the store overwrites. After 50 loaded points a new death makes
  // 51 in memory, and the next load brings back 50.
  AddPointToDict({pieceIndex, pieceLocalPoint});
  const std::string& id = *s.currentID;
  GameSettings::SetPrefs(PieceKey(id, s.currentIndex), std::int32_t{pieceIndex});
  GameSettings::SetPrefs(XKey(id, s.currentIndex), pieceLocalPoint.x);
  GameSettings::SetPrefs(YKey(id, s.currentIndex), pieceLocalPoint.y);
  // Slot 49 is followed by slot 0, so a full ring loses its oldest death first.
  s.currentIndex = (s.currentIndex + 1) % PersistantDeathsCount;
  GameSettings::SetPrefs(IndexKey(id), std::int32_t{s.currentIndex});
  return GetCurrentDeathPoints();
}

void DeathPointManager::ClearDataForLevel(std::string_view id) {
  // Without a stored index the next load starts writing at slot 0.
  GameSettings::DeletePref(IndexKey(id));
  // Every slot, so that a ring with a gap (a damaged store) leaves nothing behind.
  for (int slot = 0; slot < PersistantDeathsCount; ++slot) {
    GameSettings::DeletePref(PieceKey(id, slot));
    GameSettings::DeletePref(XKey(id, slot));
    GameSettings::DeletePref(YKey(id, slot));
  }
}
