/*
 * Turns JSON text into a tree of Json values and back, and gives typed access to that tree.
 * Parsing lets nlohmann build its own tree first; JsonBuilder then copies it recursively and
 * stamps each value with the shared source name and its own path. The typed reads check the kind
 * and, on a mismatch, end in Fail, which throws a JsonError with the text of Where in front. Dump
 * goes the other way through JsonBuilder and writes neither source nor path.
 */
#include "engine/platform/json.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include <fmt/format.h>

namespace engine {

// Has friend access to Json, so it fills and reads the private fields directly and nlohmann's
// types stay out of json.h.
struct JsonBuilder {
  static Json From(const nlohmann::ordered_json& value,
                   const std::shared_ptr<const std::string>& source, const std::string& path) {
    Json out;
    out.source_ = source;
    out.path_ = path;
    switch (value.type()) {
      case nlohmann::ordered_json::value_t::null:
      case nlohmann::ordered_json::value_t::discarded:
        out.kind_ = Json::Kind::Null;
        break;
      case nlohmann::ordered_json::value_t::boolean:
        out.kind_ = Json::Kind::Bool;
        out.bool_ = value.get<bool>();
        break;
      case nlohmann::ordered_json::value_t::number_integer:
      case nlohmann::ordered_json::value_t::number_unsigned:
      case nlohmann::ordered_json::value_t::number_float:
        out.kind_ = Json::Kind::Number;
        // All numbers are held as doubles, so integers are exact only up to 2^53 in size.
        out.number_ = value.get<double>();
        break;
      case nlohmann::ordered_json::value_t::string:
        out.kind_ = Json::Kind::String;
        out.string_ = value.get<std::string>();
        break;
      case nlohmann::ordered_json::value_t::array: {
        out.kind_ = Json::Kind::Array;
        std::size_t i = 0;
        for (const auto& item : value) {
          out.array_.push_back(From(item, source, fmt::format("{}[{}]", path, i++)));
        }
        break;
      }
      case nlohmann::ordered_json::value_t::object:
        out.kind_ = Json::Kind::Object;
        for (auto it = value.begin(); it != value.end(); ++it) {
          // The root's path is empty, so its members get no leading dot: "pieces" stays "pieces",
          // its item 2 becomes "pieces[2]", and that item's "flip" becomes "pieces[2].flip".
          std::string child = path.empty() ? it.key() : path + "." + it.key();
          out.members_.emplace_back(it.key(), From(it.value(), source, child));
        }
        break;
      // JSON text has no binary values; the case keeps the switch complete.
      case nlohmann::ordered_json::value_t::binary:
        out.kind_ = Json::Kind::Null;
        break;
    }
    return out;
  }

  static nlohmann::ordered_json To(const Json& value) {
    switch (value.kind_) {
      case Json::Kind::Null:
        return nullptr;
      case Json::Kind::Bool:
        return value.bool_;
      case Json::Kind::Number:
        // Whole numbers are written as such: "bounces": 3, not 3.0.
        if (std::floor(value.number_) == value.number_ && std::abs(value.number_) < 9e15) {
          // Whole doubles below 9e15 are also below 2^53 (about 9.007e15), so this cast loses
          // nothing.
          return static_cast<std::int64_t>(value.number_);
        }
        // Fractions and very large numbers come here. So do NaN, which fails the floor test, and
        // infinity, which fails the size test; nlohmann dumps both as null.
        return value.number_;
      case Json::Kind::String:
        return value.string_;
      case Json::Kind::Array: {
        auto out = nlohmann::ordered_json::array();
        for (const auto& item : value.array_) out.push_back(To(item));
        return out;
      }
      case Json::Kind::Object: {
        auto out = nlohmann::ordered_json::object();
        for (const auto& [key, item] : value.members_) out[key] = To(item);
        return out;
      }
    }
    return nullptr;
  }
};

Json Json::Parse(std::string_view text, std::string source) {
  // One name is shared by the whole tree instead of copied into each value. It is made before the
  // try so that the catch can still use it.
  auto name = std::make_shared<const std::string>(std::move(source));
  try {
    // Members keep their file order, so that tables read as written.
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, true, /*ignore_comments=*/true);
    return JsonBuilder::From(parsed, name, "");
  } catch (const nlohmann::json::exception& error) {
    // Syntax errors leave as JsonError too, so a caller of Parse has the same type to catch as for
    // a failed typed read.
    throw JsonError(fmt::format("{}: {}", *name, error.what()));
  }
}

Json Json::ParseFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw JsonError(fmt::format("{}: cannot be read", path));
  std::stringstream text;
  text << file.rdbuf();
  // An empty file opens without trouble and fails here, since empty text is not valid JSON.
  return Parse(text.str(), path);
}

