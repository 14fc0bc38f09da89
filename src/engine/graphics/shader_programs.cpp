/*
 * Builds GLSL ES 3.00 sources from string pieces, compiles and links them, and records uniform
 * locations in a ProgramSlots. Each vertex body follows the shared head, which must come first
 * because it holds the #version line. Link does the GL work for every program and leaves the new
 * one current; BuildUnlitSlots relies on that to give its samplers their texture units. On failure
 * the half-made GL objects are deleted and `out` is left untouched.
 */
#include "engine/graphics/shader_programs.h"

#include <GLES3/gl3.h>

#include <string>
#include <vector>

namespace engine::detail {
namespace {

// Fringe vertices move `extrude` pixels outward, whatever the zoom.
constexpr const char* kVertexHead = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_extrude;
uniform mat4 u_view_projection;
uniform float u_pixel;
out vec4 v_color;
)";

// Stretch and offset apply before u_st1: a u of 0.5 with stretch 2 and offset 0.25 gives 1.25,
// which u_st1.x then scales and u_st1.z shifts. v_along keeps the raw u, so scrolling the texture
// doesn't move the reveal edge.
constexpr const char* kUnlitVertex = R"(
uniform vec4 u_st1;
uniform vec2 u_offset;
uniform vec2 u_stretch;
out vec2 v_uv;
out float v_along;
void main() {
  gl_Position = u_view_projection * vec4(a_position + a_extrude * u_pixel, 0.0, 1.0);
  v_uv = (a_uv * u_stretch + u_offset) * u_st1.xy + u_st1.zw;
  v_along = a_uv.x;
  v_color = a_color;
}
)";

// The reveal fades alpha over a strip 0.05 wide: at u_reveal 0.5, pixels up to v_along 0.475 are
// whole and those from 0.525 are gone. The factor 1.05 carries the strip past the end, so near
// u_reveal 1 even v_along 1 gets (1.05 - 1) * 20 = 1, and skipping the test there causes no jump.
constexpr const char* kUnlitFragment = R"(#version 300 es
precision highp float;
in vec4 v_color;
in vec2 v_uv;
in float v_along;
uniform sampler2D u_tex1;
uniform vec4 u_color;
uniform vec4 u_tint;
uniform float u_reveal;
out vec4 frag;
void main() {
  vec4 c = texture(u_tex1, v_uv) * v_color * u_color * u_tint;
  if (u_reveal < 1.0) c.a *= clamp((u_reveal * 1.05 - v_along) * 20.0, 0.0, 1.0);
  frag = c;
}
)";

// The unlit shader again, with the texture picked by a flat slot. The tree of ifs
// stands in for indexing an array of samplers, which ES 3.0 allows only by constants.
// The software rasteriser runs every branch of it for every pixel, so each program
// has only as many samplers as its batches need (see SlotsFragment).
constexpr const char* kSlotsVertex = R"(
layout(location = 4) in float a_slot;
uniform vec4 u_st1;
uniform vec2 u_offset;
uniform vec2 u_stretch;
out vec2 v_uv;
out float v_along;
flat out int v_slot;
void main() {
  gl_Position = u_view_projection * vec4(a_position + a_extrude * u_pixel, 0.0, 1.0);
  v_uv = (a_uv * u_stretch + u_offset) * u_st1.xy + u_st1.zw;
  v_along = a_uv.x;
  v_color = a_color;
  v_slot = int(a_slot + 0.5);
}
)";

// Stops before the samplers, whose number varies. SlotsFragment adds them and Pick, which must be
// defined before kSlotsFragmentMain calls it.
constexpr const char* kSlotsFragmentHead = R"(#version 300 es
precision highp float;
in vec4 v_color;
in vec2 v_uv;
in float v_along;
flat in int v_slot;
uniform vec4 u_color;
uniform vec4 u_tint;
uniform float u_reveal;
out vec4 frag;
)";

constexpr const char* kSlotsFragmentMain = R"(
void main() {
  vec4 c = Pick(v_uv) * v_color * u_color * u_tint;
  if (u_reveal < 1.0) c.a *= clamp((u_reveal * 1.05 - v_along) * 20.0, 0.0, 1.0);
  frag = c;
}
)";

