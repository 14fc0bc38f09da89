// The flat shapes the screens are drawn with, made as SVG in white at the proportions
// they are shown, so that their round corners never stretch: discs for round buttons,
// rounded rectangles for panels, tiles and pills. Each shape is made once and shared.
#pragma once

#include <glm/vec2.hpp>

#include <memory>

#include "ui/widgets/svg_image.h"

// A rectangle of `size` canvas units whose corners have `radius` units; a radius of
// half the shorter side gives a disc or a pill.
std::shared_ptr<const SvgSource> RoundedRectArt(glm::vec2 size, float radius);
