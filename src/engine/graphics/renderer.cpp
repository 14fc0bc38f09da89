#include "engine/graphics/renderer.h"

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader_programs.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

// Room for a busy screen before the first frame; the buffers only ever grow.
constexpr std::size_t kInitialVertices = 16384;
constexpr std::size_t kInitialItems = 1024;

enum class ItemKind : std::uint8_t { Mesh, Sprite, Triangles };

struct Item {
  int queue = 0, layer = 0, order = 0;
  float depth = 0.0f;
  std::uint64_t material_id = 0;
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
  std::uint32_t first_vertex = 0, vertex_count = 0, first_index = 0, index_count = 0;
};

struct Batch {
  const Material* material;
  const Texture* texture;
  std::uint32_t first_index, index_count;
};

bool DrawsBefore(const Item& a, const Item& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.material_id != b.material_id) return a.material_id < b.material_id;
  if (a.texture != b.texture) return std::less<const Texture*>()(a.texture, b.texture);
  return a.sequence < b.sequence;
}

// The linear part of a model matrix as it acts on directions in the plane, and the
// matrix that carries edge normals (the inverse transpose), so mirrored and stretched
// meshes still get their fringe on the outside.
struct PlaneTransform {
  glm::mat3 model;
  glm::mat2 normals{1.0f};
  bool invertible = true;

  explicit PlaneTransform(const glm::mat3& m) : model(m) {
    const glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
    const float det = glm::determinant(linear);
    invertible = std::abs(det) > 1e-12f;
    if (invertible) normals = glm::transpose(glm::inverse(linear));
  }
  glm::vec2 Point(const glm::vec3& p) const { return glm::vec2(model * glm::vec3(p.x, p.y, 1.0f)); }
  glm::vec2 Outward(glm::vec2 local) const {
    const float length = glm::length(local);
    const glm::vec2 turned = normals * local;
    const float turned_length = glm::length(turned);
    return turned_length > 1e-12f ? turned * (length / turned_length) : glm::vec2(0.0f);
  }
};

// Alpha is the fourth byte in memory, the top byte of the word on this byte order.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint32_t WithoutAlpha(std::uint32_t packed) { return packed & 0x00ffffffu; }

}  // namespace

struct Renderer::State {
  detail::ProgramSlots unlit, layered;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::size_t vbo_bytes = 0, ibo_bytes = 0;
  std::unique_ptr<Texture> white;
  Material plain;

  bool in_pass = false;
  glm::mat4 view_projection{1.0f};
  float pixel = 0.0f;
  glm::ivec2 target_size{1};
  GLuint framebuffer = 0;
  std::optional<Color> clear;

  std::vector<Item> items;
  std::vector<glm::mat3> transforms;
  std::vector<std::uint32_t> sorted;
  std::vector<Vertex> scratch_vertices;
  std::vector<std::uint32_t> scratch_indices;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;

  ~State() {
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    if (unlit.program) glDeleteProgram(unlit.program);
    if (layered.program) glDeleteProgram(layered.program);
  }

  Item& NewItem(const DrawSettings& settings, ItemKind kind, const Texture* texture) {
    const Material* material = settings.material ? settings.material : &plain;
    Item& item = items.emplace_back();
    item.queue = material->RenderQueue();
    item.layer = settings.layer;
    item.order = settings.order;
    item.depth = settings.depth;
    item.material = material;
    item.material_id = material->Id();
    item.texture = texture ? texture : material->MainTexture();
    item.sequence = static_cast<std::uint32_t>(items.size());
    item.kind = kind;
    item.feather = settings.feather;
    item.tint = settings.color;
    item.color = PackColor(settings.color);
    return item;
  }

