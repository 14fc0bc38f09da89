// A picture on the graphics card. Texture coordinates have (0, 0) at the bottom
// left of the picture, as the meshes and the render textures use them.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/graphics/image.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

// Rgba: four bytes a pixel. Coverage: one byte a pixel, read by every shader as white
// with that alpha (glyph pages, art drawn in white), so it tints like any other art at a
// quarter of the memory.
enum class TextureFormat { Rgba, Coverage };

class Texture {
 public:
  // `rgba` has rows from the top, as Image holds them. Needs a current context.
  static std::unique_ptr<Texture> FromPixels(glm::ivec2 size, std::span<const std::uint8_t> rgba,
                                             TextureWrap wrap = TextureWrap::Clamp);
  static std::unique_ptr<Texture> FromImage(const Image& image,
                                            TextureWrap wrap = TextureWrap::Clamp);
  // One byte a pixel, rows from the top.
  static std::unique_ptr<Texture> FromCoverage(glm::ivec2 size,
                                               std::span<const std::uint8_t> coverage,
                                               TextureWrap wrap = TextureWrap::Clamp);
  // An empty picture of that size (render textures draw into one).
  static std::unique_ptr<Texture> Blank(glm::ivec2 size, TextureWrap wrap = TextureWrap::Clamp);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Replaces the pixels (in the texture's own format); the size must stay the same.
  void Update(std::span<const std::uint8_t> rgba);
  // Replaces `rows` whole rows from row `top` (counted from the top), given top row first.
  void UpdateRows(int top, int rows, std::span<const std::uint8_t> pixels);
  void SetWrap(TextureWrap wrap);

  glm::ivec2 Size() const { return size_; }
  TextureFormat Format() const { return format_; }
  TextureWrap Wrap() const { return wrap_; }
  unsigned GlName() const { return name_; }
  const std::string& Name() const { return label_; }
  void SetName(std::string name) { label_ = std::move(name); }

 private:
  Texture(unsigned name, glm::ivec2 size, TextureFormat format, TextureWrap wrap)
      : name_(name), size_(size), format_(format), wrap_(wrap) {}

  unsigned name_;
  glm::ivec2 size_;
  TextureFormat format_;
  TextureWrap wrap_;
  std::string label_;
};

}  // namespace engine
