// Two small pieces of the screens' framework: an element that fills its parent's
// rectangle exactly (the pause overlay builds on it), and an empty screen for trying
// layouts out, whose back leads home.
#pragma once

#include "engine/scene/component.h"
#include "ui/framework/ui_screen_base.h"

class FullScreenElement : public engine::Component {
 protected:
  // Zeroes the offsets, then switches itself off: it has no more to do.
  void Awake() override;
};

class DEBUG_EmptyScreen : public UIScreenBase {
 public:
  UIMenus GetBackScreen() override { return UIMenus::Home; }
};
