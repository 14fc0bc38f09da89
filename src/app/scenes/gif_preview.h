// The run's clip in the main scene: the recorder on the game camera with the score
// overlay it draws into every captured frame, and the preview panel in which the pause
// overlay and the game-end screen loop the last seconds of play.
#pragma once

#include <glm/vec2.hpp>

#include "app/templates/ui_kit.h"

namespace app {

// The recorder on the game camera, with its overlay camera and the score texts.
void AddGifRecording(engine::GameObject& gameCamera);

// Which screen a preview panel belongs to: each screen plays its own.
enum class PreviewOf { Pause, GameEnd };

// A framed panel that plays the clip, or shows the recording switch when there is none.
void GifPreviewPanel(engine::GameObject& parent, PreviewOf screen, Place place, glm::vec2 size);

}  // namespace app