// Reads slot `first` to `first + count - 1`, halving the range at each if.
std::string PickTree(int first, int count) {
  if (count == 1) return "return texture(u_t" + std::to_string(first) + ", uv);";
  // For slots 0 to 3 this tests v_slot < 2, then < 1 in the lower half and < 3 in the upper. Each
  // branch returns, so no else is needed. The count must be at least 1, as 0 would halve to 0
  // without end.
  const int half = count / 2;
  return "if (v_slot < " + std::to_string(first + half) + ") { " + PickTree(first, half) + " } " +
         PickTree(first + half, count - half);
}

std::string SlotsFragment(int count) {
  std::string source = kSlotsFragmentHead;
  for (int unit = 0; unit < count; ++unit) {
    source += "uniform sampler2D u_t" + std::to_string(unit) + ";\n";
  }
  source += "vec4 Pick(vec2 uv) {\n  " + PickTree(0, count) + "\n}\n";
  return source + kSlotsFragmentMain;
}

constexpr const char* kLayeredVertex = R"(
uniform vec4 u_st1;
uniform vec4 u_st2;
uniform vec2 u_offset;
uniform vec2 u_stretch;
out vec2 v_uv1;
out vec2 v_uv2;
void main() {
  gl_Position = u_view_projection * vec4(a_position + a_extrude * u_pixel, 0.0, 1.0);
  v_uv1 = (a_uv * u_stretch + u_offset) * u_st1.xy + u_st1.zw;
  v_uv2 = a_uv * u_st2.xy + u_st2.zw;
  v_color = a_color;
}
)";

// Only the textures' alpha is read: it blends u_mid over u_color, then u_front over both. The
// output's alpha comes from u_color.a and v_color.a alone, so the layers never make the shape more
// opaque.
constexpr const char* kLayeredFragment = R"(#version 300 es
precision highp float;
in vec4 v_color;
in vec2 v_uv1;
in vec2 v_uv2;
uniform sampler2D u_tex1;
uniform sampler2D u_tex2;
uniform vec4 u_color;
uniform vec4 u_mid;
uniform vec4 u_front;
out vec4 frag;
void main() {
  vec3 c = u_color.rgb;
  c = mix(c, u_mid.rgb, texture(u_tex2, v_uv2).a * u_mid.a);
  c = mix(c, u_front.rgb, texture(u_tex1, v_uv1).a * u_front.a);
  frag = vec4(c, u_color.a) * v_color;
}
)";

// Returns 0 on failure, a name GL never gives to a shader. A log longer than the buffer is cut
// short.
unsigned Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(1024);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("Shader does not compile: ") + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool Link(const std::string& vertex, const std::string& fragment, ProgramSlots& out,
          std::string& error) {
  const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, error);
  // Compiled only once the vertex stage succeeds, so `error` keeps the first message.
  const unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Detached as well as deleted, so that the driver frees their compiled forms now
  // rather than with the program.
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "Shader program does not link";
    glDeleteProgram(program);
    return false;
  }
  out.program = program;
  auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
  // A uniform the program lacks yields -1, and GL ignores writes to -1, so one list serves all the
  // programs.
  out.viewProjection = at("u_view_projection");
  out.pixel = at("u_pixel");
  out.tex1 = at("u_tex1");
  out.tex2 = at("u_tex2");
  out.st1 = at("u_st1");
  out.st2 = at("u_st2");
  out.color = at("u_color");
  out.mid = at("u_mid");
  out.front = at("u_front");
  out.tint = at("u_tint");
  out.offset = at("u_offset");
  out.stretch = at("u_stretch");
  out.reveal = at("u_reveal");
  // glUniform1i writes to the program in use, so this must precede the sampler units.
  glUseProgram(program);
  glUniform1i(out.tex1, 0);
  glUniform1i(out.tex2, 1);
  return true;
}

}  // namespace

bool BuildUnlit(ProgramSlots& out, std::string& error) {
  return Link(std::string(kVertexHead) + kUnlitVertex, kUnlitFragment, out, error);
}

bool BuildUnlitSlots(int count, ProgramSlots& out, std::string& error) {
  if (!Link(std::string(kVertexHead) + kSlotsVertex, SlotsFragment(count), out, error)) {
    return false;
  }
  for (int unit = 0; unit < count; ++unit) {
    const std::string name = "u_t" + std::to_string(unit);
    glUniform1i(glGetUniformLocation(out.program, name.c_str()), unit);
  }
  return true;
}

bool BuildLayered(ProgramSlots& out, std::string& error) {
  return Link(std::string(kVertexHead) + kLayeredVertex, kLayeredFragment, out, error);
}

}  // namespace engine::detail
