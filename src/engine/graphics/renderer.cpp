/*
 * Draw calls only queue items between BeginPass and EndPass; the geometry is put together when the
 * pass ends. EndPass sorts the items, appends their vertices and indices to shared arrays, and
 * groups neighbours with the same material into batches before Submit takes over. Each vertex also
 * has a slot byte that tells which of its batch's textures it uses, so slots and vertices must
 * stay equally long. Draw calls outside a pass are ignored. The arrays are cleared and not freed,
 * so later passes reuse their memory.
 */
#include "engine/graphics/renderer.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer_state.h"

namespace engine {
namespace {

// Room for a busy screen before the first frame; the buffers only ever grow.
constexpr std::size_t kInitialVertices = 16384;
constexpr std::size_t kInitialItems = 1024;
// A mesh that ends this many pixels outside the view can still reach it with its fringe.
constexpr float kCullMarginPixels = 4.0f;

// Whether a mesh's box, placed by `model`, reaches into the box from `low` to `high`.
bool Reaches(const Mesh::Box& box, const glm::mat3& model, glm::vec2 low, glm::vec2 high) {
  // The box of a mesh without vertices has its min above its max; its corners would otherwise pass
  // for a real box.
  if (box.min.x > box.max.x) return false;
  // A turned or mirrored model can make any corner the outermost, so all four are placed and boxed
  // again. The new box may be larger than the mesh, so a mesh just outside can pass, but one that
  // reaches into the view is not dropped.
  const glm::vec2 corners[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  glm::vec2 placedMin(0.0f), placedMax(0.0f);
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 placed(model * glm::vec3(corners[i], 1.0f));
    placedMin = i == 0 ? placed : glm::min(placedMin, placed);
    placedMax = i == 0 ? placed : glm::max(placedMax, placed);
  }
  return placedMax.x >= low.x && placedMin.x <= high.x && placedMax.y >= low.y &&
         placedMin.y <= high.y;
}

}  // namespace

using detail::Item;
using detail::ItemKind;

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
  auto state = std::make_unique<State>();
  if (!detail::BuildUnlit(state->unlit, error) || !detail::BuildLayered(state->layered, error)) {
    return nullptr;
  }
  for (std::size_t i = 0; i < detail::kSlotCounts.size(); ++i) {
    if (!detail::BuildUnlitSlots(detail::kSlotCounts[i], state->unlitSlots[i], error)) {
      return nullptr;
    }
  }
  // Nothing else is compiled: the driver may free its shader compiler's tables.
  glReleaseShaderCompiler();
  // Three pixels a side, not one, and one byte a pixel, so that it is the same kind of
  // texture as the art; the colour slot's stand-in is of the coloured art's kind.
  const std::vector<std::uint8_t> white(3 * 3, 255);
  state->white = Texture::FromCoverage({3, 3}, white);
  const std::vector<std::uint8_t> colourWhite(3 * 3 * 4, 255);
  state->colourWhite = Texture::FromPixels({3, 3}, colourWhite);