std::string Json::Where() const {
  // Only parsed values carry a source. Parsed items put into a built array or object keep their
  // old source and path, so their errors still name the file they came from.
  std::string source = source_ ? *source_ : std::string("(built)");
  return path_.empty() ? source : source + ": " + path_;
}

void Json::Fail(std::string_view message) const {
  throw JsonError(fmt::format("{}: {}", Where(), message));
}

namespace {
// The names carry their article because they complete messages such as "expected a number, found a
// list".
const char* KindName(Json::Kind kind) {
  switch (kind) {
    case Json::Kind::Null:
      return "null";
    case Json::Kind::Bool:
      return "a truth value";
    case Json::Kind::Number:
      return "a number";
    case Json::Kind::String:
      return "a text";
    case Json::Kind::Array:
      return "a list";
    case Json::Kind::Object:
      return "an object";
  }
  return "?";
}
}  // namespace

double Json::Number() const {
  if (kind_ != Kind::Number) Fail(fmt::format("expected a number, found {}", KindName(kind_)));
  return number_;
}

int Json::Int() const {
  double value = Number();
  // 3.0 passes as 3, while 3.5 fails the floor test, as does NaN. The size test keeps the cast in
  // range and is symmetric, so -2147483647 is the lowest value accepted.
  if (std::floor(value) != value || std::abs(value) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number");
  }
  return static_cast<int>(value);
}

bool Json::Bool() const {
  if (kind_ != Kind::Bool) Fail(fmt::format("expected true or false, found {}", KindName(kind_)));
  return bool_;
}

const std::string& Json::String() const {
  if (kind_ != Kind::String) Fail(fmt::format("expected a text, found {}", KindName(kind_)));
  return string_;
}

const std::vector<Json>& Json::Array() const {
  if (kind_ != Kind::Array) Fail(fmt::format("expected a list, found {}", KindName(kind_)));
  return array_;
}

const std::vector<std::pair<std::string, Json>>& Json::Members() const {
  if (kind_ != Kind::Object) Fail(fmt::format("expected an object, found {}", KindName(kind_)));
  return members_;
}

// Answers false, without throwing, for a value that is not an object; the reads with a fallback
// rely on this.
bool Json::Has(std::string_view key) const {
  if (kind_ != Kind::Object) return false;
  for (const auto& member : members_) {
    if (member.first == key) return true;
  }
  return false;
}

const Json& Json::operator[](std::string_view key) const {
  // Members throws when this is not an object. The search is linear, and the returned reference
  // points into this value, so it must not outlive it.
  for (const auto& member : Members()) {
    if (member.first == key) return member.second;
  }
  // The error gives the place of the object and then the absent key, as in: file.json: pieces[2]:
  // missing field "flip". Fail never returns, so no return statement follows.
  Fail(fmt::format("missing field \"{}\"", key));
}

const Json& Json::At(std::size_t index) const {
  const auto& items = Array();
  if (index >= items.size()) Fail(fmt::format("has no item {}", index));
  return items[index];
}

// Counts items or members; other kinds, a string included, answer 0.
std::size_t Json::Size() const {
  if (kind_ == Kind::Array) return array_.size();
  if (kind_ == Kind::Object) return members_.size();
  return 0;
}

double Json::Number(std::string_view key, double fallback) const {
  // The fallback covers an absent key only. A key that is present with the wrong kind, null
  // included, still throws. The other three reads with a fallback work the same way.
  return Has(key) ? (*this)[key].Number() : fallback;
}
int Json::Int(std::string_view key, int fallback) const {
  return Has(key) ? (*this)[key].Int() : fallback;
}
bool Json::Bool(std::string_view key, bool fallback) const {
  return Has(key) ? (*this)[key].Bool() : fallback;
}
std::string Json::String(std::string_view key, std::string fallback) const {
  return Has(key) ? (*this)[key].String() : fallback;
}

Json Json::MakeNumber(double value) {
  Json out;
  out.kind_ = Kind::Number;
  out.number_ = value;
  return out;
}
Json Json::MakeString(std::string value) {
  Json out;
  out.kind_ = Kind::String;
  out.string_ = std::move(value);
  return out;
}
Json Json::MakeBool(bool value) {
  Json out;
  out.kind_ = Kind::Bool;
  out.bool_ = value;
  return out;
}
Json Json::MakeArray(std::vector<Json> items) {
  Json out;
  out.kind_ = Kind::Array;
  out.array_ = std::move(items);
  return out;
}
// Keys need to be distinct, which is not checked here: lookups stop at the first match, while To
// assigns by key, so Dump would write the last value.
Json Json::MakeObject(std::vector<std::pair<std::string, Json>> members) {
  Json out;
  out.kind_ = Kind::Object;
  out.members_ = std::move(members);
  return out;
}

std::string Json::Dump() const { return JsonBuilder::To(*this).dump(); }

}  // namespace engine
