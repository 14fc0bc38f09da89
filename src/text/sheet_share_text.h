// The ready-made messages offered as the text of a shared GIF, reached as
// `Data::ShareText()`. English only. Each ends with " ~", where a closing suffix goes: the
// row's own, or that of "st1" (the maker's handle and the store link) when it has none.
#pragma once

#include <string>

#include "content/sheet.h"

namespace DataTypes {

struct ShareText {
  ShareText() = default;
  ShareText(std::string id, std::string shareString, std::string shareSuffix);

  std::string id;
  std::string shareString;
  std::string shareSuffix;  // empty: the row closes with the suffix of "st1"
};

// The maker's handle on the social networks and a short link to the store page: the
// `shareHandle` and `shareStoreLink` settings, which start-up hands over. The values
// here are the shipped ones, for a table filled without a game around it.
struct ShareSettings {
  std::string handle = "@quibbly";
  std::string storeLink = "https://store.quibbly.example/quibbly";
};

// ROW(id, message, suffix), the message's "~" written as the end marker.
#define QUIBBLY_SHARE_TEXT_ROWS(ROW)                                                     \
  ROW(st1, "I just played #Quibbly You should too ~", kByHandleAndLink)                  \
  ROW(st2, "Try and beat my score in #Quibbly is awesome! ~", "")                        \
  ROW(st3, "I love #Quibbly so much I shared this! ~", "")                               \
  ROW(st4, "The new game from " + settings.handle + " is awesome #Quibbly ~", kLinkOnly) \
  ROW(st5, "Bounce is life in #Quibbly ~", "")                                           \
  ROW(st6, "I think I'm addicted to #Quibbly ~", "")                                     \
  ROW(st7, "Bouncing my way to the leaderboard in #Quibbly ~", "")                       \
  ROW(st8, "Check out #Quibbly it's awesome ~", "")                                      \
  ROW(st9, "Play #Quibbly because it's awesome ~", "")                                   \
  ROW(st10, "Try and beat my awesome score in #Quibbly ~", "")                           \
  ROW(st11, "Are you as awesome as me at #Quibbly ? ~", "")                              \
  ROW(st12, "#Quibbly is my new go to poop game ~", "")                                  \
  ROW(st13, "I wasted half my phone battery on #Quibbly ~", "")                          \
  ROW(st14, "#Quibbly is pretty good. Check it out ~", "")                               \
  ROW(st15, "This is an automated message to say go play #Quibbly ~", "")                \
  ROW(st16, "Who has two thumbs and loves #Quibbly? ~", "")                              \
  ROW(st17, "Playing #Quibbly makes me happy. But sometimes angry ~", "")                \
  ROW(st18, "I just rage quit #Quibbly because I suck at it ~", "")                      \
  ROW(st19, "Addicted to #Quibbly you should play it ~", "")

class SheetShareText : public Sheet<ShareText> {
 public:
  SheetShareText();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_SHARE_TEXT_ROWS);

  // Start-up sets the settings before the tables are first read; the rows are made from
  // them when the table is filled.
  static void SetSettings(ShareSettings settings);
  static const ShareSettings& Settings();

  // The message of the row at `position` with its "~" replaced by the closing suffix.
  std::string MessageAt(int position) const;
  // A message drawn from the shared generator (one draw).
  std::string RandomMessage() const;
};

}  // namespace DataTypes
