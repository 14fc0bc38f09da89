/*
 * Loads, decodes, rasterises and saves pictures through SDL and SDL_image. The three ways in each
 * produce an SDL surface and pass it to FromSurface, which converts it to the one layout Image
 * holds. Surfaces are owned by SurfacePtr, so early returns on failure free them too.
 */
#include "engine/graphics/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {
namespace {

// SDL surfaces must be released by SDL_FreeSurface, not delete.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies any surface into tightly packed RGBA bytes.
std::optional<Image> FromSurface(SurfacePtr surface, std::string& error) {
  // SDL names packed formats from the highest bits down, so on a little-endian machine ABGR8888
  // lies in memory as r, g, b, a.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  if (!rgba) {
    error = fmt::format("Cannot convert the picture: {}", SDL_GetError());
    return std::nullopt;
  }
  Image image;
  image.size = {rgba->w, rgba->h};
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Goes row by row because a surface's pitch may exceed width * 4; the padding is left behind.
    std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                pixels + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
  }
  return image;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // An empty file gives an empty vector; none means that it could not be opened.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

std::optional<Image> LoadImageFile(const std::string& path, std::string& error) {
  SurfacePtr surface(IMG_Load(path.c_str()));
  if (!surface) {
    error = fmt::format("Cannot read the picture {}: {}", path, IMG_GetError());
    return std::nullopt;
  }
  return FromSurface(std::move(surface), error);
}

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::string& error) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
  SurfacePtr surface(stream ? IMG_Load_RW(stream, 1) : nullptr);
  if (!surface) {
    error = fmt::format("Cannot decode the picture: {}", IMG_GetError());
    return std::nullopt;
  }
  return FromSurface(std::move(surface), error);
}

std::optional<Image> RasteriseSvg(std::span<const std::uint8_t> svg, glm::ivec2 size,
                                  std::string& error) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr surface(stream ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : nullptr);
  // Unlike IMG_Load_RW above, the sized SVG loader has no flag to close the stream, so it is
  // closed here.
  if (stream) SDL_RWclose(stream);
  if (!surface) {
    error = fmt::format("Cannot rasterise the SVG picture: {}", IMG_GetError());
    return std::nullopt;
  }
  return FromSurface(std::move(surface), error);
}

bool SavePng(const std::string& path, const Image& image, std::string& error) {
  // The surface borrows the image's pixels without copying, hence the const_cast; freeing it
  // leaves them alone, and the image need only outlive this call.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.size.x, image.size.y, 32,
      image.size.x * 4, SDL_PIXELFORMAT_ABGR8888));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    error = fmt::format("Cannot write the picture {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
