// Track pieces as the levels build them, from their files: the corridor's walls with
// the dark world outside them, the path points, the ball rectangle, pickup places,
// blocks, smashable walls, moving and spinning obstacles, camera clamp zones and,
// on the start piece, the first-line hint. Colours come from the asset registry's
// shared materials, which the theme paints.
#pragma once

#include "core/assets.h"
#include "gameplay/track/piece_file.h"

namespace app {

PieceTemplateRef PieceTemplateFrom(const PieceFile& file);

}  // namespace app
