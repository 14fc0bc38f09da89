/*
 * Builds the share messages from the row list and the share settings, and closes a message with a
 * suffix when it is read. SetSettings keeps the settings in the service store, outside any table
 * object, and Init reads them from there, so they must be set before Init runs to show up in the
 * rows. The fallback suffix and the marker are resolved later, in MessageAt, which needs the
 * filled rows.
 */
#include "text/sheet_share_text.h"

#include <utility>

#include "engine/scene/random.h"
#include "engine/scene/service_store.h"

namespace DataTypes {
namespace {

constexpr char kSuffixMark = '~';

struct ShareSettingsState {
  ShareSettings settings;
};

}  // namespace

ShareText::ShareText(std::string id, std::string shareString, std::string shareSuffix)
    : id(std::move(id)), shareString(std::move(shareString)), shareSuffix(std::move(shareSuffix)) {}

SheetShareText::SheetShareText()
    : Sheet({"id", "string shareString", "string shareSuffix"}, kRowCount) {}

void SheetShareText::SetSettings(ShareSettings settings) {
  engine::Services().Get<ShareSettingsState>().settings = std::move(settings);
}

const ShareSettings& SheetShareText::Settings() {
  return engine::Services().Get<ShareSettingsState>().settings;
}

void SheetShareText::Init() {
  const ShareSettings& settings = Settings();
  const std::string kByHandleAndLink = "by " + settings.handle + " Download: " + settings.storeLink;
  // st4 already names the handle in its message, so its suffix gives the link alone.
  const std::string kLinkOnly = "Download: " + settings.storeLink;
#define QUIBBLY_SHARE_TEXT_ROW(getter, message, suffix) ShareText{#getter, message, suffix},
  Fill({QUIBBLY_SHARE_TEXT_ROWS(QUIBBLY_SHARE_TEXT_ROW)});
#undef QUIBBLY_SHARE_TEXT_ROW
}

std::string SheetShareText::MessageAt(int position) const {
  const ShareText& row = Item(position);
  // st2 has no suffix of its own, so its "~" becomes that of st1: with the default handle, "by
  // @quibbly Download: " and the link.
  const std::string& suffix = row.shareSuffix.empty() ? st1().shareSuffix : row.shareSuffix;
  std::string message;
  for (char c : row.shareString) {
    if (c == kSuffixMark) {
      message += suffix;
    } else {
      message += c;
    }
  }
  return message;
}

std::string SheetShareText::RandomMessage() const {
  return MessageAt(engine::Random::Range(0, Length()));
}

}  // namespace DataTypes
