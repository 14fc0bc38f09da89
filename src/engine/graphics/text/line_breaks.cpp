#include "engine/graphics/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <map>
#include <memory>
#include <string>

#include "engine/scene/log.h"

namespace engine {
namespace {

struct UTextCloser {
  void operator()(UText* text) const { utext_close(text); }
};

// Making an iterator loads its rules, which costs far more than using one; keep one for
// each language. Text is laid out on one thread only, but thread_local keeps it safe.
icu::BreakIterator* IteratorFor(std::string_view language) {
  thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
  if (auto found = iterators.find(language); found != iterators.end()) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      language.empty() ? icu::Locale::getRoot() : icu::Locale(std::string(language).c_str());
  std::unique_ptr<icu::BreakIterator> iterator(
      icu::BreakIterator::createLineInstance(locale, status));
  if (U_FAILURE(status)) {
    LogError("No line-break rules for \"{}\": {}", language, u_errorName(status));
    iterator.reset();
  }
  return iterators.emplace(std::string(language), std::move(iterator)).first->second.get();
}

}  // namespace

std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8, std::string_view language) {
  std::vector<std::size_t> breaks;
  icu::BreakIterator* iterator = IteratorFor(language);
  UErrorCode status = U_ZERO_ERROR;
  // Over UTF-8 text the iterator's positions are byte offsets, as the shaper's clusters are.
  std::unique_ptr<UText, UTextCloser> text(
      utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status));
  if (iterator && U_SUCCESS(status)) {
    iterator->setText(text.get(), status);
  }
  if (!iterator || U_FAILURE(status)) {
    breaks.push_back(utf8.size());
    return breaks;
  }
  for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
    breaks.push_back(static_cast<std::size_t>(at));
  }
  if (breaks.empty() || breaks.back() != utf8.size()) breaks.push_back(utf8.size());
  return breaks;
}

}  // namespace engine
