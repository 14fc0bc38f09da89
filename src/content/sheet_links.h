// The outbound web links that buttons open. Every address is on one
// link-shortening service whose host is a setting; the paths are fixed.
#pragma once

#include <string>

#include "content/sheet.h"

namespace DataTypes {

struct Links {
  std::string id;
  std::string url;
};

#define QUIBBLY_LINK_ROWS(ROW)                          \
  ROW(KorvSite, "KorvSite", "QBLwww")                   \
  ROW(HowToPlay, "HowToPlay", "QBLH2P")                 \
  ROW(MusicLink, "MusicLink", "QBLVRL")                 \
  ROW(Credits, "Credits", "Korvcredits")                \
  ROW(MoreGames, "MoreGames", "Korv-moregames")         \
  ROW(SocialTwitter, "SocialTwitter", "Korvtwitter")    \
  ROW(SocialFacebook, "SocialFacebook", "Korvfacebook") \
  ROW(SocialYoutube, "Social Youtube", "Korvyoutube")

class SheetLinks : public Sheet<Links> {
 public:
  SheetLinks();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_LINK_ROWS);

  // The link service's host (the `linkHost` setting). Start-up sets it before the
  // tables are first read; the addresses are made when the table is filled.
  static void SetHost(std::string host);
  static const std::string& Host();
};

}  // namespace DataTypes
