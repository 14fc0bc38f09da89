#include "app/inspection.h"

#include "app/game.h"

namespace app {

Inspection Inspect(Game&) {
  // The screens and the level fill this in as they come to stand.
  return Inspection{};
}

}  // namespace app
