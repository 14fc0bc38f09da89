// The device's language and the culture rules that texts follow: upper case, digit
// grouping, and the system language the game picks its display language from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Upper-cases UTF-8 text by the rules of `culture` ("de_DE", "tr", "el"; empty for the
// root rules): "straße" becomes "STRASSE", Greek loses its accents, Turkish "i" gets its dot.
std::string ToUpper(std::string_view text, std::string_view culture);

// Formats a whole number by a pattern such as "#,##0", with the grouping separator of
// `culture` (1234567 is "1,234,567" in English and "1.234.567" in German).
std::string FormatNumber(std::int64_t value, std::string_view pattern, std::string_view culture);

// Reads a decimal number written in the number format of `culture`: its decimal
// separator ("0,25" in German), or a plain point, which no volume or ratio a device sends
// uses for grouping. The whole text must be the number; "nan", "inf" and numbers beyond
// a double's range are refused, as are grouping separators.
std::optional<double> ParseDecimal(std::string_view text, std::string_view culture);

// The device's locale as the environment gives it: the first entry of LANGUAGE, else
// LC_ALL, else LANG, without its code set or modifier ("pt_BR"). Empty when none is set
// or the locale is the plain "C" / "POSIX" one.
std::string SystemCulture();

// The device's system language as a name: "English", "French", "Portuguese",
// "ChineseSimplified", "ChineseTraditional", "Chinese" (no script or region to tell
// which), or "Unknown" when the device names none the engine knows.
std::string SystemLanguage();

// The same two, from given variable values (empty for unset); the calls above read the
// environment through these.
std::string CultureFromEnvironment(std::string_view language, std::string_view lcAll,
                                   std::string_view lang);
std::string LanguageNameOfCulture(std::string_view culture);

}  // namespace engine
