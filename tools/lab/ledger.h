// The ledger of what a player has earned, read from the saved progress: coins, unlock
// points and what they bought, set-level pickups and wins. A kill at any moment must
// leave these as they were at a finished frame, and in agreement with each other.
#pragma once

#include "engine/platform/json.h"

namespace lab {

engine::Json Ledger();

}  // namespace lab
