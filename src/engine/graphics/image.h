// Pictures in memory, RGBA with rows from the top, and their files: PNG and other
// raster formats in, SVG rasterised at the size it will be shown, PNG out.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Image {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;  // size.x * size.y * 4 bytes, top row first
};

// Each returns none and puts a one-line reason in `error` when the file can't be read.
std::optional<Image> LoadImageFile(const std::string& path, std::string& error);
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::string& error);
// Rasterises SVG text at exactly `size` pixels (the picture is stretched to fit).
std::optional<Image> RasteriseSvg(std::span<const std::uint8_t> svg, glm::ivec2 size,
                                  std::string& error);
bool SavePng(const std::string& path, const Image& image, std::string& error);

// The bytes of a file, or none.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

}  // namespace engine
