/*
 * Draws random text by turning random bytes into character indexes, and leaves digests to the
 * engine's MD5.
 */
#include "services/server/ad_server_tools.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/crypto.h"

namespace {
constexpr std::size_t kRandomBlockBytes = 128;
constexpr int kByteValues = 256;
}  // namespace

std::string AdServerTools::RandomString(std::int32_t length, std::string_view allowedChars) {
  if (length < 0) throw std::invalid_argument("length cannot be less than zero.");
  if (allowedChars.empty()) throw std::invalid_argument("allowedChars may not be empty.");
  std::string distinct;
  for (char c : allowedChars) {
    // A repeated character is kept once; otherwise "aab" would yield "a" twice as often as "b".
    if (distinct.find(c) == std::string::npos) distinct += c;
  }
  if (distinct.size() > kMaxAllowedChars) {
    throw std::invalid_argument(
        fmt::format("allowedChars may contain no more than {} characters.", kMaxAllowedChars));
  }
  // Bytes at or above the last whole multiple of n are dropped, so no character is
  // more likely than another.
  int n = static_cast<int>(distinct.size());
  // With 62 characters 256 % 62 is 8, so usable is 248: bytes 0 to 247 give each character four
  // chances and 248 to 255 are dropped. Dropped bytes are why the loop below may need another
  // block.
  int usable = kByteValues - (kByteValues % n);
  std::string result;
  result.reserve(static_cast<std::size_t>(length));
  while (result.size() < static_cast<std::size_t>(length)) {
    for (std::uint8_t byte : engine::crypto::RandomBytes(kRandomBlockBytes)) {
      if (result.size() == static_cast<std::size_t>(length)) break;
      if (byte < usable) result += distinct[byte % n];
    }
  }
  return result;
}

std::string AdServerTools::Md5(std::string_view strToEncrypt) {
  return engine::crypto::Md5Hex(strToEncrypt);
}
