/*
 * Runs the cameras once per frame and serves requests for the finished picture. The constructor
 * publishes the renderer in the registry, where Camera::Render finds it, and the destructor
 * withdraws it. Captures queue up until the next Draw, which reads the screen once for all of them
 * after the last camera.
 */
#include "engine/graphics/graphics_system.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/log.h"

namespace engine {

GraphicsSystem::GraphicsSystem(Renderer& renderer) : renderer_(renderer) {
  Graphics().renderer = &renderer_;
  if (Engine::Running()) Graphics().screenSize = Engine::Current().GetPlatform().ScreenSize();
}

GraphicsSystem::~GraphicsSystem() {
  // Graphics() reads the service store, so it is only asked while there is one.
  if (HasServices()) Graphics().renderer = nullptr;
}

void GraphicsSystem::Resized(glm::ivec2 size) { Graphics().screenSize = size; }

void GraphicsSystem::Draw() {
  GraphicsRegistry& graphics = Graphics();
  if (Engine::Running()) graphics.screenSize = Engine::Current().GetPlatform().ScreenSize();
  renderer_.ResetStats();
  // Sorts a copy, because the registry's own order decides ties; the member keeps its memory
  // between frames.
  order_.assign(graphics.cameras.begin(), graphics.cameras.end());
  // An insertion sort: stable, so equal depths keep the order in which the cameras came
  // alive, and free of the scratch memory a library stable sort takes each frame.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    for (std::size_t j = i; j > 0 && order_[j]->Depth() < order_[j - 1]->Depth(); --j) {
      std::swap(order_[j], order_[j - 1]);
    }
  }
  for (Camera* camera : order_) camera->Render();

  if (captures_.empty()) return;
  const Image picture = renderer_.ReadScreen(graphics.screenSize);
  // The queue is emptied before the callbacks run, so one that asks for another capture gets the
  // next frame and doesn't alter the list being walked.
  auto waiting = std::move(captures_);
  captures_.clear();
  for (auto& done : waiting) done(picture);
}

void GraphicsSystem::CaptureNextFrame(std::function<void(const Image&)> done) {
  captures_.push_back(std::move(done));
}

void GraphicsSystem::SaveNextFrame(const std::string& path) {
  CaptureNextFrame([path](const Image& picture) {
    std::string error;
    if (!SavePng(path, picture, error)) LogError("{}", error);
  });
}

}  // namespace engine
