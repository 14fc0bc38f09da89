// The renderer's insides, shared by its chapters: what a pass collected, the batches
// it sorted them into, and the GL objects they are drawn with. Private to the renderer.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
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
// to kTextureSlots of them, each vertex naming its texture by slot. The software
// rasteriser builds a program anew for each mix of texture kinds it meets, so every
// slot holds one kind whatever the batch: the last slot a picture of its own colours
// (four bytes a pixel), which only the program of every slot reads, and the others, from
// the first, one-byte coverage (art drawn in white, glyph pages, flat shapes). A
// repeating picture keeps to a batch of its own.
struct Batch {
  const Material* material;
  std::uint32_t firstIndex, indexCount;
  std::array<const Texture*, kTextureSlots> textures{};  // none: unused, or a flat shape
  std::array<bool, kTextureSlots> used{};
  int slotsUsed = 0;   // the highest used slot, plus one
  int distinct = 0;    // textures held
  int coverage = 0;    // slots taken from the first on
  bool alone = false;  // holds a big item or a repeating picture, so stays on one texture

  static constexpr int kColourSlot = kTextureSlots - 1;

  static bool IsColour(const Texture* t) { return t && t->Format() == TextureFormat::Rgba; }
  static bool MayShare(const Texture* t) { return !t || t->Wrap() == TextureWrap::Clamp; }

  // Takes `t` into the slot of its kind, on a new batch.
  int Begin(const Texture* t, bool isAlone) {
    const int slot = IsColour(t) ? kColourSlot : 0;
    Hold(t, slot);
    alone = isAlone || !MayShare(t);
    return slot;
  }

  // The slot of `t` in this batch, taking a free one if it may; -1 when it can't. A
  // big item joins only a batch of its own texture alone.
  int SlotFor(const Texture* t, bool isLarge) {
    for (int slot = 0; slot < slotsUsed; ++slot) {
      if (used[static_cast<std::size_t>(slot)] && textures[static_cast<std::size_t>(slot)] == t) {
        return distinct == 1 || !isLarge ? slot : -1;
      }
    }
    if (isLarge || alone || !MayShare(t) || material->GetShader() != Shader::Unlit) return -1;
    int slot = kColourSlot;
    if (!IsColour(t)) {
      slot = coverage;
      if (slot == kColourSlot) return -1;
    } else if (used[kColourSlot]) {
      return -1;  // a second coloured picture starts a batch of its own
    }
    Hold(t, slot);
    return slot;
  }

  // A batch of `slots` slots, all taken by stand-ins: the version a full one takes.
  static Batch Filled(const Material* material, int slots) {
    Batch batch{material, 0, 0};
    for (int slot = 0; slot < slots; ++slot) batch.Hold(nullptr, slot);
    return batch;
  }

 private:
  void Hold(const Texture* t, int slot) {
    textures[static_cast<std::size_t>(slot)] = t;
    used[static_cast<std::size_t>(slot)] = true;
    slotsUsed = std::max(slotsUsed, slot + 1);
    if (slot != kColourSlot) coverage = slot + 1;
    ++distinct;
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
  detail::ProgramSlots unlit, layered;
  std::array<detail::ProgramSlots, detail::kSlotCounts.size()> unlitSlots;  // by kSlotCounts
  unsigned vao = 0, vbo = 0, ibo = 0, slotVbo = 0;
  std::size_t vboBytes = 0, iboBytes = 0, slotBytes = 0;
  // What unused slots hold: white of each slot's kind.
  std::unique_ptr<Texture> white, colourWhite;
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
  struct Preparing {
    const Material* material;
    bool shared;
  };
  std::vector<Preparing> preparing;
  std::uint32_t preparingIndex = 0;  // of the empty triangle they are drawn with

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
  // Draws the empty triangle at preparingIndex with each version `preparing` asks for.
  void DrawPreparations();
};

}  // namespace engine
