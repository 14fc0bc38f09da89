/*
 * Creates and updates 2D textures from pixels given top row first. The factories check the byte
 * count, flip the rows to GL's order and hand the new GL name to a Texture, which deletes it when
 * destroyed. Creating, updating and changing the wrap mode leave the texture bound to
 * GL_TEXTURE_2D, and uploads leave the unpack alignment at 1, so other GL code can't count on
 * earlier values.
 */
#include "engine/graphics/texture.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

GLint GlWrap(TextureWrap wrap) {
  return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

int BytesPerPixel(TextureFormat format) { return format == TextureFormat::Rgba ? 4 : 1; }

// Each factor is widened before multiplying, so large sizes don't overflow int. Callers rule out
// negative sizes first, as those would turn into huge counts.
std::size_t ByteCount(glm::ivec2 size, TextureFormat format) {
  return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
         static_cast<std::size_t>(BytesPerPixel(format));
}

// GL's first row is the bottom one.
std::vector<std::uint8_t> BottomRowFirst(glm::ivec2 size, std::span<const std::uint8_t> rgba,
                                         TextureFormat format) {
  const std::size_t row = static_cast<std::size_t>(size.x) * BytesPerPixel(format);
  std::vector<std::uint8_t> flipped(rgba.size());
  // In a picture three rows high, row 0 goes to row 2 and row 1 stays. The copy trusts `size`, so
  // the span's length must have been checked against it.
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(flipped.data() + row * static_cast<std::size_t>(size.y - 1 - y),
                rgba.data() + row * static_cast<std::size_t>(y), row);
  }
  return flipped;
}

void Upload(glm::ivec2 size, const void* pixels, TextureFormat format) {
  // Rows are packed without padding. At GL's default alignment of 4, a coverage row 5 pixels wide
  // would be read as 8 bytes and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format == TextureFormat::Rgba) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  // Read as white with the coverage for alpha, so the shaders need no second path.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
}

unsigned MakeTexture(glm::ivec2 size, const void* pixels, TextureWrap wrap,
                     TextureFormat format = TextureFormat::Rgba) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  Upload(size, pixels, format);
  // No mipmaps are made, and GL's default minifying filter needs them; without this line the
  // texture would be incomplete and not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap));
  return name;
}

}  // namespace

std::unique_ptr<Texture> Texture::FromPixels(glm::ivec2 size, std::span<const std::uint8_t> rgba,
                                             TextureWrap wrap) {
  // Empty sizes and wrong byte counts give null before GL is touched: a 2 by 2 picture must come
  // with exactly 16 bytes.
  if (size.x <= 0 || size.y <= 0 || rgba.size() != ByteCount(size, TextureFormat::Rgba)) {
    return nullptr;
  }
  const std::vector<std::uint8_t> flipped = BottomRowFirst(size, rgba, TextureFormat::Rgba);
  return std::unique_ptr<Texture>(
      new Texture(MakeTexture(size, flipped.data(), wrap), size, TextureFormat::Rgba, wrap));
}

std::unique_ptr<Texture> Texture::FromCoverage(glm::ivec2 size,
                                               std::span<const std::uint8_t> coverage,
                                               TextureWrap wrap) {
  if (size.x <= 0 || size.y <= 0 || coverage.size() != ByteCount(size, TextureFormat::Coverage)) {
    return nullptr;
  }
  const std::vector<std::uint8_t> flipped = BottomRowFirst(size, coverage, TextureFormat::Coverage);
  return std::unique_ptr<Texture>(
      new Texture(MakeTexture(size, flipped.data(), wrap, TextureFormat::Coverage), size,
                  TextureFormat::Coverage, wrap));
}

std::unique_ptr<Texture> Texture::FromImage(const Image& image, TextureWrap wrap) {
  return FromPixels(image.size, image.rgba, wrap);
}

std::unique_ptr<Texture> Texture::Blank(glm::ivec2 size, TextureWrap wrap) {
  if (size.x <= 0 || size.y <= 0) return nullptr;
  // Null pixels reserve the storage without filling it.
  return std::unique_ptr<Texture>(
      new Texture(MakeTexture(size, nullptr, wrap), size, TextureFormat::Rgba, wrap));
}

// Needs the context current, like the calls that made the texture.
Texture::~Texture() { glDeleteTextures(1, &name_); }

void Texture::Update(std::span<const std::uint8_t> pixels) { UpdateRows(0, size_.y, pixels); }

void Texture::UpdateRows(int top, int rows, std::span<const std::uint8_t> pixels) {
  const glm::ivec2 band(size_.x, rows);
  // A band outside the picture, or with the wrong number of bytes, is ignored and the texture
  // keeps its pixels.
  if (top < 0 || rows <= 0 || top + rows > size_.y || pixels.size() != ByteCount(band, format_)) {
    return;
  }
  // Only the band itself is flipped. In a picture 100 high, 20 rows from top 10 are written from
  // GL row 70, the band's lowest row first.
  const std::vector<std::uint8_t> flipped = BottomRowFirst(band, pixels, format_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL counts rows from the bottom.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, size_.y - top - rows, size_.x, rows,
                  format_ == TextureFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                  flipped.data());
}

void Texture::SetWrap(TextureWrap wrap) {
  wrap_ = wrap;
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap));
}

}  // namespace engine
