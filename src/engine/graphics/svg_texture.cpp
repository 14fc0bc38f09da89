#include "engine/graphics/svg_texture.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr int kMaxSide = 4096;

bool FarFrom(glm::ivec2 have, glm::ivec2 want) {
  for (int axis = 0; axis < 2; ++axis) {
    const float ratio = static_cast<float>(want[axis]) / static_cast<float>(have[axis]);
    if (ratio > SvgTexture::kResizeRatio || ratio < 1.0f / SvgTexture::kResizeRatio) return true;
  }
  return false;
}

bool PowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// Art drawn in white, which nearly all of it is, needs only its alpha: a quarter of the
// memory on the graphics card. None when some pixel has a colour of its own.
std::optional<std::vector<std::uint8_t>> AlphaOfWhiteArt(const Image& image) {
  // The rasteriser's rounding leaves white a shade under full on some soft edges.
  constexpr std::uint8_t kWhiteEnough = 250;
  std::vector<std::uint8_t> alpha(image.rgba.size() / 4);
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    const std::uint8_t* pixel = &image.rgba[i * 4];
    alpha[i] = pixel[3];
    if (pixel[3] == 0) continue;
    if (pixel[0] < kWhiteEnough || pixel[1] < kWhiteEnough || pixel[2] < kWhiteEnough) {
      return std::nullopt;
    }
  }
  return alpha;
}

std::unique_ptr<Texture> Upload(const Image& image, TextureWrap wrap) {
  if (auto alpha = AlphaOfWhiteArt(image)) return Texture::FromCoverage(image.size, *alpha, wrap);
  return Texture::FromImage(image, wrap);
}

}  // namespace

std::optional<SvgTexture> SvgTexture::Load(const std::string& path, std::string& error) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) {
    error = "Cannot read the SVG picture " + path;
    return std::nullopt;
  }
  return SvgTexture(std::move(*bytes), path);
}

SvgTexture::SvgTexture(std::vector<std::uint8_t> source, std::string name)
    : source_(std::move(source)), name_(std::move(name)) {}

void SvgTexture::SetWrap(TextureWrap wrap) {
  wrap_ = wrap;
  for (const auto& made : textures_) made.texture->SetWrap(wrap);
}

const Texture* SvgTexture::At(glm::ivec2 pixels) {
  pixels = glm::clamp(pixels, glm::ivec2(kSmallestSide), glm::ivec2(kMaxSide));
  // Matched by the size asked for: the picture keeps the art's own shape, so a glow
  // stretched tall comes out shorter than asked and would never match itself.
  for (const auto& made : textures_) {
    if (!FarFrom(made.asked, pixels)) return current_ = made.texture.get();
  }
  if (broken_) return current_;
  std::string error;
  // A side of a power of two is a new kind of texture to the software rasteriser, which
  // then builds its shader anew; a pixel more keeps every picture of one kind. Asked
  // so from the start, since drawing a backdrop tile twice costs a frame's time; art of
  // another shape than the request may still come out on one, and is drawn again.
  glm::ivec2 drawn = pixels;
  if (PowerOfTwo(drawn.x) || PowerOfTwo(drawn.y)) drawn += 1;
  auto image = RasteriseSvg(source_, drawn, error);
  if (image && (PowerOfTwo(image->size.x) || PowerOfTwo(image->size.y))) {
    if (auto wider = RasteriseSvg(source_, drawn + 1, error)) image = std::move(wider);
  }
  if (!image) {
    LogError("{} ({})", error, name_);
    broken_ = true;
    return current_;
  }
  Made& made = textures_.emplace_back(Made{pixels, Upload(*image, wrap_)});
  made.texture->SetName(name_);
  return current_ = made.texture.get();
}

}  // namespace engine
