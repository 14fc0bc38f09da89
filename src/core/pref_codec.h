// The text form of each value type that the game stores: one invariant form on every
// device ("." as the decimal point, no group separators), whatever its language.
// GameSettings turns values into these texts before enciphering them.
#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pref_text {

std::string FormatBool(bool value);
std::string FormatInt(std::int64_t value);
// General form: at most 7 (float) or 15 (double) significant digits, trailing zeros
// dropped, exponent form such as "1E-05" for very small or large magnitudes.
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// Each accepts the form written above with blanks around it; none for anything else.
std::optional<bool> ParseBool(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "(r, g, b, a)" and the like: the four first numbers between the first "(" and the last ")".
std::optional<glm::vec4> ParseColour(std::string_view text);

}  // namespace pref_text

// How a stored value type becomes text and back. FromText gets a non-empty text;
// Zero() is what an empty stored text reads as.
template <typename T>
struct PrefCodec;

template <>
struct PrefCodec<bool> {
  static std::string ToText(bool v) { return pref_text::FormatBool(v); }
  static std::optional<bool> FromText(std::string_view t) { return pref_text::ParseBool(t); }
  static bool Zero() { return false; }
  static constexpr const char* kTypeName = "bool";
};

template <>
struct PrefCodec<std::int32_t> {
  static std::string ToText(std::int32_t v) { return pref_text::FormatInt(v); }
  static std::optional<std::int32_t> FromText(std::string_view t) {
    return pref_text::ParseInt32(t);
  }
  static std::int32_t Zero() { return 0; }
  static constexpr const char* kTypeName = "int";
};

template <>
struct PrefCodec<std::int64_t> {
  static std::string ToText(std::int64_t v) { return pref_text::FormatInt(v); }
  static std::optional<std::int64_t> FromText(std::string_view t) {
    return pref_text::ParseInt64(t);
  }
  static std::int64_t Zero() { return 0; }
  static constexpr const char* kTypeName = "long";
};

template <>
struct PrefCodec<float> {
  static std::string ToText(float v) { return pref_text::FormatFloat(v); }
  static std::optional<float> FromText(std::string_view t) { return pref_text::ParseFloat(t); }
  static float Zero() { return 0.0f; }
  static constexpr const char* kTypeName = "float";
};

template <>
struct PrefCodec<double> {
  static std::string ToText(double v) { return pref_text::FormatDouble(v); }
  static std::optional<double> FromText(std::string_view t) { return pref_text::ParseDouble(t); }
  static double Zero() { return 0.0; }
  static constexpr const char* kTypeName = "double";
};

template <>
struct PrefCodec<std::string> {
  static std::string ToText(const std::string& v) { return v; }
  static std::optional<std::string> FromText(std::string_view t) { return std::string(t); }
  static std::string Zero() { return {}; }
  static constexpr const char* kTypeName = "string";
};

// Colours are only ever read; nothing in the game stores one.
template <>
struct PrefCodec<glm::vec4> {
  static std::optional<glm::vec4> FromText(std::string_view t) { return pref_text::ParseColour(t); }
  static glm::vec4 Zero() { return glm::vec4(0.0f); }
  static constexpr const char* kTypeName = "colour";
};

// An enumeration is stored as its value's name. Its owner specialises EnumPrefNames:
//   template <> struct EnumPrefNames<MyEnum> {
//     static constexpr std::array<std::pair<MyEnum, std::string_view>, 2> kNames{...};
//   };
template <typename E>
struct EnumPrefNames;

template <typename E>
concept NamedPrefEnum = std::is_enum_v<E> && requires {
  EnumPrefNames<E>::kNames;
};

template <NamedPrefEnum E>
struct PrefCodec<E> {
  static std::string ToText(E v) {
    for (const auto& [value, name] : EnumPrefNames<E>::kNames) {
      if (value == v) return std::string(name);
    }
    return pref_text::FormatInt(static_cast<std::int64_t>(v));  // unnamed: reads back as unreadable
  }
  static std::optional<E> FromText(std::string_view t) {
    for (const auto& [value, name] : EnumPrefNames<E>::kNames) {
      if (name == t) return value;  // letter case counts
    }
    return std::nullopt;
  }
  static E Zero() { return static_cast<E>(0); }
  static constexpr const char* kTypeName = "enumeration";
};
