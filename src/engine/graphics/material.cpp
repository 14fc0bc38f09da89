/*
 * Stores a material's properties in an array indexed by Property and reaches them by name through
 * one table. The named setters and getters go through Find, while Get and Set index the array
 * directly and skip the lookup. An unknown name never fails hard: setters log a warning and change
 * nothing, getters quietly return a default.
 */
#include "engine/graphics/material.h"

#include <atomic>

#include "engine/scene/log.h"

namespace engine {
namespace {

// Ties a name to its slot and starting value. Rows are searched by name, so their order is free,
// but a property without a row can't be reached by name and starts at zero.
struct PropertyRow {
  std::string_view name;
  Property property;
  glm::vec4 initial;
};

// Unset colours are white and unset stretches one, so a bare material draws as is.
constexpr PropertyRow kProperties[] = {
    {"_MainTex1", Property::MainTex1, glm::vec4(0.0f)},
    {"_MainTex2", Property::MainTex2, glm::vec4(0.0f)},
    {"_Color", Property::Color, glm::vec4(1.0f)},
    {"_MidColor", Property::MidColor, glm::vec4(1.0f)},
    {"_FrontColor", Property::FrontColor, glm::vec4(1.0f)},
    {"_TintColor", Property::TintColor, glm::vec4(1.0f)},
    {"_Offset", Property::Offset, glm::vec4(0.0f)},
    {"_Stretch", Property::Stretch, glm::vec4(1.0f)},
    {"_MaskOffset", Property::MaskOffset, glm::vec4(1.0f)},
};

// Counts up from 1; being atomic, it gives no two materials the same id even across threads.
std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

bool PropertyFromName(std::string_view name, Property& out) {
  for (const PropertyRow& row : kProperties) {
    if (row.name == name) {
      out = row.property;
      return true;
    }
  }
  return false;
}

Material::Material(Shader shader) : shader_(shader), id_(NextId()) {
  for (const PropertyRow& row : kProperties) Set(row.property).vector = row.initial;
}

// Copies everything but the id, which is drawn anew so that sorting can tell the two apart.
Material::Material(const Material& other)
    : shader_(other.shader_),
      values_(other.values_),
      renderQueue_(other.renderQueue_),
      blend_(other.blend_),
      mask_(other.mask_),
      id_(NextId()) {}

// Leaves id_ alone: the material keeps its identity and only takes on the other's look.
Material& Material::operator=(const Material& other) {
  shader_ = other.shader_;
  values_ = other.values_;
  renderQueue_ = other.renderQueue_;
  blend_ = other.blend_;
  mask_ = other.mask_;
  return *this;
}

// For the setters, hence the warning when a value is about to be dropped.
Material::Value* Material::Find(std::string_view name) {
  Property property;
  if (!PropertyFromName(name, property)) {
    LogWarning("Material has no property {}", name);
    return nullptr;
  }
  return &Set(property);
}

// For the getters and HasProperty, where asking about an unknown name is no mistake, so nothing is
// logged.
const Material::Value* Material::Find(std::string_view name) const {
  Property property;
  return PropertyFromName(name, property) ? &Get(property) : nullptr;
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }

void Material::SetColor(std::string_view name, const Color& color) {
  if (Value* value = Find(name)) value->vector = color;
}
Color Material::GetColor(std::string_view name) const {
  const Value* value = Find(name);
  // White leaves a colour unchanged when multiplied in, so an unknown name has no visible effect
  // there.
  return value ? value->vector : kWhite;
}
void Material::SetTexture(std::string_view name, const Texture* texture) {
  if (Value* value = Find(name)) value->texture = texture;
}
const Texture* Material::GetTexture(std::string_view name) const {
  const Value* value = Find(name);
  return value ? value->texture : nullptr;
}
void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
  // scaleOffset holds the scale in x and y and the offset in z and w, so setting one leaves the
  // other as it was.
  if (Value* value = Find(name)) value->scaleOffset.z = offset.x, value->scaleOffset.w = offset.y;
}
glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  const Value* value = Find(name);
  return value ? glm::vec2(value->scaleOffset.z, value->scaleOffset.w) : glm::vec2(0.0f);
}
void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
  if (Value* value = Find(name)) value->scaleOffset.x = scale.x, value->scaleOffset.y = scale.y;
}
glm::vec2 Material::GetTextureScale(std::string_view name) const {
  const Value* value = Find(name);
  return value ? glm::vec2(value->scaleOffset.x, value->scaleOffset.y) : glm::vec2(1.0f);
}
void Material::SetFloat(std::string_view name, float number) {
  // Only x changes: setting 0.25 on a fresh _MaskOffset leaves (0.25, 1, 1, 1).
  if (Value* value = Find(name)) value->vector.x = number;
}
float Material::GetFloat(std::string_view name) const {
  const Value* value = Find(name);
  return value ? value->vector.x : 0.0f;
}
void Material::SetVector(std::string_view name, glm::vec4 vector) {
  if (Value* value = Find(name)) value->vector = vector;
}
glm::vec4 Material::GetVector(std::string_view name) const {
  const Value* value = Find(name);
  return value ? value->vector : glm::vec4(0.0f);
}

}  // namespace engine
