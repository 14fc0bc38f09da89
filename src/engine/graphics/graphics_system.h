// The engine's drawing step: every enabled camera draws, lowest depth first, into
// the window or its target. It can also hand over the finished picture of a frame
// (the lab's screenshots), read before the frame is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/engine.h"

namespace engine {

class GraphicsSystem : public System {
 public:
  // The renderer (and its context) must outlive this system.
  explicit GraphicsSystem(Renderer& renderer);
  ~GraphicsSystem() override;

  void Draw() override;
  void Resized(glm::ivec2 size) override;

  // Hands the next frame's finished picture to `done`, once.
  void CaptureNextFrame(std::function<void(const Image&)> done);
  // Saves the next frame as a PNG; a failure is logged.
  void SaveNextFrame(const std::string& path);
  // What the last frame drew: passes, draw calls, vertices.
  const RenderStats& LastFrameStats() const { return renderer_.Stats(); }

 private:
  Renderer& renderer_;
  std::vector<class Camera*> order_;
  std::vector<std::function<void(const Image&)>> captures_;
};

}  // namespace engine
