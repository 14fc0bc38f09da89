/*
 * Remembers in the preferences which level set a follow on each network opened. Each network has
 * one key holding a set's id, so the static queries ask whether the key holds anything, and the
 * member queries compare it with this set's own id.
 */
#include "content/d_level_set.h"

#include <string>

#include "core/game_settings.h"

namespace {

// Each network's mark holds the id of the one group that its follow opened.
constexpr const char* kTwitterMark = "Follow_UnlockedTwitter";
constexpr const char* kFacebookMark = "Follow_UnlockedFacebook";
constexpr const char* kYoutubeMark = "Follow_UnlockedYoutube";

std::string Mark(const char* key) { return GameSettings::GetPrefs<std::string>(key, ""); }

// Marking a set replaces the id stored before, so the earlier set no longer counts as opened by
// that network. Clearing checks the id first: if the mark names set B, clearing set A leaves it
// alone.
void SetMark(const char* key, const std::string& id, bool unlocked) {
  if (unlocked) {
    GameSettings::SetPrefs(key, id);
  } else if (Mark(key) == id) {
    GameSettings::SetPrefs(key, std::string());
  }
}

}  // namespace

bool DLevelSet::IsAnyUnlockedViaTwitter() { return !Mark(kTwitterMark).empty(); }
bool DLevelSet::IsAnyUnlockedViaFacebook() { return !Mark(kFacebookMark).empty(); }
bool DLevelSet::IsAnyUnlockedViaYoutube() { return !Mark(kYoutubeMark).empty(); }

bool DLevelSet::WasUnlockedViaTwitter() const { return Mark(kTwitterMark) == id; }
bool DLevelSet::WasUnlockedViaFacebook() const { return Mark(kFacebookMark) == id; }
bool DLevelSet::WasUnlockedViaYoutube() const { return Mark(kYoutubeMark) == id; }

void DLevelSet::SetWasUnlockedViaTwitter(bool unlocked) const {
  SetMark(kTwitterMark, id, unlocked);
}
void DLevelSet::SetWasUnlockedViaFacebook(bool unlocked) const {
  SetMark(kFacebookMark, id, unlocked);
}
void DLevelSet::SetWasUnlockedViaYoutube(bool unlocked) const {
  SetMark(kYoutubeMark, id, unlocked);
}
