/*
 * Encrypts text with DES in CBC mode and reverses it, as raw bytes or as Base64 text. The output
 * is the IV followed by the cipher blocks. The IV also selects which part of a long key is used
 * and which cipher bytes are altered, so decryption must split it off before anything else.
 * Failures are logged and come back as an empty optional.
 */
#include "core/encryptor.h"

#include <algorithm>
#include <span>

#include "engine/platform/crypto.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace {

constexpr std::size_t kIVBytes = 8;
constexpr int kByteRange = 256;

struct EncryptorState {
  std::string defaultKey;
  std::function<Encryptor::Bytes()> ivSource;
};

EncryptorState& State() { return engine::Services().Get<EncryptorState>(); }

// A replacement source must supply 8 bytes as well: CalcKey and SwapBytes index the first two, and
// decryption cuts the IV off at that fixed length.
Encryptor::Bytes FreshIV() {
  auto& source = State().ivSource;
  return source ? source() : engine::crypto::RandomBytes(kIVBytes);
}

// Invalid UTF-8 becomes U+FFFD, as the stored form's reader always did.
std::string ReplaceInvalidUtf8(std::span<const std::uint8_t> bytes) {
  static constexpr const char* kReplacement = "\xEF\xBF\xBD";
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::uint8_t lead = bytes[i];
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // The length is checked against the end first, so the loop below never reads past the input.
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) valid = (bytes[i + k] >> 6) == 0x2;
    if (valid && length > 1) {
      // The mask keeps the lead byte's payload bits. For E2 82 AC it is 0x7F >> 3 = 0x0F, and the
      // three parts join to 0x20AC.
      std::uint32_t code = lead & (0x7F >> length);
      for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (bytes[i + k] & 0x3F);
      static constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
      // Rejects codes written longer than needed, such as C0 80 for 0, along with surrogates and
      // values beyond the Unicode range.
      valid = code >= kShortest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    }
    if (!valid) {
      out += kReplacement;
      // Only one byte is skipped, so the bytes after it are judged afresh: E2 82 41 becomes two
      // replacement characters and then "A".
      ++i;
      continue;
    }
    out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
    i += length;
  }
  return out;
}

}  // namespace

void Encryptor::SetDefaultKey(std::string defaultKey) {
  State().defaultKey = std::move(defaultKey);
}

const std::string& Encryptor::DefaultKey() { return State().defaultKey; }

void Encryptor::SetIVSourceForTests(std::function<Bytes()> source) {
  State().ivSource = std::move(source);
}

std::optional<Encryptor::Bytes> Encryptor::CalcKey(std::string_view key, const Bytes& byteIV) {
  // A key that is too short is ignored entirely, not padded.
  std::string_view k = key.size() < keyLength ? std::string_view(DefaultKey()) : key;
  if (k.size() < keyLength) return std::nullopt;  // no default key was set
  // Key texts are ASCII, where characters and UTF-8 bytes count alike; any other key
  // could not give 8 key bytes for every window.
  if (std::any_of(k.begin(), k.end(),
                  [](char c) { return static_cast<unsigned char>(c) > 0x7F; })) {
    return std::nullopt;
  }
  // A longer key is used through a window placed by the first IV byte. With 12 characters and a
  // byte of 7, the offset is 7 % 5 = 2, so characters 2 to 9 form the key.
  std::size_t offset = k.size() == keyLength ? 0 : byteIV[0] % (k.size() - keyLength + 1);
  Bytes bytes(k.begin() + static_cast<std::ptrdiff_t>(offset),
              k.begin() + static_cast<std::ptrdiff_t>(offset + keyLength));
  return bytes;
}

