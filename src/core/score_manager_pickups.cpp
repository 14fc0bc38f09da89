/*
 * Keeps the pickup bits of the generated modes in a map in the shared state and mirrors them into
 * preference slots. A load picks the id that names the keys and fills the map; a collection merges
 * its bits into the map first and then writes the merged value to the piece's slot. Unloading
 * drops map and id, so a mode must be loaded again before further pickups are stored.
 */
#include "core/game_settings.h"
#include "core/ring_slots.h"
#include "core/score_manager.h"
#include "core/score_manager_state.h"
#include "engine/scene/log.h"

namespace {

constexpr int kMissing = -10;

// Slot 7 of "Daily" with part "idx" gives "pp_Daily_idx007".
std::string PickupKey(std::string_view id, std::string_view part, int slot) {
  return fmt::format("pp_{}_{}{}", id, part, RingSlotName(slot));
}
std::string PieceKey(std::string_view id, int slot) { return PickupKey(id, "idx", slot); }
std::string FlagsKey(std::string_view id, int slot) { return PickupKey(id, "flg", slot); }
std::string IndexKey(std::string_view id) { return fmt::format("pp_{}_index", id); }

}  // namespace

void ScoreManager::LoadMarathonPickups() { LoadPickupPoints("Marathon"); }
void ScoreManager::LoadDailyPickups() { LoadPickupPoints("Daily"); }
void ScoreManager::LoadDailyEndlessPickups() { LoadPickupPoints("DailyEndless"); }
void ScoreManager::ClearMarathonPickups() { ClearDataForLevel("Marathon"); }
void ScoreManager::ClearDailyPickups() { ClearDataForLevel("Daily"); }
void ScoreManager::ClearDailyEndlessPickups() { ClearDataForLevel("DailyEndless"); }

// Points at the live map, not a copy: later pickups show through it, and it must not be used after
// an unload.
const ScoreManager::PickupPoints* ScoreManager::GetCurrentPickupPoints() {
  auto& points = ScoreState().pickupPoints;
  return points ? &*points : nullptr;
}

void ScoreManager::LoadPickupPoints(std::string_view id) {
  ScoreManagerState& s = ScoreState();
  s.pickupID = std::string(id);
  // Replaces points loaded earlier, so two modes never mix, and must come before AddPointToDict,
  // which needs a map to exist.
  s.pickupPoints.emplace();
  // Slots are piece index mod 50, so the ring has gaps: every slot is looked at.
  for (int slot = 0; slot < kRingSlots; ++slot) {
    if (!GameSettings::HasPref<std::int32_t>(PieceKey(id, slot))) continue;
    int piece = GameSettings::GetPrefs(PieceKey(id, slot), std::int32_t{kMissing});
    int flags = GameSettings::GetPrefs(FlagsKey(id, slot), std::int32_t{kMissing});
    AddPointToDict(piece, flags);
  }
}

void ScoreManager::AddPointToDict(int pieceIndex, int pickupFlags) {
  auto& points = *ScoreState().pickupPoints;
  // A new piece starts at 0, so bits 1 and then 4 leave 5.
  points[pieceIndex] |= pickupFlags;
}

const ScoreManager::PickupPoints* ScoreManager::PickupCollected(int pieceIndex, int pickupFlags) {
  ScoreManagerState& s = ScoreState();
  if (GameSettings::DisableScoringAndProgress()) return GetCurrentPickupPoints();
  if (!s.pickupPoints || !s.pickupID) {
    engine::LogError("A pickup was collected with no pickup points loaded");
    return nullptr;
  }
  AddPointToDict(pieceIndex, pickupFlags);
  // C++'s remainder keeps the dividend's sign, as the stored slots always have.
  int slot = pieceIndex % kRingSlots;
  // Piece 123 goes to slot 23, and piece 173 would later overwrite it there. Piece -3 would give
  // slot -3: it stays in the map until the unload but is not saved.
  if (slot < 0) {
    engine::LogError("Pickup on piece {} has no slot", pieceIndex);
    return GetCurrentPickupPoints();
  }
  GameSettings::SetPrefs(PieceKey(*s.pickupID, slot), std::int32_t{pieceIndex});
  // Stores the merged bits from the map; the passed ones alone would erase the piece's earlier
  // pickups.
  GameSettings::SetPrefs(FlagsKey(*s.pickupID, slot), std::int32_t{(*s.pickupPoints)[pieceIndex]});
  return GetCurrentPickupPoints();
}

void ScoreManager::UnloadCurrentPickups() {
  ScoreManagerState& s = ScoreState();
  if (s.pickupPoints) s.pickupPoints->clear();
  s.pickupPoints.reset();
  s.pickupID.reset();
}

// Touches the preferences only; a map already loaded keeps its points.
void ScoreManager::ClearDataForLevel(std::string_view id) {
  GameSettings::DeletePref(IndexKey(id));
  // Every slot: the ring has gaps, and stopping at the first would leave points behind.
  for (int slot = 0; slot < kRingSlots; ++slot) {
    GameSettings::DeletePref(PieceKey(id, slot));
    GameSettings::DeletePref(FlagsKey(id, slot));
  }
}
