// SVG art kept as its source and rasterised at the size it is shown, so it stays
// sharp at any window size and density. A new picture is made only when the shown
// size is well away from every one made so far, since each costs about a
// millisecond: art shown at several sizes at once (glows that widen, coins that
// spin) keeps a picture for each and draws none anew once they are made.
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

  // The picture for showing at `pixels`: one made earlier within kResizeRatio of it
  // on both axes, else a new one. None when the SVG is broken. Pictures live as
  // long as the art, so a pointer stays valid.
  const Texture* At(glm::ivec2 pixels);
  const Texture* Current() const { return current_; }
  const std::string& Name() const { return name_; }

  static constexpr float kResizeRatio = 1.25f;
  // Squeezed art (a coin edge-on) is drawn from a picture at least this wide, which
  // the graphics card shrinks; far smaller ones come out as noise.
  static constexpr int kSmallestSide = 9;

 private:
  std::vector<std::uint8_t> source_;
  std::string name_;
  struct Made {
    glm::ivec2 asked{0};  // the size it was made for
    std::unique_ptr<Texture> texture;
  };
  std::vector<Made> textures_;
  const Texture* current_ = nullptr;
  TextureWrap wrap_ = TextureWrap::Clamp;
  bool broken_ = false;
};

}  // namespace engine
