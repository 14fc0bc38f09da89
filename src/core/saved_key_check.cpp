#include "core/saved_key_check.h"

#include <optional>

#include "core/encryptor.h"
#include "core/pref_codec.h"
#include "engine/platform/crypto.h"

namespace {

constexpr std::size_t kIVBytes = 8;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
// Bytes deciphered under a wrong key are noise, and noise passes for printable text
// with odds of about 0.37 a byte. A value is taken as read only where noise would pass
// less than about once in a million: a number or truth value, which noise almost never
// spells; three or more bytes of zero fill after the text, at 1 in 16 million; or two
// blocks or more, all printable.
constexpr std::size_t kTellingFillBytes = 3;
constexpr std::size_t kTellingLength = 16;

bool IsPrintable(std::string_view text) {
  if (text.find(kReplacementCharacter) != std::string_view::npos) return false;  // bad UTF-8
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// Whether a deciphered value, zero fill included, is a stored value's text.
bool ReadsAsStoredText(std::string_view deciphered) {
  std::size_t end = deciphered.find_last_not_of('\0');
  if (end == std::string_view::npos) return false;  // all fill: no value
  std::string_view text = deciphered.substr(0, end + 1);
  std::size_t fill = deciphered.size() - text.size();
  if (!IsPrintable(text)) return false;
  return pref_text::ParseBool(text) || pref_text::ParseDouble(text) || fill >= kTellingFillBytes ||
         deciphered.size() >= kTellingLength;
}

}  // namespace

SavedKeyCheck CheckSavedValues(const std::map<std::string, std::string, std::less<>>& entries,
                               std::string_view key) {
  SavedKeyCheck check;
  for (const auto& [name, entry] : entries) {
    std::optional<Encryptor::Bytes> bytes = engine::crypto::Base64Decode(entry);
    if (!bytes || bytes->size() <= kIVBytes || (bytes->size() - kIVBytes) % kIVBytes != 0) {
      continue;  // not in the enciphered form
    }
    ++check.enciphered;
    std::optional<std::string> text = Encryptor::DecryptFromBytes(*bytes, key);
    if (text && ReadsAsStoredText(*text)) ++check.readable;
  }
  return check;
}