  glGenVertexArrays(1, &state->vao);
  glGenBuffers(1, &state->vbo);
  glGenBuffers(1, &state->ibo);
  glBindVertexArray(state->vao);
  glBindBuffer(GL_ARRAY_BUFFER, state->vbo);
  // The vertex array records this binding, so it has to be made while that array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->ibo);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(detail::kPosition);
  glVertexAttribPointer(detail::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(detail::kUv);
  glVertexAttribPointer(detail::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(detail::kColor);
  // Normalised: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(detail::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(detail::kExtrude);
  glVertexAttribPointer(detail::kExtrude, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, extrude)));
  glGenBuffers(1, &state->slotVbo);
  // An attribute keeps the array buffer that is bound when its pointer is set, so the slot buffer
  // must be bound before the call below.
  glBindBuffer(GL_ARRAY_BUFFER, state->slotVbo);
  glEnableVertexAttribArray(detail::kSlot);
  // Not normalised, unlike the colour: slot 2 must arrive as 2.0. The stride is one byte, since
  // this buffer holds nothing else.
  glVertexAttribPointer(detail::kSlot, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
  glBindVertexArray(0);

  state->items.reserve(kInitialItems);
  state->transforms.reserve(kInitialItems);
  state->sorted.reserve(kInitialItems);
  state->batches.reserve(kInitialItems);
  state->vertices.reserve(kInitialVertices);
  state->slots.reserve(kInitialVertices);
  state->indices.reserve(kInitialVertices * 3);
  state->scratchVertices.reserve(kInitialVertices);
  state->scratchIndices.reserve(kInitialVertices * 3);
  return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

Renderer::Renderer(std::unique_ptr<State> state) : state_(std::move(state)) {}
Renderer::~Renderer() = default;

void Renderer::BeginPass(const OrthographicView& camera, const RenderTexture* target,
                         std::optional<Color> clear) {
  State& s = *state_;
  // A pass left open is finished first, so its queued items are drawn and not lost to the clearing
  // below.
  if (s.inPass) EndPass();
  // A copy, so the caller's camera keeps its viewport while the aspect and pixel size here follow
  // the target.
  OrthographicView view = camera;
  if (target) view.SetViewport(target->Size());
  s.inPass = true;
  s.viewProjection = view.ViewProjection();
  s.pixel = view.WorldUnitsPerPixel();
  // The margin is turned into world units: at 0.01 units a pixel, 4 pixels widen the view by 0.04
  // on each side.
  const glm::vec2 reach = view.HalfExtents() + glm::vec2(kCullMarginPixels * s.pixel);
  s.shownMin = view.Position() - reach;
  s.shownMax = view.Position() + reach;
  s.targetSize = view.Viewport();
  s.framebuffer = target ? target->Framebuffer() : 0;
  // Only remembered here, like the framebuffer; nothing is cleared until the pass is submitted.
  s.clear = clear;
  s.items.clear();
  s.transforms.clear();
  s.scratchVertices.clear();
  s.scratchIndices.clear();
}

void Renderer::DrawMesh(const Mesh& mesh, const glm::mat3& model, const DrawSettings& settings) {
  if (!state_->inPass || mesh.Triangles().empty()) return;
  // Culled here: a mesh wholly outside the view would cost building, sorting and sending.
  if (!Reaches(mesh.Bounds(), model, state_->shownMin, state_->shownMax)) return;
  Item& item = state_->NewItem(settings, ItemKind::Mesh, nullptr);
  // The item holds just the mesh's address, so the mesh must live until EndPass has appended it.
  item.mesh = &mesh;
  // The index is taken before the push, so it names the matrix added next.
  item.transform = static_cast<std::uint32_t>(state_->transforms.size());
  state_->transforms.push_back(model);
}

void Renderer::DrawSprite(const Sprite& sprite, const glm::mat3& model,
                          const DrawSettings& settings) {
  if (!state_->inPass) return;
  Item& item = state_->NewItem(settings, ItemKind::Sprite, sprite.texture);
  // Copied into the item, so the caller's sprite may go away at once. Unlike meshes, sprites are
  // queued without a test against the view.
  item.sprite = sprite;
  item.transform = static_cast<std::uint32_t>(state_->transforms.size());
  state_->transforms.push_back(model);
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices, const DrawSettings& settings,
                             const Texture* texture) {
  if (!state_->inPass || indices.empty()) return;
  State& s = *state_;
  Item& item = s.NewItem(settings, ItemKind::Triangles, texture);
  // Both starts are noted before the arrays grow. The indices are stored as given, counted from
  // the item's own first vertex.
  item.firstVertex = static_cast<std::uint32_t>(s.scratchVertices.size());
  item.vertexCount = static_cast<std::uint32_t>(vertices.size());
  item.firstIndex = static_cast<std::uint32_t>(s.scratchIndices.size());
  item.indexCount = static_cast<std::uint32_t>(indices.size());
  // The contents are copied, so callers may refill their vectors before the pass ends.
  s.scratchVertices.insert(s.scratchVertices.end(), vertices.begin(), vertices.end());
  s.scratchIndices.insert(s.scratchIndices.end(), indices.begin(), indices.end());
}

// Choosing among several textures costs the software rasteriser on every pixel, so
// an item bigger than this (in its bounding box) keeps a batch to itself.
constexpr float kLargeItemPixels = 320.0f * 320.0f;

// Measures the vertices from firstVertex to the end of the array, so it must be called right after
// an item is appended and before the next one. An item that added nothing counts as small, and a
// pixel size of zero is turned away before the division.
bool Renderer::State::CoversManyPixels(std::size_t firstVertex) const {
  if (firstVertex >= vertices.size() || pixel <= 0.0f) return false;
  glm::vec2 low = vertices[firstVertex].position, high = low;
  for (std::size_t i = firstVertex + 1; i < vertices.size(); ++i) {
    low = glm::min(low, vertices[i].position);
    high = glm::max(high, vertices[i].position);
  }
  // At 0.01 units a pixel, an item of 4 by 3 units spans 400 by 300 pixels, 120000 in all, and is
  // over the limit of 102400; one of 3 by 3 units gives 90000 and is not.
  const glm::vec2 span = (high - low) / pixel;
  return span.x * span.y > kLargeItemPixels;
}

void Renderer::EndPass() {
  State& s = *state_;
  if (!s.inPass) return;
  s.inPass = false;

  s.sorted.resize(s.items.size());
  for (std::uint32_t i = 0; i < s.sorted.size(); ++i) s.sorted[i] = i;
  // Indices are sorted, not the larger items. std::sort keeps no order among equals, so the order
  // of two items is settled only where DrawsBefore tells them apart.
  std::sort(s.sorted.begin(), s.sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return DrawsBefore(s.items[a], s.items[b]); });

  s.vertices.clear();
  s.slots.clear();
  s.indices.clear();
  s.batches.clear();
  for (std::uint32_t index : s.sorted) {
    const Item& item = s.items[index];
    // Noted before the item is appended, because a new batch has to start at the item's first
    // index.
    const auto firstIndex = static_cast<std::uint32_t>(s.indices.size());
    const std::size_t firstVertex = s.vertices.size();
    switch (item.kind) {
      case ItemKind::Mesh:
        s.AppendMesh(item);
        break;
      case ItemKind::Sprite:
        s.AppendSprite(item);
        break;
      case ItemKind::Triangles:
        s.AppendTriangles(item);
        break;
    }
    const bool large = s.CoversManyPixels(firstVertex);
    int slot = -1;
    // Only the latest batch may take the item: joining an earlier one would draw it beneath things
    // sorted before it. Items with materials A, B, A therefore make three batches. A negative slot
    // means that the item did not fit and needs a new batch.
    if (!s.batches.empty() && s.batches.back().material == item.material) {
      slot = s.batches.back().SlotFor(item.texture, large);
      if (slot >= 0 && large) s.batches.back().alone = true;
    }
    if (slot < 0) {
      slot = s.batches.emplace_back(detail::Batch{item.material, firstIndex, 0})
                 .Begin(item.texture, large);
    }
    // Resizing fills only the new entries: after four vertices in slot 0, four more in slot 1 give
    // 0, 0, 0, 0, 1, 1, 1, 1.
    s.slots.resize(s.vertices.size(), static_cast<std::uint8_t>(slot));
    // Counted from the batch's start, so it grows with each item that joins: a batch starting at 6
    // with 18 indices in the array holds 12.
    s.batches.back().indexCount =
        static_cast<std::uint32_t>(s.indices.size()) - s.batches.back().firstIndex;
  }

  // Only a pass to the window takes up the waiting materials; passes into a render texture leave
  // them queued.
  if (s.framebuffer == 0 && !s.preparing.empty()) {
    // One vertex three times: the triangle covers no pixel.
    const auto corner = static_cast<std::uint32_t>(s.vertices.size());
    s.vertices.emplace_back();
    // Keeps one slot for each vertex, the extra one included.
    s.slots.push_back(0);
    // The triangle comes after the last batch's count was set, so no batch draws it; it is found
    // by this index alone.
    s.preparingIndex = static_cast<std::uint32_t>(s.indices.size());
    s.indices.insert(s.indices.end(), {corner, corner, corner});
  }
  s.Submit(stats_);
}

void Renderer::Prepare(const Material* material, bool shared) {
  // Nothing is drawn yet: the request waits for the end of a window pass. No material stands for
  // the plain one, and a given material is held by address, so it must live until then.
  state_->preparing.push_back({material ? material : &state_->plain, shared});
}

Image Renderer::ReadScreen(glm::ivec2 size) const {
  Image image;
  image.size = size;
  image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  // Reads what has reached the window so far; items still queued in an open pass are not in the
  // picture.
  ReadFramebuffer(0, size, image.rgba);
  return image;
}

}  // namespace engine
