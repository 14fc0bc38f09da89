// Shaping a line with HarfBuzz, one run per script, so that a Latin name inside Russian
// or Japanese text is kerned by the Latin rules.
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <vector>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/font_face.h"

namespace engine {
namespace {

struct ScriptRun {
  std::int32_t start = 0;
  std::int32_t length = 0;
  UScriptCode script = USCRIPT_COMMON;
};

bool IsNeutral(UScriptCode script) {
  return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN;
}

// Spaces, digits and marks join the run they stand in; a text of only those is one run.
std::vector<ScriptRun> SplitByScript(std::string_view utf8) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  std::vector<ScriptRun> runs{ScriptRun{}};
  for (std::int32_t at = 0; at < length;) {
    std::int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode script = c < 0 ? USCRIPT_COMMON : uscript_getScript(c, &status);
    ScriptRun& run = runs.back();
    if (IsNeutral(script) || script == run.script) continue;
    if (IsNeutral(run.script)) {
      run.script = script;
    } else {
      runs.back().length = start - run.start;
      runs.push_back(ScriptRun{start, 0, script});
    }
  }
  runs.back().length = length - runs.back().start;
  return runs;
}

void AppendRun(const Font::Impl& impl, std::string_view utf8, const ScriptRun& run,
               std::vector<ShapedGlyph>& out) {
  hb_buffer_t* buffer = impl.buffer.get();
  hb_buffer_clear_contents(buffer);
  // The whole line goes in as context; clusters are then byte offsets into it.
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()),
                     static_cast<unsigned>(run.start), run.length);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(run.script), -1));
  if (!impl.language.empty()) {
    hb_buffer_set_language(buffer, hb_language_from_string(impl.language.c_str(), -1));
  }
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(impl.shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  for (unsigned i = 0; i < count; ++i) {
    out.push_back(ShapedGlyph{
        .glyph = infos[i].codepoint,
        .cluster = infos[i].cluster,
        .advance = positions[i].x_advance * impl.emPerUnit,
        .offsetX = positions[i].x_offset * impl.emPerUnit,
        .offsetY = positions[i].y_offset * impl.emPerUnit,
    });
  }
}

}  // namespace

std::vector<ShapedGlyph> Font::Shape(std::string_view utf8) const {
  std::vector<ShapedGlyph> glyphs;
  if (utf8.empty()) return glyphs;
  glyphs.reserve(utf8.size());
  for (const ScriptRun& run : SplitByScript(utf8)) AppendRun(*impl_, utf8, run, glyphs);
  return glyphs;
}

}  // namespace engine
