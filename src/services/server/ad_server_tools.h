// Small tools of the ad server client: the random request key of a tracker post and
// the text digest that the device id is made from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class AdServerTools {
 public:
  static constexpr int kMaxAllowedChars = 256;

  // `length` characters drawn evenly from the distinct characters of `allowedChars`
  // by the cryptographic random source. Throws std::invalid_argument for a negative
  // length, no characters or more than kMaxAllowedChars distinct ones.
  static std::string RandomString(std::int32_t length, std::string_view allowedChars);
  // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
  static std::string Md5(std::string_view strToEncrypt);
};
