// The row half of DTranslation: one text per language and the conveniences over it.
#include "text/translation.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <utility>

namespace {

// GetCopy returns a reference, so its empty answer has to be an object that outlives the call.
const std::string kEmpty;

// Cuts blanks at both ends and keeps inner ones: " a b " has first 1 and last 3, giving "a b". A
// text of blanks alone becomes empty.
std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// Every parameter is a string, so the compiler won't notice two languages passed in the wrong
// order.
DTranslation::DTranslation(std::string id, std::string en, std::string es, std::string zh_CN,
                           std::string ja, std::string ko, std::string fr, std::string de,
                           std::string it, std::string pt_PT, std::string ru, std::string zh_TW,
                           std::string ar)
    : id(std::move(id)),
      en(std::move(en)),
      es(std::move(es)),
      zh_CN(std::move(zh_CN)),
      ja(std::move(ja)),
      ko(std::move(ko)),
      fr(std::move(fr)),
      de(std::move(de)),
      it(std::move(it)),
      pt_PT(std::move(pt_PT)),
      ru(std::move(ru)),
      zh_TW(std::move(zh_TW)),
      ar(std::move(ar)) {}

// The reference points into this row and is valid only as long as the row is.
const std::string& DTranslation::GetCopy(eLanguage language) const {
  switch (language) {
    case eLanguage::en:
      return en;
    case eLanguage::es:
      return es;
    case eLanguage::zh_CN:
      return zh_CN;
    case eLanguage::ja:
      return ja;
    case eLanguage::ko:
      return ko;
    case eLanguage::fr:
      return fr;
    case eLanguage::de:
      return de;
    case eLanguage::it:
      return it;
    case eLanguage::pt_PT:
      return pt_PT;
    case eLanguage::ru:
      return ru;
    case eLanguage::zh_TW:
      return zh_TW;
    // None and values without a case give an empty text; there is no fallback to English.
    default:
      return kEmpty;
  }
}

std::string DTranslation::Vars(const std::vector<std::string>& args) const {
  const std::string& text = copy();
  // Without values the text skips formatting, so braces stay as written, doubled ones included.
  if (args.empty()) return text;
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // Values go in as strings, by position: "{0} of {1}" with "3" and "10" reads "3 of 10". A
  // numeric format such as {0:d} throws and ends in the catch below.
  for (const std::string& arg : args) store.push_back(arg);
  try {
    return fmt::vformat(text, store);
  } catch (const fmt::format_error&) {
    // A text whose places don't match the values reads as it is written.
    return text;
  }
}

// Splits at commas and trims each piece. "a, b," gives "a", "b" and an empty piece, and an empty
// copy gives one empty piece, so the result has at least one entry.
std::vector<std::string> DTranslation::ToArray() const {
  std::vector<std::string> pieces;
  std::string_view text = copy();
  while (true) {
    size_t comma = text.find(',');
    pieces.push_back(Trimmed(text.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return pieces;
}

// An index out of range gives the whole copy, untrimmed: for "a, b", 1 gives "b" and 2 gives "a,
// b".
std::string DTranslation::Item(int idx) const {
  std::vector<std::string> pieces = ToArray();
  if (idx < 0 || static_cast<size_t>(idx) >= pieces.size()) return copy();
  return pieces[static_cast<size_t>(idx)];
}
