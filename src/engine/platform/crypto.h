// The few cryptographic tools the game needs: DES in CBC mode for its stored values,
// MD5 digests, Base64 text and a random source fit for keys and IVs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kDesBlockBytes = 8;
inline constexpr std::size_t kDesKeyBytes = 8;

// DES-CBC over whole blocks; none when the key or IV is not 8 bytes or the data is
// not a whole number of blocks. Parity bits of the key are ignored.
std::optional<Bytes> DesCbcEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain);
std::optional<Bytes> DesCbcDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher);

// The 16-byte MD5 digest, and the same as 32 lowercase hexadecimal digits.
Bytes Md5(std::span<const std::uint8_t> data);
std::string Md5Hex(std::string_view text);

// Base64 with the standard alphabet, "=" fill and no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> data);
// None for text that is not Base64 (a wrong character, fill or length).
std::optional<Bytes> Base64Decode(std::string_view text);

// Bytes from the operating system's cryptographic random source.
Bytes RandomBytes(std::size_t count);

}  // namespace engine::crypto