void Encryptor::SwapBytes(Bytes& encrypted, const Bytes& byteIV) {
  // If the second IV byte is 11, positions 3, 11, 19 and so on change. Each value is negated
  // modulo 256, so 1 becomes 255 and 0 stays 0; doing it twice restores the data, which is why
  // both directions share this method.
  for (std::size_t i = byteIV[1] % keyLength; i < encrypted.size(); i += keyLength) {
    encrypted[i] = static_cast<std::uint8_t>((kByteRange - encrypted[i]) % kByteRange);
  }
}

std::optional<Encryptor::Bytes> Encryptor::EncryptToBytes(std::string_view plainText,
                                                          std::string_view key) {
  Bytes iv = FreshIV();
  std::optional<Bytes> keyBytes = CalcKey(key, iv);
  if (!keyBytes) {
    engine::LogInfo("Encryption error: no key of {} ASCII bytes (is the default key set?)",
                    keyLength);
    return std::nullopt;
  }
  Bytes plain(plainText.begin(), plainText.end());
  // Zero bytes fill the last block: 13 bytes become 16, while 16 stay 16. The original length is
  // not stored.
  plain.resize((plain.size() + keyLength - 1) / keyLength * keyLength, 0);
  std::optional<Bytes> cipher = engine::crypto::DesCbcEncrypt(*keyBytes, iv, plain);
  if (!cipher) {
    engine::LogInfo("Encryption error: the cipher refused its input");
    return std::nullopt;
  }
  SwapBytes(*cipher, iv);
  // The IV goes in front only after the swap, whose positions count from the first cipher byte.
  iv.insert(iv.end(), cipher->begin(), cipher->end());
  return iv;
}

std::optional<std::string> Encryptor::EncryptToString(std::string_view plainText,
                                                      std::string_view key) {
  std::optional<Bytes> bytes = EncryptToBytes(plainText, key);
  if (!bytes) return std::nullopt;
  return engine::crypto::Base64Encode(*bytes);
}

std::optional<std::string> Encryptor::DecryptFromBytes(const Bytes& source, std::string_view key) {
  if (source.size() <= kIVBytes) {
    engine::LogInfo("Decryption error: {} bytes hold no more than the IV", source.size());
    return std::nullopt;
  }
  Bytes iv(source.begin(), source.begin() + kIVBytes);
  Bytes cipher(source.begin() + kIVBytes, source.end());
  if (cipher.size() % keyLength != 0) {
    engine::LogInfo("Decryption error: {} cipher bytes are not whole blocks", cipher.size());
    return std::nullopt;
  }
  std::optional<Bytes> keyBytes = CalcKey(key, iv);
  if (!keyBytes) {
    engine::LogInfo("Decryption error: no key of {} ASCII bytes (is the default key set?)",
                    keyLength);
    return std::nullopt;
  }
  // Undoes the swap before the cipher runs, the reverse of the order used in encryption.
  SwapBytes(cipher, iv);
  std::optional<Bytes> plain = engine::crypto::DesCbcDecrypt(*keyBytes, iv, cipher);
  if (!plain) {
    engine::LogInfo("Decryption error: the cipher refused its input");
    return std::nullopt;
  }
  // Zero padding is still part of this text; only DecryptFromString strips it.
  return ReplaceInvalidUtf8(*plain);
}

std::optional<std::string> Encryptor::DecryptFromString(std::string_view source,
                                                        std::string_view key) {
  std::optional<Bytes> bytes = engine::crypto::Base64Decode(source);
  if (!bytes) {
    engine::LogInfo("Decryption error: the text is not Base64");
    return std::nullopt;
  }
  std::optional<std::string> text = DecryptFromBytes(*bytes, key);
  if (!text) return std::nullopt;
  // Both ends are trimmed, so text that itself begins or ends with one of these characters comes
  // back shorter. If nothing else remains, the result is an empty string, not a failure.
  auto trimmed = [](char c) { return c == '\0' || c == '\x04'; };
  std::size_t first = 0, last = text->size();
  while (first < last && trimmed((*text)[first])) ++first;
  while (last > first && trimmed((*text)[last - 1])) --last;
  return text->substr(first, last - first);
}
