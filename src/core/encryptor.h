// The cipher of every stored value: DES in CBC mode under a fresh random IV, with a
// key picked from the key text by that IV and every eighth cipher byte negated. The
// IV goes in front; the text form is Base64. Changing the default key makes all data
// stored before it unreadable, so it is chosen once, as a setting, and kept.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Encryptor {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // The DES key size, the shortest key text used as given, and the negation step.
  static constexpr std::size_t keyLength = 8;

  // The key text used whenever a caller's key is shorter than keyLength (every caller
  // passes the empty text). The app sets it from its settings at start-up.
  static void SetDefaultKey(std::string defaultKey);
  static const std::string& DefaultKey();

  static std::optional<std::string> EncryptToString(std::string_view plainText,
                                                    std::string_view key = {});
  static std::optional<Bytes> EncryptToBytes(std::string_view plainText, std::string_view key = {});
  // The text with U+0000 and U+0004 trimmed from both ends.
  static std::optional<std::string> DecryptFromString(std::string_view source,
                                                      std::string_view key = {});
  // The text as deciphered, zero fill included.
  static std::optional<std::string> DecryptFromBytes(const Bytes& source,
                                                     std::string_view key = {});

  // Replaces the random IV source, so that checks can compare against fixed vectors.
  static void SetIVSourceForTests(std::function<Bytes()> source);

 private:
  static std::optional<Bytes> CalcKey(std::string_view key, const Bytes& byteIV);
  static void SwapBytes(Bytes& encrypted, const Bytes& byteIV);
};
