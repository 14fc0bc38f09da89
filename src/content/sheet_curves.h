// The curve sets of the game's procedural animations (coin spin, tweens, the
// tutorial hand, the unpause countdown, the player line), decoded once at the fill.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/d_animation_curve.h"
#include "content/sheet.h"

namespace DataTypes {

// One animation's set of curves with its timing. In the row list a text has as many pieces parted
// by '#' as the row has labels: ButtonPush names ScaleIn and ScaleOut and has two pieces, Tutorial
// has three of each. Adding or removing a label means changing the text with it.
class Curves : public DAnimationCurve {
 public:
  // Makes the placeholder rows that the sheet holds until its fill replaces them.
  Curves() = default;
  // The text is decoded after the labels are set: decoding sizes the curves by them.
  Curves(std::string id, std::vector<std::string> labels, float inDuration, float outDuration,
         float delay, std::string_view text) {
    // The parameters share the fields' names and hide them, so `this->` is needed: a bare `id =
    // std::move(id)` would move the parameter onto itself and leave the field empty.
    this->id = std::move(id);
    // After this move the parameter `labels` no longer holds the list; code added below must read
    // `this->labels`.
    this->labels = std::move(labels);
    this->inDuration = inDuration;
    this->outDuration = outDuration;
    this->delay = delay;
    // The view covers a string literal from the row list, which lives as long as the program, so
    // it cannot dangle during the decode.
    SetData(text);
  }
};

// Shared by the two button tweens.
#define QUIBBLY_CURVES_BUTTON_TWEEN \
  "2,0,0,2,2,1,1,0,0,8,8#2,0,0,2,2,1,1,0,0,8,8#2,0,0,2,2,1,1,0,0,8,8#2,0,0,2,2,1,1,0,0,4,4"

// ROW(getter and id, (labels), in, out, delay, set text)
#define QUIBBLY_CURVE_ROWS(ROW)                                                                  \
  ROW(CoinSpin, ("ScaleX"), 1.3f, 1.3f, 0.0f,                                                    \
      "3,0,0,5.300891,5.300891,0.4962476,0.9917355,0.02591139,0.02591139,1,0,-5.579618,"         \
      "-5.579618,2,2")                                                                           \
  ROW(DiamondPickup, ("Scale"), 1.0f, 1.0f, 0.0f, "2,0,0,2,2,1,1,0,0,2,2")                       \
  ROW(Tutorial, ("Alpha", "MoveToStart", "DrawLine"), 0.51f, 0.82f, 0.33f,                       \
      "2,0,0,1.567598,1.567598,1,0.75,0,0,8,8#2,0,0,1.984764,1.984764,1,1,0,0,8,8#3,0.25,0,"     \
      "0.07842652,0.07842652,0.6412611,0.46528,2.835533,2.835533,1.00469,1.008265,0,0,8,8")      \
  ROW(ButtonTween, ("Translate", "Scale", "CanvasGroup", "PulseScale"), 0.4f, 0.3f, 0.0f,        \
      QUIBBLY_CURVES_BUTTON_TWEEN)                                                               \
  ROW(ModeSelectButton, ("Translate", "Scale", "CanvasGroup", "PulseScale"), 0.3f, 0.3f, 0.0f,   \
      QUIBBLY_CURVES_BUTTON_TWEEN)                                                               \
  ROW(PulsingButton, ("Scale"), 0.75f, 1.0f, 0.0f, "2,0,0,2.387419,2.387419,1,1,0,0,4,4")        \
  ROW(ButtonPush, ("ScaleIn", "ScaleOut"), 0.5f, 0.5f, 0.0f,                                     \
      "2,0,0,2,2,1,1,0,0,8,8#2,0,0,2,2,1,1,0,0,8,8")                                             \
  ROW(UnpauseTimer, ("ScaleIn", "AlphaIn", "ScaleOut", "AlphaOut"), 0.3f, 0.2f, 0.0f,            \
      "2,0,1,0,0,1,0,0,0,8,8#2,0,0,0,0,1,1,0,0,8,8#2,0,1,0,0,1,0,0,0,8,8#2,0,1,0,0,1,0,0,0,8,8") \
  ROW(PlayerLine_Clear, ("LineShrink", "EndsShrink"), 0.2f, 0.2f, 0.0f,                          \
      "2,0,1,0,0,1,0,-2.55184,-2.55184,8,8#2,0.4,1,0,0,1,0,-3.631048,-3.631048,8,8")             \
  ROW(PlayerLine_Bounce, ("ScaleX", "ScaleY"), 0.15f, 0.15f, 0.0f,                               \
      "2,0,0,2,2,1,1,0,0,8,8#2,0,1,0,0,1,0,0,0,8,8")

// ButtonTween and ModeSelectButton share one text but remain separate rows, each decoded by
// itself, and differ in timing: 0.4 in for the first, 0.3 for the second.
class SheetCurves : public Sheet<Curves> {
 public:
  SheetCurves();
  // Replaces the whole row storage, so a row reference taken before this call is no longer valid
  // after it.
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_CURVE_ROWS);
};

}  // namespace DataTypes
