// The compiled shader programs behind Shader::Unlit and Shader::Layered, with the
// places of their inputs. Private to the renderer; needs a current context.
#pragma once

#include <array>
#include <string>

namespace engine::detail {

struct ProgramSlots {
  unsigned program = 0;
  int viewProjection = -1, pixel = -1;
  int tex1 = -1, tex2 = -1, st1 = -1, st2 = -1;
  int color = -1, mid = -1, front = -1, tint = -1;
  int offset = -1, stretch = -1, reveal = -1;
};

// Attribute places shared by both programs, matching Vertex.
// kSlot comes from a stream of its own: which of a batch's textures a vertex reads.
enum Attribute { kPosition = 0, kUv = 1, kColor = 2, kExtrude = 3, kSlot = 4 };

// Textures one unlit batch may draw from at once, each on its own unit.
inline constexpr int kTextureSlots = 8;
// The sampler counts of the slot programs: a batch takes the smallest that fits it.
inline constexpr std::array<int, 3> kSlotCounts = {2, 4, kTextureSlots};

// False and a reason when the driver rejects a program.
bool BuildUnlit(ProgramSlots& out, std::string& error);
// Unlit, choosing among `count` textures by each vertex's slot, so neighbours that
// differ only in their picture share one draw call.
bool BuildUnlitSlots(int count, ProgramSlots& out, std::string& error);
bool BuildLayered(ProgramSlots& out, std::string& error);

}  // namespace engine::detail
