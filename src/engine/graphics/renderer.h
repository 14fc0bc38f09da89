// The one batching renderer. A frame is a few passes (the world camera, then the UI
// in canvas units), each into the window or a render texture. Within a pass every
// draw is collected, sorted by render queue, layer, order, depth (far to near), then
// material and texture,
// and the vertices of neighbours that share a material go out in one draw call, even
// when they show different pictures (up to eight, each vertex naming its own).
// Flat edges get a one-pixel feathered fringe, so shapes are smooth without
// multisampling. A mesh wholly outside the view is left out. After warm-up a pass
// allocates nothing.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/image.h"
#include "engine/graphics/material.h"
#include "engine/graphics/orthographic_view.h"
#include "engine/graphics/vertex.h"

namespace engine {

class Mesh;
class RenderTexture;
class Texture;

struct DrawSettings {
  const Material* material = nullptr;  // none: plain unlit white
  Color color = kWhite;                // multiplies the vertex colours
  int layer = 0;                       // sorting layer, lower first
  int order = 0;                       // order within the layer, lower first
  float depth = 0.0f;                  // then the farther (greater z) first
  bool feather = true;                 // add the smoothing fringe on open edges
};

// A rectangle of a texture shown at a size in world units around a pivot (0..1).
struct Sprite {
  const Texture* texture = nullptr;          // none: a flat rectangle
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
  glm::vec2 size{1.0f};
  glm::vec2 pivot{0.5f};
};

struct RenderStats {
  int passes = 0;
  int drawCalls = 0;
  int vertices = 0;
  int triangles = 0;
};

class Renderer {
 public:
  // Needs a current OpenGL ES 3.0 context; none and a reason when its shaders fail.
  static std::unique_ptr<Renderer> Create(std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Starts a pass of `camera` into `target` (none: the window, whose pixel size is the
  // camera's viewport). `clear` fills the target first; the mask always starts empty.
  void BeginPass(const OrthographicView& camera, const RenderTexture* target,
                 std::optional<Color> clear = std::nullopt);
  // `model` is a 2D affine matrix, as Transform::LocalToWorld() gives it.
  void DrawMesh(const Mesh& mesh, const glm::mat3& model, const DrawSettings& settings);
  void DrawSprite(const Sprite& sprite, const glm::mat3& model, const DrawSettings& settings);
  // Vertices already in world units, with any fringe of their own (`feather` is not
  // read here); copied at once, so the caller may reuse them.
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const DrawSettings& settings, const Texture* texture = nullptr);
  // Sorts and draws everything submitted since BeginPass.
  void EndPass();

  // Draws nothing with `material` (none: the plain one) in the next pass into the
  // window, so that the driver builds the program versions it takes then rather than
  // on its first real draw: the software rasteriser spends tens of milliseconds on
  // each new mix of program, blending, mask and texture kinds. `shared` adds the
  // versions of its batches of coloured pictures and of several textures. The material must
  // live until that pass.
  void Prepare(const Material* material, bool shared = false);

  // The window's picture as drawn so far (read it before Present).
  Image ReadScreen(glm::ivec2 size) const;

  const RenderStats& Stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

  struct State;

 private:
  explicit Renderer(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
  RenderStats stats_;
};

}  // namespace engine
