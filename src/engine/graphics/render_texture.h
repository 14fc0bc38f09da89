// A picture that a pass draws into (with its own mask marks), then shown as a
// texture, copied with scaling, or read back as RGBA for GIF frames and screenshots.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>

#include "engine/graphics/texture.h"

namespace engine {

class RenderTexture {
 public:
  // None when the driver refuses a target of that size.
  static std::unique_ptr<RenderTexture> Create(glm::ivec2 size);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  glm::ivec2 Size() const { return texture_->Size(); }
  const Texture& Color() const { return *texture_; }
  unsigned Framebuffer() const { return framebuffer_; }

  // Reads every pixel into `rgba` (Size().x * Size().y * 4 bytes, top row first).
  bool ReadPixels(std::span<std::uint8_t> rgba) const;
  Image ReadImage() const;

 private:
  RenderTexture(std::unique_ptr<Texture> texture, unsigned framebuffer, unsigned stencil)
      : texture_(std::move(texture)), framebuffer_(framebuffer), stencil_(stencil) {}

  std::unique_ptr<Texture> texture_;
  unsigned framebuffer_;
  unsigned stencil_;
};

// Copies the whole of `from` onto the whole of `to`, scaled with bilinear filtering.
// None stands for the window's own picture of `screenSize` pixels.
void CopyScaled(const RenderTexture* from, const RenderTexture* to, glm::ivec2 screenSize);

// Reads a framebuffer's area into top-row-first RGBA (0 is the window's own picture).
bool ReadFramebuffer(unsigned framebuffer, glm::ivec2 size, std::span<std::uint8_t> rgba);

}  // namespace engine
