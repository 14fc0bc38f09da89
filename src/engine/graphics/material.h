// How a batch of triangles is coloured: a shader, its named colour, texture, float
// and vector properties, how it blends, how it takes part in the corridor mask, and
// its render queue. Renderers share a material; a copy is a material of its own.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/graphics/color.h"

namespace engine {

class Texture;

enum class Shader {
  // _MainTex1 (white when unset) x vertex colour x _Color x _TintColor; its uvs are
  // stretched by _Stretch and moved by _Offset; _MaskOffset (0..1, default 1) hides
  // the part beyond that share of the uv's x, so a trail can be revealed along its length.
  Unlit,
  // A flat _Color under two layers of art: _MainTex2 tinted _MidColor, then _MainTex1
  // tinted _FrontColor, each with its own texture offset (the parallax backdrop);
  // _MainTex1's uvs are stretched and moved as Unlit's are.
  Layered,
};

// Opaque skips blending, which the software driver charges for on every pixel; use it
// for full-screen layers that cover everything under them (their edges go unfeathered).
enum class Blend { Alpha, Additive, Opaque };

// The corridor mask: Write marks the covered pixels (and draws as usual), Inside draws
// only on marked pixels. Marks last until the pass ends.
enum class MaskMode { None, Write, Inside };

// Every property the shaders read. Names outside this list are ignored with a warning.
enum class Property {
  MainTex1,
  MainTex2,
  Color,
  MidColor,
  FrontColor,
  TintColor,
  Offset,
  Stretch,
  MaskOffset,
  Count
};
// "_MainTex1", "_Color", ...; none for an unknown name.
bool PropertyFromName(std::string_view name, Property& out);

class Material {
 public:
  static constexpr int kDefaultQueue = -1;  // the shader's own order
  static constexpr int kShaderQueue = 3000;

  explicit Material(Shader shader = Shader::Unlit);
  Material(const Material& other);
  Material& operator=(const Material& other);

  Shader GetShader() const { return shader_; }
  void SetShader(Shader shader) { shader_ = shader; }

  void SetColor(std::string_view name, const Color& color);
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, const Texture* texture);
  const Texture* GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, glm::vec2 offset);
  glm::vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, glm::vec2 scale);
  glm::vec2 GetTextureScale(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetVector(std::string_view name, glm::vec4 value);
  glm::vec4 GetVector(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  // The main colour and texture ("_Color", "_MainTex1").
  Color MainColor() const { return Get(Property::Color).vector; }
  void SetMainColor(const Color& color) { Set(Property::Color).vector = color; }
  const Texture* MainTexture() const { return Get(Property::MainTex1).texture; }
  void SetMainTexture(const Texture* texture) { Set(Property::MainTex1).texture = texture; }

  // -1 hands the order back to the shader's default.
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  int RenderQueue() const { return renderQueue_ < 0 ? kShaderQueue : renderQueue_; }

  Blend GetBlend() const { return blend_; }
  void SetBlend(Blend blend) { blend_ = blend; }
  MaskMode Mask() const { return mask_; }
  void SetMask(MaskMode mask) { mask_ = mask; }

  // Unique per material and per copy; breaks ties when batches are sorted.
  std::uint64_t Id() const { return id_; }

  struct Value {
    glm::vec4 vector{0.0f};  // colours, vectors and floats (in x)
    const Texture* texture = nullptr;
    glm::vec4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
  };
  const Value& Get(Property property) const { return values_[static_cast<int>(property)]; }
  Value& Set(Property property) { return values_[static_cast<int>(property)]; }

 private:
  Value* Find(std::string_view name);
  const Value* Find(std::string_view name) const;

  Shader shader_;
  std::array<Value, static_cast<int>(Property::Count)> values_;
  int renderQueue_ = kDefaultQueue;
  Blend blend_ = Blend::Alpha;
  MaskMode mask_ = MaskMode::None;
  std::uint64_t id_;
};

}  // namespace engine
