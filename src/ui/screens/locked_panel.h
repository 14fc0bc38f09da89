// The panel under a set that opens by crowns: the player's crowns against the
// crowns the set needs, until the set opens. Its follow buttons have no effect in
// this edition.
#pragma once

#include "content/d_level_set.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine::ui {
class Text;
}

class LevelSetLockedPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> requiredLabel;
  const DLevelSet* levelSet = nullptr;

  void RefreshDisplay(int crowns);

  void OnPressedFollowTwitter() {}
  void OnPressedFollowFacebook() {}
  void OnPressedFollowYoutube() {}
};
