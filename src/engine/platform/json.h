// A small JSON reader: the game's data files (settings, pieces, levels) and server
// replies are read through it. Comments are allowed. Every value remembers where it
// came from, so that an error can name the file and the field.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Json() = default;
  // Parses text; `source` names it in errors ("assets/levels/Spinny.json").
  static Json Parse(std::string_view text, std::string source);
  static Json ParseFile(const std::string& path);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsObject() const { return kind_ == Kind::Object; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  // Where this value sits: "file.json: pieces[2].flip".
  std::string Where() const;

  // Typed reads; a value of the wrong kind throws a JsonError that names it.
  double Number() const;
  int Int() const;
  bool Bool() const;
  const std::string& String() const;
  const std::vector<Json>& Array() const;

  bool Has(std::string_view key) const;
  // A member; a missing one throws, naming the field.
  const Json& operator[](std::string_view key) const;
  const Json& At(std::size_t index) const;
  std::size_t Size() const;
  // Members in file order.
  const std::vector<std::pair<std::string, Json>>& Members() const;

  // Optional members with defaults.
  double Number(std::string_view key, double fallback) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key, std::string fallback) const;

  // Error with this value's place in front.
  [[noreturn]] void Fail(std::string_view message) const;

  // Builders, for writing replies and test data.
  static Json MakeNumber(double value);
  static Json MakeString(std::string value);
  static Json MakeBool(bool value);
  static Json MakeArray(std::vector<Json> items);
  static Json MakeObject(std::vector<std::pair<std::string, Json>> members);
  std::string Dump() const;

 private:
  friend struct JsonBuilder;
  Kind kind_ = Kind::Null;
  double number_ = 0;
  bool bool_ = false;
  std::string string_;
  std::vector<Json> array_;
  std::vector<std::pair<std::string, Json>> members_;
  std::shared_ptr<const std::string> source_;
  std::string path_;
};

}  // namespace engine
