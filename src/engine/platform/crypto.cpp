/*
 * Puts nettle's DES-CBC, MD5 and Base64 and the kernel's random source behind functions on spans
 * and byte vectors. Both DES functions take the same path: check the sizes, build the key
 * schedule, copy the IV, run the cipher. Badly shaped or badly encoded input gives an empty
 * optional, while a failing random source throws. No padding is added or removed here, so callers
 * bring whole blocks.
 */
#include "engine/platform/crypto.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace engine::crypto {
namespace {

bool ShapesFit(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
               std::span<const std::uint8_t> data) {
  // Empty data passes, since 0 is a multiple of 8; 12 bytes do not.
  return key.size() == kDesKeyBytes && iv.size() == kDesBlockBytes &&
         data.size() % kDesBlockBytes == 0;
}

des_ctx MakeContext(std::span<const std::uint8_t> key) {
  des_ctx ctx;
  // The result only reports a weak key; the schedule is set up either way, and the
  // stored-value format must accept whatever key its key text yields.
  (void)des_set_key(&ctx, key.data());
  return ctx;
}

// Gives nettle's typed DES call the untyped context parameter that `cbc_encrypt` expects of its
// cipher function.
void DesEncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst,
                      const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

void DesDecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst,
                      const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

bool IsBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Nettle's decoder skips blanks and is lax about the fill; stored text must be exact.
bool IsStrictBase64(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  // At most two fill signs are taken off the end, and any other one fails the alphabet test below:
  // "QQ==" passes, "Q===" does not.
  std::size_t fill = 0;
  while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
  for (std::size_t i = 0; i + fill < text.size(); ++i) {
    if (!IsBase64Character(text[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Bytes> DesCbcEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain) {
  if (!ShapesFit(key, iv, plain)) return std::nullopt;
  des_ctx ctx = MakeContext(key);
  // The CBC call overwrites its IV with the last cipher block, so it gets a copy and the caller's
  // IV stays unchanged.
  Bytes chain(iv.begin(), iv.end());
  Bytes out(plain.size());
  // An empty vector's data pointer may be null, so empty input skips the cipher and yields an
  // empty result.
  if (!plain.empty()) {
    cbc_encrypt(&ctx, DesEncryptBlocks, DES_BLOCK_SIZE, chain.data(), plain.size(), out.data(),
                plain.data());
  }
  return out;
}

std::optional<Bytes> DesCbcDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher) {
  if (!ShapesFit(key, iv, cipher)) return std::nullopt;
  des_ctx ctx = MakeContext(key);
  Bytes chain(iv.begin(), iv.end());
  Bytes out(cipher.size());
  if (!cipher.empty()) {
    cbc_decrypt(&ctx, DesDecryptBlocks, DES_BLOCK_SIZE, chain.data(), cipher.size(), out.data(),
                cipher.data());
  }
  return out;
}

Bytes Md5(std::span<const std::uint8_t> data) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, data.size(), data.data());
  Bytes digest(MD5_DIGEST_SIZE);
  md5_digest(&ctx, digest.size(), digest.data());
  return digest;
}

std::string Md5Hex(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  Bytes digest = Md5({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  std::string hex;
  for (std::uint8_t byte : digest) {
    // The high half comes first, so 0x3F becomes "3f".
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xF];
  }
  return hex;
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
  // Every started group of 3 bytes takes 4 characters: 5 bytes give 8.
  std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  if (!data.empty()) base64_encode_raw(text.data(), data.size(), data.data());
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (!IsStrictBase64(text)) return std::nullopt;
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  // This is an upper bound, cut to the real size at the end: "QQ==" reserves 3 bytes and yields 1.
  Bytes out(BASE64_DECODE_LENGTH(text.size()));
  std::size_t written = out.size();
  if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data()) ||
      !base64_decode_final(&ctx)) {
    return std::nullopt;
  }
  out.resize(written);
  return out;
}

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  std::size_t filled = 0;
  // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
  // on from `filled`.
  while (filled < count) {
    ssize_t got = getrandom(out.data() + filled, count - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system's random source failed");
    }
    filled += static_cast<std::size_t>(got);
  }
  return out;
}

}  // namespace engine::crypto
