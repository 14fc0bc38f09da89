/*
 * Converts preference values to text that doesn't depend on the locale, and back. The number
 * parsers trim blanks, then accept a text only if all of it is consumed; malformed or out-of-range
 * input gives no value, which lets the caller fall back to its default. Colours are split at
 * commas and go through the float parser part by part.
 */
#include "core/pref_codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace pref_text {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr std::size_t kColourParts = 4;

std::string_view TrimBlanks(std::string_view text) {
  // The cast matters: isspace is undefined for a negative char, which a non-ASCII byte can be.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// fmt never consults the locale unless asked, so this is the same text everywhere.
template <typename F>
std::string FormatGeneral(F value, int digits) {
  // These words must match the ones ParseGeneral compares with; fmt's own "nan" and "inf" would be
  // rejected on reading.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // 0.05f becomes "0.05" and 1234567890.0f becomes "1.234568E+09". Seven digits don't tell all
  // floats apart, so a value read back may differ slightly from the one written.
  std::string text = fmt::format("{:.{}g}", value, digits);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

// The written form only: optional "-", digits with an optional "." part, optional
// exponent. Rejects what from_chars would also take ("inf", "0x1p3", a bare ".").
bool LooksLikeDecimal(std::string_view t) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    return i - start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  std::size_t whole = digits();
  std::size_t fraction = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    fraction = digits();
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "-." doesn't.
  if (whole + fraction == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  // Anything left over, such as the "f" in "1.5f", rejects the text.
  return i == t.size();
}

template <typename F>
std::optional<F> ParseGeneral(std::string_view text) {
  text = TrimBlanks(text);
  if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<F>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
  if (!LooksLikeDecimal(text)) return std::nullopt;
  F value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for the type fails here: "1E+50" passes the shape check but gives no float.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <typename I>
std::optional<I> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  I value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12.0", where parsing stops at the point, and the error check refuses
  // "3000000000" as an int32. A leading "+" isn't accepted either.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal takes only the start of b and would read past the
  // end of a shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string FormatBool(bool value) { return value ? "True" : "False"; }
std::string FormatInt(std::int64_t value) { return fmt::format("{}", value); }
std::string FormatFloat(float value) { return FormatGeneral(value, kFloatDigits); }
std::string FormatDouble(double value) { return FormatGeneral(value, kDoubleDigits); }

std::optional<bool> ParseBool(std::string_view text) {
  text = TrimBlanks(text);
  if (EqualsIgnoringCase(text, "True")) return true;
  if (EqualsIgnoringCase(text, "False")) return false;
  return std::nullopt;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseInteger<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) { return ParseGeneral<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseGeneral<double>(text); }

std::optional<glm::vec4> ParseColour(std::string_view text) {
  std::size_t open = text.find('(');
  // Text outside the brackets is ignored, so "RGBA(1, 0.5, 0, 1)" reads the same as without its
  // prefix.
  std::size_t close = text.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  std::string_view inside = text.substr(open + 1, close - open - 1);
  glm::vec4 colour(0.0f);
  for (std::size_t part = 0; part < kColourParts; ++part) {
    std::size_t comma = inside.find(',');
    // Only the fourth part may lack a comma after it, so "(1, 0, 0)" gives no colour. In "(1, 0,
    // 0, 1, 9)" the fourth part ends at its comma and the 9 is never read.
    if (comma == std::string_view::npos && part + 1 < kColourParts) return std::nullopt;
    // With no comma, find returns npos and substr takes the whole remainder; ParseFloat trims the
    // blank left after each comma.
    std::optional<float> value = ParseFloat(inside.substr(0, comma));
    if (!value) return std::nullopt;
    colour[static_cast<glm::length_t>(part)] = *value;
    inside = comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 1);
  }
  return colour;
}

}  // namespace pref_text