  void AppendMesh(const Item& item);
  void AppendSprite(const Item& item);
  void AppendTriangles(const Item& item);
  void Upload();
  void Apply(const Batch& batch);
};

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
  auto state = std::make_unique<State>();
  if (!detail::BuildUnlit(state->unlit, error) || !detail::BuildLayered(state->layered, error)) {
    return nullptr;
  }
  const std::uint8_t white[4] = {255, 255, 255, 255};
  state->white = Texture::FromPixels({1, 1}, white);

  glGenVertexArrays(1, &state->vao);
  glGenBuffers(1, &state->vbo);
  glGenBuffers(1, &state->ibo);
  glBindVertexArray(state->vao);
  glBindBuffer(GL_ARRAY_BUFFER, state->vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->ibo);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(detail::kPosition);
  glVertexAttribPointer(detail::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(detail::kUv);
  glVertexAttribPointer(detail::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(detail::kColor);
  glVertexAttribPointer(detail::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(detail::kExtrude);
  glVertexAttribPointer(detail::kExtrude, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, extrude)));
  glBindVertexArray(0);

  state->items.reserve(kInitialItems);
  state->transforms.reserve(kInitialItems);
  state->sorted.reserve(kInitialItems);
  state->batches.reserve(kInitialItems);
  state->vertices.reserve(kInitialVertices);
  state->indices.reserve(kInitialVertices * 3);
  state->scratch_vertices.reserve(kInitialVertices);
  state->scratch_indices.reserve(kInitialVertices * 3);
  return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

Renderer::Renderer(std::unique_ptr<State> state) : state_(std::move(state)) {}
Renderer::~Renderer() = default;

void Renderer::BeginPass(const OrthographicView& camera, const RenderTexture* target,
                         std::optional<Color> clear) {
  State& s = *state_;
  if (s.in_pass) EndPass();
  OrthographicView view = camera;
  if (target) view.SetViewport(target->Size());
  s.in_pass = true;
  s.view_projection = view.ViewProjection();
  s.pixel = view.WorldUnitsPerPixel();
  s.target_size = view.Viewport();
  s.framebuffer = target ? target->Framebuffer() : 0;
  s.clear = clear;
  s.items.clear();
  s.transforms.clear();
  s.scratch_vertices.clear();
  s.scratch_indices.clear();
}

void Renderer::DrawMesh(const Mesh& mesh, const glm::mat3& model, const DrawSettings& settings) {
  if (!state_->in_pass || mesh.Triangles().empty()) return;
  Item& item = state_->NewItem(settings, ItemKind::Mesh, nullptr);
  item.mesh = &mesh;
  item.transform = static_cast<std::uint32_t>(state_->transforms.size());
  state_->transforms.push_back(model);
}

void Renderer::DrawSprite(const Sprite& sprite, const glm::mat3& model,
                          const DrawSettings& settings) {
  if (!state_->in_pass) return;
  Item& item = state_->NewItem(settings, ItemKind::Sprite, sprite.texture);
  item.sprite = sprite;
  item.transform = static_cast<std::uint32_t>(state_->transforms.size());
  state_->transforms.push_back(model);
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices, const DrawSettings& settings,
                             const Texture* texture) {
  if (!state_->in_pass || indices.empty()) return;
  State& s = *state_;
  Item& item = s.NewItem(settings, ItemKind::Triangles, texture);
  item.first_vertex = static_cast<std::uint32_t>(s.scratch_vertices.size());
  item.vertex_count = static_cast<std::uint32_t>(vertices.size());
  item.first_index = static_cast<std::uint32_t>(s.scratch_indices.size());
  item.index_count = static_cast<std::uint32_t>(indices.size());
  s.scratch_vertices.insert(s.scratch_vertices.end(), vertices.begin(), vertices.end());
  s.scratch_indices.insert(s.scratch_indices.end(), indices.begin(), indices.end());
}

void Renderer::State::AppendMesh(const Item& item) {
  const Mesh& mesh = *item.mesh;
  const PlaneTransform transform(transforms[item.transform]);
  const auto& points = mesh.Vertices();
  const auto& colors = mesh.Colors();
  const auto& uvs = mesh.Uvs();
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const auto count = static_cast<int>(points.size());
  for (int i = 0; i < count; ++i) {
    Vertex& v = vertices.emplace_back();
    v.position = transform.Point(points[i]);
    v.uv = uvs.empty() ? glm::vec2(0.0f) : uvs[i];
    v.color = colors.empty() ? item.color : PackColor(colors[i] * item.tint);
  }
  for (int index : mesh.Triangles()) {
    if (index >= 0 && index < count) indices.push_back(base + static_cast<std::uint32_t>(index));
  }
  if (!item.feather || !transform.invertible) return;
  const FeatherOutline& outline = mesh.Outline();
  for (const FeatherOutline::Rim& rim : outline.rim) {
    Vertex v = vertices[base + static_cast<std::uint32_t>(rim.vertex)];
    v.color = WithoutAlpha(v.color);
    v.extrude = transform.Outward(rim.outward);
    vertices.push_back(v);
  }
  for (int index : outline.triangles) indices.push_back(base + static_cast<std::uint32_t>(index));
}

void Renderer::State::AppendSprite(const Item& item) {
  const Sprite& sprite = item.sprite;
  const PlaneTransform transform(transforms[item.transform]);
  const glm::vec2 low = -sprite.pivot * sprite.size;
  const glm::vec2 high = low + sprite.size;
  const glm::vec3 corners[4] = {
      {low.x, low.y, 0.0f}, {high.x, low.y, 0.0f}, {high.x, high.y, 0.0f}, {low.x, high.y, 0.0f}};
  const glm::vec4& r = sprite.uv_rect;
  const glm::vec2 uvs[4] = {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) {
    vertices.push_back({transform.Point(corners[i]), uvs[i], item.color, glm::vec2(0.0f)});
  }
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  if (!item.feather || !transform.invertible) return;
  // Each corner moves out along both of its edges' normals: a square mitre.
  const glm::vec2 mitres[4] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 nx = transform.Outward({mitres[i].x, 0.0f});
    const glm::vec2 ny = transform.Outward({0.0f, mitres[i].y});
    const float cosine = std::max(glm::dot(nx, ny), -0.8f);
    Vertex v = vertices[base + static_cast<std::uint32_t>(i)];
    v.color = WithoutAlpha(v.color);
    v.extrude = (nx + ny) / (1.0f + cosine);
    vertices.push_back(v);
  }
  for (std::uint32_t i = 0; i < 4; ++i) {
    const std::uint32_t next = (i + 1) % 4;
    indices.insert(indices.end(), {base + i, base + next, base + 4 + next, base + i,
                                   base + 4 + next, base + 4 + i});
  }
}

