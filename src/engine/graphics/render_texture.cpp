/*
 * Builds an offscreen framebuffer from a colour texture and a stencil buffer, and copies or reads
 * framebuffers back. Framebuffer 0 stands for the window throughout, and the functions here that
 * bind a framebuffer leave 0 bound, not whatever was bound before. Everything here needs a current
 * GL context, the destructor included.
 */
#include "engine/graphics/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/platform/driver_time.h"

namespace engine {

std::unique_ptr<RenderTexture> RenderTexture::Create(glm::ivec2 size) {
  auto texture = Texture::Blank(size);
  if (!texture) return nullptr;
  GLuint framebuffer = 0, stencil = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->GlName(), 0);
  glGenRenderbuffers(1, &stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  // One renderbuffer serves as depth and stencil together, and it must have the same size as the
  // colour texture.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The owner is made before the result is judged, so an incomplete target is destroyed on return
  // and its GL objects are deleted with it.
  auto target =
      std::unique_ptr<RenderTexture>(new RenderTexture(std::move(texture), framebuffer, stencil));
  return complete ? std::move(target) : nullptr;
}

RenderTexture::~RenderTexture() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
}

bool RenderTexture::ReadPixels(std::span<std::uint8_t> rgba) const {
  return ReadFramebuffer(framebuffer_, Size(), rgba);
}

Image RenderTexture::ReadImage() const {
  Image image;
  image.size = Size();
  image.rgba.resize(static_cast<std::size_t>(image.size.x) *
                    static_cast<std::size_t>(image.size.y) * 4);
  ReadPixels(image.rgba);
  return image;
}

bool ReadFramebuffer(unsigned framebuffer, glm::ivec2 size, std::span<std::uint8_t> rgba) {
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  // Checked before GL writes through the raw pointer: 100 by 50 pixels make rows of 400 bytes and
  // need a span of at least 20000. A larger span is accepted and its tail left alone.
  if (size.x <= 0 || size.y <= 0 || rgba.size() < row * static_cast<std::size_t>(size.y)) {
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  {
    // The inner block ends this scope before the rows are turned over, which is work of our own
    // and not the driver's.
    DriverTime::Scope driver;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL reads bottom row first; turn the rows over in place.
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = rgba.data() + row * static_cast<std::size_t>(top);
    std::uint8_t* b = rgba.data() + row * static_cast<std::size_t>(bottom);
    std::swap_ranges(a, a + row, b);
  }
  return true;
}

void CopyScaled(const RenderTexture* from, const RenderTexture* to, glm::ivec2 screenSize) {
  const glm::ivec2 fromSize = from ? from->Size() : screenSize;
  const glm::ivec2 toSize = to ? to->Size() : screenSize;
  // Reading and drawing are bound apart so that the blit can go from one framebuffer to another.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from ? from->Framebuffer() : 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to ? to->Framebuffer() : 0);
  DriverTime::Scope driver;
  // Only colour is copied; the target's depth and stencil keep what they had.
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
