#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>

#include "engine/graphics/renderer_state.h"

namespace engine {

using detail::Batch;

Renderer::State::~State() {
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteVertexArrays(1, &vao);
  if (unlit.program) glDeleteProgram(unlit.program);
  if (layered.program) glDeleteProgram(layered.program);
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
  switch (m.GetBlend()) {
    case Blend::Opaque:
      glDisable(GL_BLEND);
      break;
    case Blend::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::Alpha:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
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

void Renderer::State::Submit(RenderStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, target_size.x, target_size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xff);
  glClearStencil(0);
  GLbitfield clear_bits = GL_STENCIL_BUFFER_BIT;
  if (clear) {
    glClearColor(clear->r, clear->g, clear->b, clear->a);
    clear_bits |= GL_COLOR_BUFFER_BIT;
  }
  glClear(clear_bits);
  ++stats.passes;
  if (indices.empty()) return;

  Upload();
  for (const Batch& batch : batches) {
    if (batch.index_count == 0) continue;
    Apply(batch);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.first_index) *
                                           sizeof(std::uint32_t)));
    ++stats.draw_calls;
  }
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  stats.vertices += static_cast<int>(vertices.size());
  stats.triangles += static_cast<int>(indices.size() / 3);
}

}  // namespace engine
