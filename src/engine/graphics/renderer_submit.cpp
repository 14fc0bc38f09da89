/*
 * Draws a sorted pass: it binds and clears the target, uploads the vertex, index and slot arrays
 * once, then issues one indexed draw for each batch that has indices. Before each draw, Apply sets
 * the program, uniforms, textures, blending, colour mask and stencil test afresh, so a batch
 * doesn't depend on what the one before it left behind. A pass into the window that has indices
 * also draws the requested preparations, using the same uploaded buffers. The GL context must be
 * current throughout.
 */
#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>

#include "engine/graphics/renderer_state.h"
#include "engine/platform/driver_time.h"

namespace engine {

using detail::Batch;

Renderer::State::~State() {
  // GL ignores the name 0 here, so buffers that were never created do no harm.
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteBuffers(1, &slotVbo);
  glDeleteVertexArrays(1, &vao);
  if (unlit.program) glDeleteProgram(unlit.program);
  for (const detail::ProgramSlots& slots : unlitSlots) {
    if (slots.program) glDeleteProgram(slots.program);
  }
  if (layered.program) glDeleteProgram(layered.program);
}

void Renderer::State::Upload() {
  // The index buffer binding belongs to the vertex array, so this must be bound before `ibo` is.
  // It stays bound for the draws until Submit releases it.
  glBindVertexArray(vao);
  const std::size_t vertexBytes = vertices.size() * sizeof(Vertex);
  const std::size_t indexBytes = indices.size() * sizeof(std::uint32_t);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  // Stores never shrink and at least double when they grow: with 1000 bytes held, a need of 1200
  // gives 2000 and a need of 5000 gives 5000.
  if (vertexBytes > vboBytes) vboBytes = std::max(vertexBytes, vboBytes * 2);
  // Orphaning the old store lets the driver keep drawing from it while this one fills.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  if (indexBytes > iboBytes) iboBytes = std::max(indexBytes, iboBytes * 2);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboBytes), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices.data());
  glBindBuffer(GL_ARRAY_BUFFER, slotVbo);
  if (slots.size() > slotBytes) slotBytes = std::max(slots.size(), slotBytes * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(slotBytes), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(slots.size()), slots.data());
}

void Renderer::State::Apply(const Batch& batch) {
  const Material& m = *batch.material;
  const bool isLayered = m.GetShader() == Shader::Layered;
  // One texture keeps to the plain program, and several take the slot program with the
  // fewest samplers that holds them: choosing among them costs every pixel.
  const detail::ProgramSlots* program = isLayered ? &layered : &unlit;
  int units = 1;
  if (!isLayered && batch.distinct > 1) {
    // Finds the first count that reaches the batch's highest used slot, not its number of
    // textures: one coverage texture and one coloured picture already need every slot. The search
    // relies on `kSlotCounts` rising and ending no lower than `kTextureSlots`.
    std::size_t fit = 0;
    while (detail::kSlotCounts[fit] < batch.slotsUsed) ++fit;
    program = &unlitSlots[fit];
    units = detail::kSlotCounts[fit];
  }
  const detail::ProgramSlots& p = *program;
  glUseProgram(p.program);
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(p.pixel, pixel);
  auto value = [&](Property property) { return m.Get(property); };
  glUniform4fv(p.color, 1, glm::value_ptr(value(Property::Color).vector));
  glUniform4fv(p.st1, 1, glm::value_ptr(value(Property::MainTex1).scaleOffset));
  glUniform2fv(p.offset, 1, glm::value_ptr(value(Property::Offset).vector));
  glUniform2fv(p.stretch, 1, glm::value_ptr(value(Property::Stretch).vector));
  if (units == 1) {
    // The batch's one texture, from whichever slot it took.
    const Texture* only = nullptr;
    // A lone coloured picture sits in the last slot, with slot 0 unused, so the used flags have to
    // be searched. A flat shape leaves `only` null and samples white.
    for (int slot = 0; slot < batch.slotsUsed; ++slot) {
      if (batch.used[static_cast<std::size_t>(slot)]) {
        only = batch.textures[static_cast<std::size_t>(slot)];
      }
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, only ? only->GlName() : white->GlName());
  } else {
    // A slot program reads all its samplers, and the software rasteriser builds a new
    // version of it for each new mix of their texture kinds, which takes a tenth of a
    // second: an unused slot holds a stand-in of its slot's kind.
    for (int unit = units - 1; unit >= 0; --unit) {
      const Texture* texture = batch.textures[static_cast<std::size_t>(unit)];
      // A version with fewer samplers than `kTextureSlots` never reaches the coloured slot, so all
      // its units hold one-byte textures. A null texture in a used slot is a flat shape, for which
      // white is the right picture.
      const Texture& standIn = unit == Batch::kColourSlot ? *colourWhite : *white;
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      glBindTexture(GL_TEXTURE_2D, texture ? texture->GlName() : standIn.GlName());
    }
  }
  if (isLayered) {
    const Texture* second = value(Property::MainTex2).texture;
    glUniform4fv(p.st2, 1, glm::value_ptr(value(Property::MainTex2).scaleOffset));
    glUniform4fv(p.mid, 1, glm::value_ptr(value(Property::MidColor).vector));
    glUniform4fv(p.front, 1, glm::value_ptr(value(Property::FrontColor).vector));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, second ? second->GlName() : white->GlName());
  } else {
    glUniform4fv(p.tint, 1, glm::value_ptr(value(Property::TintColor).vector));
    glUniform1f(p.reveal, value(Property::MaskOffset).vector.x);
  }
  switch (m.GetBlend()) {
    case Blend::Opaque:
      glDisable(GL_BLEND);
      break;
    case Blend::Additive:
      glEnable(GL_BLEND);
      // Adds the source times its alpha and leaves the target's alpha alone: 0.5 at alpha 0.4 over
      // 0.3 gives 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage builds up in a render texture: 0.5 over 0.5
      // gives 0.75, where the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
  // Marks drawn in a clear colour leave every pixel as it was: writing no colour at all
  // lets the software rasteriser skip shading them.
  const bool marksOnly = m.Mask() == MaskMode::Write && m.GetBlend() == Blend::Alpha &&
                         value(Property::Color).vector.a <= 0.0f;
  // Set for every batch, on or off, so that a marks-only batch doesn't silence the next one.
  glColorMask(!marksOnly, !marksOnly, !marksOnly, !marksOnly);
  switch (m.Mask()) {
    case MaskMode::None:
      glDisable(GL_STENCIL_TEST);
      break;
    case MaskMode::Write:
      glEnable(GL_STENCIL_TEST);
      // Each covered pixel is set to 1 whatever it held, so overlapping marks merge rather than
      // count.
      glStencilFunc(GL_ALWAYS, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      break;
    case MaskMode::Inside:
      glEnable(GL_STENCIL_TEST);
      // Passes only where an earlier batch of this pass left a mark, so the marks must sort before
      // what they confine.
      glStencilFunc(GL_EQUAL, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
  }
}

void Renderer::State::Submit(RenderStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, targetSize.x, targetSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the stencil mask, the colour mask and the scissor test, so all three are reset
  // before it.
  glStencilMask(0xff);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearStencil(0);
  GLbitfield clearBits = GL_STENCIL_BUFFER_BIT;
  if (clear) {
    glClearColor(clear->r, clear->g, clear->b, clear->a);
    clearBits |= GL_COLOR_BUFFER_BIT;
  }
  {
    DriverTime::Scope driver;
    glClear(clearBits);
  }
  ++stats.passes;
  // An empty pass still clears its target and counts as a pass.
  if (indices.empty()) return;

  Upload();
  for (const Batch& batch : batches) {
    if (batch.indexCount == 0) continue;
    Apply(batch);
    DriverTime::Scope driver;
    // The last argument is a byte offset into the bound index buffer: a `firstIndex` of 6 starts
    // at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) *
                                           sizeof(std::uint32_t)));
    ++stats.drawCalls;
  }
  if (framebuffer == 0) DrawPreparations();
  // The last batch may have left colour writes off or the stencil test on, and later GL work would
  // inherit that.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  stats.vertices += static_cast<int>(vertices.size());
  stats.triangles += static_cast<int>(indices.size() / 3);
}

// Goes through the same Apply as real batches, so each empty draw picks the program, blending,
// mask and texture kinds a real one would. The batches carry no index range because `draw` always
// takes the three indices at `preparingIndex`, which must already be uploaded. These draws are not
// counted in the statistics.
void Renderer::State::DrawPreparations() {
  auto draw = [&](const Batch& batch) {
    Apply(batch);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(preparingIndex) *
                                           sizeof(std::uint32_t)));
  };
  for (const Preparing& wanted : preparing) {
    Batch own{wanted.material, 0, 0};
    own.Begin(wanted.material->MainTexture(), false);
    draw(own);
    // Only unlit materials share batches, so for the others the draw above is enough.
    if (!wanted.shared || wanted.material->GetShader() != Shader::Unlit) continue;
    Batch coloured{wanted.material, 0, 0};
    coloured.Begin(colourWhite.get(), false);
    draw(coloured);
    // A filled batch uses exactly `slots` slots, so the search in Apply settles on that very
    // version.
    for (int slots : detail::kSlotCounts) draw(Batch::Filled(wanted.material, slots));
  }
  // Each request is served once, and its material pointer is not kept beyond this pass.
  preparing.clear();
}

}  // namespace engine