void Renderer::State::AppendTriangles(const Item& item) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const bool tinted = item.tint != kWhite;
  for (std::uint32_t i = 0; i < item.vertex_count; ++i) {
    Vertex v = scratch_vertices[item.first_vertex + i];
    if (tinted) v.color = PackColor(UnpackColor(v.color) * item.tint);
    vertices.push_back(v);
  }
  for (std::uint32_t i = 0; i < item.index_count; ++i) {
    const std::uint32_t index = scratch_indices[item.first_index + i];
    if (index < item.vertex_count) indices.push_back(base + index);
  }
}

void Renderer::State::Upload() {
  glBindVertexArray(vao);
  const std::size_t vertex_bytes = vertices.size() * sizeof(Vertex);
  const std::size_t index_bytes = indices.size() * sizeof(std::uint32_t);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  if (vertex_bytes > vbo_bytes) vbo_bytes = std::max(vertex_bytes, vbo_bytes * 2);
  // Orphaning the old store lets the driver keep drawing from it while this one fills.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_bytes), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertex_bytes), vertices.data());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  if (index_bytes > ibo_bytes) ibo_bytes = std::max(index_bytes, ibo_bytes * 2);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibo_bytes), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(index_bytes), indices.data());
}

void Renderer::State::Apply(const Batch& batch) {
  const Material& m = *batch.material;
  const bool is_layered = m.GetShader() == Shader::Layered;
  const detail::ProgramSlots& p = is_layered ? layered : unlit;
  glUseProgram(p.program);
  glUniformMatrix4fv(p.view_projection, 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniform1f(p.pixel, pixel);
  auto value = [&](Property property) { return m.Get(property); };
  glUniform4fv(p.color, 1, glm::value_ptr(value(Property::Color).vector));
  glUniform4fv(p.st1, 1, glm::value_ptr(value(Property::MainTex1).scale_offset));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->GlName() : white->GlName());
  if (is_layered) {
    const Texture* second = value(Property::MainTex2).texture;
    glUniform4fv(p.st2, 1, glm::value_ptr(value(Property::MainTex2).scale_offset));
    glUniform4fv(p.mid, 1, glm::value_ptr(value(Property::MidColor).vector));
    glUniform4fv(p.front, 1, glm::value_ptr(value(Property::FrontColor).vector));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, second ? second->GlName() : white->GlName());
  } else {
    glUniform4fv(p.tint, 1, glm::value_ptr(value(Property::TintColor).vector));
    glUniform2fv(p.offset, 1, glm::value_ptr(value(Property::Offset).vector));
    glUniform2fv(p.stretch, 1, glm::value_ptr(value(Property::Stretch).vector));
    glUniform1f(p.reveal, value(Property::MaskOffset).vector.x);
  }
  if (m.GetBlend() == Blend::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  switch (m.Mask()) {
    case MaskMode::None:
      glDisable(GL_STENCIL_TEST);
      break;
    case MaskMode::Write:
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_ALWAYS, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      break;
    case MaskMode::Inside:
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_EQUAL, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
  }
}

