// The drawing pass of the publisher's desktop stand-in: each frame it asks the
// publisher what to show and draws those plain buttons over everything else, so
// the simulated advert can be seen and clicked away.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "services/publisher/immediate_ui.h"

namespace engine {
class GameObject;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace app {

class ImmediateOverlay : public engine::Component, public ImmediateUi {
 public:
  glm::vec2 ScreenSize() const override;
  bool Button(const ImmediateRect& rect, std::string_view label) override;

 protected:
  void LateUpdate() override;

 private:
  struct Slot {
    engine::Handle<engine::GameObject> object;
    bool clicked = false;
  };
  Slot& NextSlot();

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

// Puts the overlay on top of the UI root.
void BuildImmediateOverlay(engine::GameObject& ui);

}  // namespace app
