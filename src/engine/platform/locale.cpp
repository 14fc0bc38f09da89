/*
 * Applies ICU's culture rules to texts and numbers and works out the system language from
 * environment variables. Text and number calls turn the culture name into an ICU locale through
 * LocaleOf, work in ICU's UTF-16 strings and return UTF-8. For the language, SystemCulture picks
 * and trims one variable, and LanguageNameOfCulture turns the result into an English name without
 * spaces. Nothing is cached, so each call builds its locale anew.
 */
#include "engine/platform/locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/scene/log.h"

namespace engine {
namespace {

icu::Locale LocaleOf(std::string_view culture) {
  // An empty name would make ICU take the process's default locale; the root rules are
  // what "no culture" means here.
  if (culture.empty()) return icu::Locale::getRoot();
  // ICU wants a zero-terminated name, which a string_view does not promise, hence the copy.
  return icu::Locale(std::string(culture).c_str());
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string_view Getenv(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives an empty view, as a string_view must not be built from null. A set one
  // is viewed in place, so the view holds only while the environment is unchanged.
  return value ? std::string_view(value) : std::string_view();
}

// "pt_BR.UTF-8@euro" -> "pt_BR"; "C" and "POSIX" name no language.
std::string StripCodeSet(std::string_view locale) {
  // A mark that is absent is found at npos, the largest value, so min picks whichever comes first;
  // with neither, the whole name stays.
  locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  if (locale == "C" || locale == "POSIX") return {};
  return std::string(locale);
}

struct ChineseRegion {
  std::string_view region;
  std::string_view name;
};
// Consulted only when the locale names no script: "zh_TW" is decided here, "zh_Hant_HK" already by
// its script.
constexpr std::array kChineseRegions = {
    ChineseRegion{"CN", "ChineseSimplified"},  ChineseRegion{"SG", "ChineseSimplified"},
    ChineseRegion{"TW", "ChineseTraditional"}, ChineseRegion{"HK", "ChineseTraditional"},
    ChineseRegion{"MO", "ChineseTraditional"},
};

std::string ChineseName(const icu::Locale& locale) {
  std::string_view script = locale.getScript();
  if (script == "Hans") return "ChineseSimplified";
  if (script == "Hant") return "ChineseTraditional";
  std::string_view region = locale.getCountry();
  for (const auto& entry : kChineseRegions) {
    if (entry.region == region) return std::string(entry.name);
  }
  return "Chinese";
}

std::string DecimalSeparator(std::string_view culture) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(LocaleOf(culture), status);
  if (U_FAILURE(status)) return ".";
  return ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text, std::string_view culture) {
  std::string plain(text);
  std::string separator = DecimalSeparator(culture);
  // Only the first separator is replaced. In German "0,25" becomes "0.25", while "1.234,5" becomes
  // "1.234.5" and is refused below because parsing stops at the second point. The separator's own
  // size is used since it may take several bytes in UTF-8.
  if (std::size_t at = plain.find(separator); separator != "." && at != std::string::npos) {
    plain.replace(at, separator.size(), ".");
  }
  double value = 0.0;
  const char* end = plain.data() + plain.size();
  auto [stop, error] = std::from_chars(plain.data(), end, value);
  // from_chars ignores the process locale but accepts a number followed by other text, and also
  // "inf" and "nan"; the last two tests refuse those.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string ToUpper(std::string_view text, std::string_view culture) {
  auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  return ToUtf8(unicode.toUpper(LocaleOf(culture)));
}

std::string FormatNumber(std::int64_t value, std::string_view pattern, std::string_view culture) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(LocaleOf(culture), status);
  auto unicodePattern =
      icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), pattern.size()));
  icu::DecimalFormat format(unicodePattern, symbols, status);
  // ICU calls do nothing once the status holds a failure, so this one check covers both the
  // symbols and the format. The fallback is plain digits without grouping.
  if (U_FAILURE(status)) {
    LogWarning("Number pattern \"{}\" not usable: {}", pattern, u_errorName(status));
    return std::to_string(value);
  }
  icu::UnicodeString out;
  format.format(static_cast<int64_t>(value), out);
  return ToUtf8(out);
}

std::string CultureFromEnvironment(std::string_view language, std::string_view lcAll,
                                   std::string_view lang) {
  // LANGUAGE is a priority list ("de_AT:de"); its first entry is the device's choice.
  // The first one set wins, even when it is the plain "C" locale.
  for (std::string_view value : {language.substr(0, language.find(':')), lcAll, lang}) {
    // With LC_ALL "C" and LANG "de_DE.UTF-8" the answer is empty, not "de_DE". An empty first
    // entry in LANGUAGE counts as unset.
    if (!value.empty()) return StripCodeSet(value);
  }
  return {};
}

std::string LanguageNameOfCulture(std::string_view culture) {
  if (culture.empty()) return "Unknown";
  icu::Locale locale = LocaleOf(culture);
  std::string_view code = locale.getLanguage();
  if (code.empty() || locale.isBogus()) return "Unknown";
  // Chinese is handled first because its name depends on script or region, which the display name
  // of the language alone leaves out.
  if (code == "zh") return ChineseName(locale);
  icu::UnicodeString display;
  std::string name = ToUtf8(locale.getDisplayLanguage(icu::Locale::getEnglish(), display));
  // ICU echoes a code it has no name for.
  if (name.empty() || name == code) return "Unknown";
  // Names of several words are joined: "Scottish Gaelic" becomes "ScottishGaelic".
  std::erase(name, ' ');
  return name;
}

std::string SystemCulture() {
  return CultureFromEnvironment(Getenv("LANGUAGE"), Getenv("LC_ALL"), Getenv("LANG"));
}

std::string SystemLanguage() { return LanguageNameOfCulture(SystemCulture()); }

}  // namespace engine