void Renderer::EndPass() {
  State& s = *state_;
  if (!s.in_pass) return;
  s.in_pass = false;

  s.sorted.resize(s.items.size());
  for (std::uint32_t i = 0; i < s.sorted.size(); ++i) s.sorted[i] = i;
  std::sort(s.sorted.begin(), s.sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return DrawsBefore(s.items[a], s.items[b]); });

  s.vertices.clear();
  s.indices.clear();
  s.batches.clear();
  for (std::uint32_t index : s.sorted) {
    const Item& item = s.items[index];
    if (s.batches.empty() || s.batches.back().material != item.material ||
        s.batches.back().texture != item.texture) {
      s.batches.push_back(
          {item.material, item.texture, static_cast<std::uint32_t>(s.indices.size()), 0});
    }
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
    s.batches.back().index_count =
        static_cast<std::uint32_t>(s.indices.size()) - s.batches.back().first_index;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
  glViewport(0, 0, s.target_size.x, s.target_size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xff);
  glClearStencil(0);
  GLbitfield clear_bits = GL_STENCIL_BUFFER_BIT;
  if (s.clear) {
    glClearColor(s.clear->r, s.clear->g, s.clear->b, s.clear->a);
    clear_bits |= GL_COLOR_BUFFER_BIT;
  }
  glClear(clear_bits);
  ++stats_.passes;
  if (s.indices.empty()) return;

  s.Upload();
  glEnable(GL_BLEND);
  for (const Batch& batch : s.batches) {
    if (batch.index_count == 0) continue;
    s.Apply(batch);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.first_index) *
                                           sizeof(std::uint32_t)));
    ++stats_.draw_calls;
  }
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  stats_.vertices += static_cast<int>(s.vertices.size());
  stats_.triangles += static_cast<int>(s.indices.size() / 3);
}

Image Renderer::ReadScreen(glm::ivec2 size) const {
  Image image;
  image.size = size;
  image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  ReadFramebuffer(0, size, image.rgba);
  return image;
}

}  // namespace engine
