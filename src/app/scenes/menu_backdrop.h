// The grid behind the menus: a flat ui_grid plane on the game camera, with the grid's
// lines over it in ui_panel, which BackgroundGrid scrolls, drawn as one opaque layer. Between
// levels nothing else stands in the world, so the plane is all the menus show behind them; a loaded
// level brings its own backdrop, and the plane steps aside for it. Between levels the level's
// backdrop (its pattern and the world beyond) steps aside in turn: the plane hides it
// whole, and the software rasteriser would shade it for nothing.
#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace engine {
class MeshRenderer;
}

namespace app {

class MenuBackdropPicture : public engine::Component {
 public:
  engine::Handle<engine::MeshRenderer> picture;
  engine::Handle<engine::MeshRenderer> levelPattern;
  engine::Handle<engine::MeshRenderer> levelGround;

 protected:
  void LateUpdate() override;

 private:
  // Has the versions of the drawing programs that the menus and a level's first
  // frames take built on the first frame that draws, so that no screen and no level
  // waits for them later.
  void PrepareDrawing();

  // Made on the first frame that draws: a game that runs without drawing has no
  // picture to make it in.
  std::unique_ptr<engine::Texture> cell_;
};

// Builds the backdrop under the game camera (which must exist already).
void BuildMenuBackdrop(engine::World& world);

}  // namespace app
