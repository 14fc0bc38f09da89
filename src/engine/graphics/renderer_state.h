// The renderer's insides, shared by its chapters: what a pass collected, the batches
// it sorted them into, and the GL objects they are drawn with. Private to the renderer.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader_programs.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/vertex.h"

namespace engine {
namespace detail {

enum class ItemKind : std::uint8_t { Mesh, Sprite, Triangles };

struct Item {
  int queue = 0, layer = 0, order = 0;
  float depth = 0.0f;
  std::uint64_t materialId = 0;
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  std::uint32_t sequence = 0;
  ItemKind kind = ItemKind::Mesh;
  bool feather = true;
  std::uint32_t color = 0;
  Color tint{1.0f};
  const Mesh* mesh = nullptr;
  std::uint32_t transform = 0;  // into State::transforms
  Sprite sprite;
  std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

// Neighbours with one material share a batch; unlit ones may differ in texture, up
// to kTextureSlots of them, each vertex naming its texture by slot.
struct Batch {
  const Material* material;
  const Texture* texture;  // the first of `textures`
  std::uint32_t firstIndex, indexCount;
  std::array<const Texture*, kTextureSlots> textures{};
  int textureCount = 1;

  bool large = false;  // holds a big item, so stays on the cheaper one-texture program

  // The slot of `t` in this batch, taking a free one if it may; -1 when it can't. A
  // large item joins only a batch of its own texture alone.
  int SlotFor(const Texture* t, bool isLarge) {
    if (isLarge) return textureCount == 1 && textures[0] == t ? 0 : -1;
    for (int slot = 0; slot < textureCount; ++slot) {
      if (textures[static_cast<std::size_t>(slot)] == t) return slot;
    }
    if (large || material->GetShader() != Shader::Unlit || textureCount == kTextureSlots) {
      return -1;
    }
    textures[static_cast<std::size_t>(textureCount)] = t;
    return textureCount++;
  }
};

inline bool DrawsBefore(const Item& a, const Item& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.materialId != b.materialId) return a.materialId < b.materialId;
  if (a.texture != b.texture) return std::less<const Texture*>()(a.texture, b.texture);
  return a.sequence < b.sequence;
}

}  // namespace detail

struct Renderer::State {
  detail::ProgramSlots unlit, unlitSlots, layered;
  unsigned vao = 0, vbo = 0, ibo = 0, slotVbo = 0;
  std::size_t vboBytes = 0, iboBytes = 0, slotBytes = 0;
  std::unique_ptr<Texture> white;
  Material plain;

  bool inPass = false;
  glm::mat4 viewProjection{1.0f};
  float pixel = 0.0f;
  // What the pass shows, in world units, with room for the fringe.
  glm::vec2 shownMin{0.0f}, shownMax{0.0f};
  glm::ivec2 targetSize{1};
  unsigned framebuffer = 0;
  std::optional<Color> clear;

  std::vector<detail::Item> items;
  std::vector<glm::mat3> transforms;
  std::vector<std::uint32_t> sorted;
  std::vector<Vertex> scratchVertices;
  std::vector<std::uint32_t> scratchIndices;
  std::vector<Vertex> vertices;
  std::vector<std::uint8_t> slots;  // one for each of `vertices`
  std::vector<std::uint32_t> indices;
  std::vector<detail::Batch> batches;

  ~State();

  detail::Item& NewItem(const DrawSettings& settings, detail::ItemKind kind,
                        const Texture* texture) {
    const Material* material = settings.material ? settings.material : &plain;
    detail::Item& item = items.emplace_back();
    item.queue = material->RenderQueue();
    item.layer = settings.layer;
    item.order = settings.order;
    item.depth = settings.depth;
    item.material = material;
    item.materialId = material->Id();
    item.texture = texture ? texture : material->MainTexture();
    item.sequence = static_cast<std::uint32_t>(items.size());
    item.kind = kind;
    item.feather = settings.feather;
    item.tint = settings.color;
    item.color = PackColor(settings.color);
    return item;
  }

  // rendererGeometry.cpp: an item's vertices and indices, in world units.
  void AppendMesh(const detail::Item& item);
  void AppendSprite(const detail::Item& item);
  void AppendTriangles(const detail::Item& item);
  // Whether the vertices from `firstVertex` on span more pixels than a shared batch takes.
  bool CoversManyPixels(std::size_t firstVertex) const;
  // rendererSubmit.cpp: clears the target, sends the buffers and draws each batch.
  void Upload();
  void Apply(const detail::Batch& batch);
  void Submit(RenderStats& stats);
};

}  // namespace engine
