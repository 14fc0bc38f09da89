#include "engine/graphics/texture.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

GLint GlWrap(TextureWrap wrap) {
  return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

// GL's first row is the bottom one.
std::vector<std::uint8_t> BottomRowFirst(glm::ivec2 size, std::span<const std::uint8_t> rgba) {
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> flipped(rgba.size());
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(flipped.data() + row * static_cast<std::size_t>(size.y - 1 - y),
                rgba.data() + row * static_cast<std::size_t>(y), row);
  }
  return flipped;
}

unsigned MakeTexture(glm::ivec2 size, const void* pixels, TextureWrap wrap) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap));
  return name;
}

}  // namespace

std::unique_ptr<Texture> Texture::FromPixels(glm::ivec2 size, std::span<const std::uint8_t> rgba,
                                             TextureWrap wrap) {
  if (size.x <= 0 || size.y <= 0 ||
      rgba.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {
    return nullptr;
  }
  const std::vector<std::uint8_t> flipped = BottomRowFirst(size, rgba);
  return std::unique_ptr<Texture>(new Texture(MakeTexture(size, flipped.data(), wrap), size));
}

std::unique_ptr<Texture> Texture::FromImage(const Image& image, TextureWrap wrap) {
  return FromPixels(image.size, image.rgba, wrap);
}

std::unique_ptr<Texture> Texture::Blank(glm::ivec2 size, TextureWrap wrap) {
  if (size.x <= 0 || size.y <= 0) return nullptr;
  return std::unique_ptr<Texture>(new Texture(MakeTexture(size, nullptr, wrap), size));
}

Texture::~Texture() { glDeleteTextures(1, &name_); }

void Texture::Update(std::span<const std::uint8_t> rgba) {
  if (rgba.size() != static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4) {
    return;
  }
  const std::vector<std::uint8_t> flipped = BottomRowFirst(size_, rgba);
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  flipped.data());
}

void Texture::SetWrap(TextureWrap wrap) {
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap));
}

}  // namespace engine
