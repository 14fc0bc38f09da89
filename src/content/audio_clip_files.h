// Which file holds each row's clip. Rows that name the same clip ("Back" serves both the
// back and the refused button) share it: only the first of them has a file, and the
// clip list holds that one clip at each of their places.
#pragma once

#include <iterator>
#include <string_view>

#include "content/audio_rows.h"

namespace audio_clips {

#define QUIBBLY_AUDIO_CLIP_ROW(getter, clip, volume) {#getter, clip},
struct RowClip {
  std::string_view id;
  std::string_view clip;
};
inline constexpr RowClip kRowClips[] = {QUIBBLY_AUDIO_ROWS(QUIBBLY_AUDIO_CLIP_ROW)};
#undef QUIBBLY_AUDIO_CLIP_ROW

inline constexpr int kRowCount = static_cast<int>(std::size(kRowClips));

// The position of the first row that names the same clip as the row at `position`:
// the row whose file holds it.
constexpr int FileRowOf(int position) {
  for (int i = 0; i < position; ++i) {
    if (kRowClips[i].clip == kRowClips[position].clip) return i;
  }
  return position;
}

// The position of the row with that id; -1 when there is none.
constexpr int PositionOf(std::string_view id) {
  for (int i = 0; i < kRowCount; ++i) {
    if (kRowClips[i].id == id) return i;
  }
  return -1;
}

static_assert(FileRowOf(2) == 1, "the refused button sounds the back clip");

}  // namespace audio_clips
