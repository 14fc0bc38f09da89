/*
 * Turns animation curves into text and back. Decoding cuts the whole text at "#" into one piece
 * per curve, then each piece at "," into fields, which are read as a key count, the keys and the
 * wrap modes. Encoding writes the same layout, so the order of fields has to stay the same in both
 * directions. The labels must be in place before the text is set, because they decide how many
 * curves there are and name them in error lines.
 */
#include "content/d_animation_curve.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <type_traits>

#include <fmt/format.h>

#include "engine/scene/log.h"

namespace {

constexpr int kNumbersPerKey = 4;

// The pieces are views into `text`, so they last only as long as its characters do. There is
// always at least one piece: "" gives one empty piece, and "a,,b" gives three with an empty middle
// one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Whole-field readers in the invariant form ("." decimal point, optional leading "-").
template <typename T>
std::optional<T> ReadNumber(std::string_view field) {
  T value{};
  const char* end = field.data() + field.size();
  auto [stop, error] = std::from_chars(field.data(), end, value);
  // The number must fill the field: "1.5x" stops early and is refused, as are a leading blank or
  // "+" and a value too large for T.
  if (error != std::errc() || stop != end || field.empty()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also accepts "inf" and "nan", which must not get into a key.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::optional<engine::WrapMode> ReadWrapMode(std::string_view field) {
  std::optional<int> value = ReadNumber<int>(field);
  if (!value) return std::nullopt;
  // The accepted numbers have gaps, so a plain range check would let 3 or 5 through the cast.
  switch (*value) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 8:
      return static_cast<engine::WrapMode>(*value);
    default:
      return std::nullopt;
  }
}

// Reads all the keys or none: one bad number discards those already read. `fields` must not be
// empty, which Split guarantees. With "1,0,0,1,1,2,2" there are 7 fields, room for (7 - 1) / 4 = 1
// key, so a count of 2 is refused.
std::optional<std::vector<engine::Keyframe>> ReadKeys(const std::vector<std::string_view>& fields) {
  std::optional<int> count = ReadNumber<int>(fields[0]);
  // Checked against the fields there are before anything is made for the keys.
  if (!count || *count < 0 || *count > static_cast<int>((fields.size() - 1) / kNumbersPerKey))
    return std::nullopt;
  std::vector<engine::Keyframe> keys;
  keys.reserve(static_cast<size_t>(*count));
  for (size_t k = 0; k < static_cast<size_t>(*count); ++k) {
    float numbers[kNumbersPerKey];
    for (size_t j = 0; j < kNumbersPerKey; ++j) {
      // Field 0 is the count, so key k starts at field 1 + 4k: key 1 takes fields 5 to 8.
      std::optional<float> number = ReadNumber<float>(fields[1 + kNumbersPerKey * k + j]);
      if (!number) return std::nullopt;
      numbers[j] = *number;
    }
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  return keys;
}

// Seven significant digits without trailing zeros, and "." as the decimal point whatever the
// locale: 0.5 gives "0.5".
std::string WriteNumber(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

engine::AnimationCurve DAnimationCurve::Decode(std::string_view text, std::string_view context) {
  engine::AnimationCurve curve;
  // An empty piece is a valid curve without keys, so it logs nothing.
  if (text.empty()) return curve;
  std::vector<std::string_view> fields = Split(text, encodingSplitChar);
  std::optional<std::vector<engine::Keyframe>> keys = ReadKeys(fields);
  if (!keys) {
    engine::LogError("Curve text of {} is not well formed, so it has no keys: \"{}\"", context,
                     text);
    return curve;
  }
  // Taken before the keys are moved out, since their size can't be relied on afterwards. One key
  // puts the first wrap mode at field 5.
  const size_t wrapAt = kNumbersPerKey * keys->size() + 1;
  curve.SetKeys(std::move(*keys));
  // Text that ends after its keys is well formed and keeps the default wrap modes.
  if (fields.size() <= wrapAt) return curve;
  std::optional<engine::WrapMode> pre = ReadWrapMode(fields[wrapAt]);
  std::optional<engine::WrapMode> post =
      fields.size() > wrapAt + 1 ? ReadWrapMode(fields[wrapAt + 1]) : std::nullopt;
  // The modes are set as a pair: if one is missing or unreadable, neither is applied. Fields after
  // the second are not looked at.
  if (!pre || !post) {
    engine::LogError("Curve text of {} has unreadable wrap modes, so it keeps the defaults: \"{}\"",
                     context, text);
    return curve;
  }
  curve.SetPreWrapMode(*pre);
  curve.SetPostWrapMode(*post);
  return curve;
}

std::string DAnimationCurve::Encode(const engine::AnimationCurve& curve) {
  std::string text = std::to_string(curve.Keys().size());
  for (const engine::Keyframe& key : curve.Keys()) {
    // The same order in which ReadKeys fills a Keyframe.
    for (float number : {key.time, key.value, key.inTangent, key.outTangent}) {
      text += encodingSplitChar;
      text += WriteNumber(number);
    }
  }
  text += fmt::format("{}{}{}{}", encodingSplitChar, static_cast<int>(curve.PreWrapMode()),
                      encodingSplitChar, static_cast<int>(curve.PostWrapMode()));
  return text;
}

void DAnimationCurve::SetData(std::string_view text) {
  std::vector<std::string_view> pieces = Split(text, curveSplitChar);
  // Replaces every curve, so a shorter new text leaves nothing of the old one. With three labels
  // and two pieces, the third curve has no keys.
  curves.assign(labels.size(), engine::AnimationCurve{});
  for (size_t i = 0; i < labels.size() && i < pieces.size(); ++i)
    curves[i] = Decode(pieces[i], fmt::format("{} {}", id, labels[i]));
}

std::string DAnimationCurve::data() const {
  std::string text;
  for (size_t i = 0; i < curves.size(); ++i) {
    // The separator goes between curves only; a trailing one would read back as an extra, empty
    // piece.
    if (i > 0) text += curveSplitChar;
    text += Encode(curves[i]);
  }
  return text;
}

// With duplicate labels the first one wins. The pointer leads into `curves`, so it must not be
// kept across a SetData call. Both lengths are checked because `curves` may be shorter than
// `labels` until the text is set.
const engine::AnimationCurve* DAnimationCurve::GetCurve(std::string_view label) const {
  for (size_t i = 0; i < labels.size() && i < curves.size(); ++i)
    if (labels[i] == label) return &curves[i];
  engine::LogError("Curve {} could not be found inside {}", label, id);
  return nullptr;
}
