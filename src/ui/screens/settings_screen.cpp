/*
 * Fills the version label and turns each press into a call elsewhere: a screen switch, a mail, a
 * browser page or the erase. Page addresses are read from the links table at the press, except the
 * credits address, which is joined here.
 */
#include "ui/screens/settings_screen.h"

#include "content/d_theme.h"
#include "content/sheet_links.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "services/mail/support_email.h"
#include "ui/framework/footer_bar.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/external_link.h"
#include "ui/widgets/ui_text.h"

void SettingsScreen::Init() {
  UIScreenBase::Init();
  ShowVersion();
}

// Also on opening: the screen registers as it is made, before its label is built.
void SettingsScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  ShowVersion();
}

void SettingsScreen::ShowVersion() {
  if (UIText* text = version.Get()) text->SetText(kVersion);
}

void SettingsScreen::ScreenClosed() {
  UIScreenBase::ScreenClosed();
  engine::Resources::UnloadUnused();
}

// The host must be bare, with no scheme and no closing slash, since both are supplied around it.
std::string SettingsScreen::CreditsUrl() const { return "https://" + webHost + kCreditsPath; }

void SettingsScreen::OnClickLanguages() {
  UIScreenManager::SwitchScreen(UIMenus::Languages, UIScreenManager::kSwitchTimer);
}

void SettingsScreen::OnClickSupport() { SupportEmail::SendSupportEmail(); }

void SettingsScreen::ResetGameData() {
  engine::LogInfo("Erasing every stored value");
  // The erase has to come first: the theme and the coin count are refreshed afterwards to match
  // the emptied values.
  GameSettings::DeleteAll();
  // The stored theme is the first one again: colour the whole game to match it.
  DTheme::RefreshThemeItems();
  // Checked first because the footer may not exist yet, and then there is no count to redraw.
  if (FooterBar::IsInstantiated()) FooterBar::Instance().RefreshCoinCount(false);
}

void SettingsScreen::OnClickTwitter() { OpenExternalLink(Data::Links().SocialTwitter().url); }
void SettingsScreen::OnClickFacebook() { OpenExternalLink(Data::Links().SocialFacebook().url); }
void SettingsScreen::OnClickWeb() { OpenExternalLink(Data::Links().KorvSite().url); }
void SettingsScreen::OnClickMusic() { OpenExternalLink(Data::Links().MusicLink().url); }
void SettingsScreen::OnClickCredits() { OpenExternalLink(CreditsUrl()); }
