// The drawing pass that the simulated advert of the desktop publisher needs: plain
// buttons drawn over everything, each answering in the same call whether it was
// clicked. Whoever draws the frame implements it and hands it to Mumbril once a frame.
#pragma once

#include <glm/vec2.hpp>

#include <string_view>

struct ImmediateRect {
  float x = 0.0f;  // pixels from the screen's top left
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

class ImmediateUi {
 public:
  virtual ~ImmediateUi() = default;
  // The screen's size in pixels.
  virtual glm::vec2 ScreenSize() const = 0;
  // Draws a button labelled with the text (which may hold line breaks); true in the
  // frame in which it was clicked. A press on the button is not also a touch on the
  // game beneath it.
  virtual bool Button(const ImmediateRect& rect, std::string_view label) = 0;
};
