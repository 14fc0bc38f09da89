// SVG art kept as its source and rasterised at the size it is shown, so it stays
// sharp at any window size and density. A new picture is made only when the shown
// size moves well away from the rasterised one, since each costs about a millisecond.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

class SvgTexture {
 public:
  // Reads the file; none and a reason in `error` when it can't be read.
  static std::optional<SvgTexture> Load(const std::string& path, std::string& error);
  explicit SvgTexture(std::vector<std::uint8_t> source, std::string name = {});

  // Repeat makes the picture tile when a mesh's uvs run past 0..1 (backdrops, the
  // chequered band); the art must then be drawn to meet itself at opposite edges.
  void SetWrap(TextureWrap wrap);
  TextureWrap Wrap() const { return wrap_; }

  // The picture for showing at `pixels`; rasterised on first use and again once the
  // size has grown or shrunk by more than kResizeRatio. None when the SVG is broken.
  const Texture* At(glm::ivec2 pixels);
  const Texture* Current() const { return texture_.get(); }
  const std::string& Name() const { return name_; }

  static constexpr float kResizeRatio = 1.25f;

 private:
  std::vector<std::uint8_t> source_;
  std::string name_;
  std::unique_ptr<Texture> texture_;
  TextureWrap wrap_ = TextureWrap::Clamp;
  bool broken_ = false;
};

}  // namespace engine
