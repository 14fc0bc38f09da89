/*
 * Lays out the statistics screen and gives StatsScreen a handle to each figure it has to write.
 * FigureRow makes one caption and figure pair and returns the figure's handle, which the two panel
 * builders store in the screen's fields. BuildStatsScreen runs both builders, adds the service and
 * login buttons beneath the community panel, and asks for the totals last, once the handles are
 * set. A new figure therefore needs both a row here and a field on the screen.
 */
#include "app/scenes/stats.h"

#include "app/templates/ui_kit.h"
#include "ui/screens/stats_screen.h"

namespace app {

namespace {

constexpr float kPanelY = 40;
constexpr glm::vec2 kCommunityPanel{420, 320};
constexpr float kCommunityY = 90;
constexpr glm::vec2 kPersonalPanel{520, 520};
constexpr float kCommunityX = -300;
constexpr float kPersonalX = 230;
constexpr float kTitleText = 30;
constexpr float kRowText = 26;
constexpr float kRowStep = 56;
constexpr glm::vec2 kNameBox{260, 40};
constexpr glm::vec2 kFigureBox{200, 40};
constexpr float kServiceButtonY = -130;
constexpr float kLoginY = -225;
constexpr float kServiceStep = 110;

// One line of a panel: the figure's name on the left, the figure on the right.
engine::Handle<UIText> FigureRow(engine::GameObject& panel, const char* name, const char* copyKey,
                                 float width, float y) {
  // Keeps a 20-unit margin at both sides; each box is then centred half its own width in from that
  // edge. For a width of 520 the edge is 240, so the name is centred at x -110 and the figure at
  // 140.
  float edge = width / 2 - 20;
  UIText& caption =
      CopyLabel(panel, std::string(name) + "Name", copyKey, Centre(-edge + kNameBox.x / 2, y),
                kNameBox, kRowText, Role::ui_panelText2);
  caption.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  // Shows 0 until the screen writes a value through the returned handle.
  UIText& figure = Label(panel, name, "0", Centre(edge - kFigureBox.x / 2, y), kFigureBox, kRowText,
                         Role::ui_panelText);
  figure.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
  return engine::Handle<UIText>(&figure);
}

void BuildCommunityPanel(StatsScreen& screen) {
  auto& panel =
      Panel(screen.Object(), "Community", Centre(kCommunityX, kCommunityY), kCommunityPanel);
  engine::GameObject& at = panel.Object();
  // Positions are relative to the panel: 320 / 2 - 40 puts the title at y 120.
  float top = kCommunityPanel.y / 2 - 40;
  CopyLabel(at, "Title", "stats_communityStats", Centre(0, top), {kCommunityPanel.x, 44},
            kTitleText);
  float w = kCommunityPanel.x;
  // The first gap is 1.3 steps, to clear the title, and later rows follow one step apart: 47.2,
  // -8.8, -64.8 and -120.8. The last box ends at -140.8, inside the panel's lower edge at -160.
  screen.globalDeaths = FigureRow(at, "GlobalDeaths", "common_deaths", w, top - kRowStep * 1.3f);
  screen.globalBounces = FigureRow(at, "GlobalBounces", "common_bounces", w, top - kRowStep * 2.3f);
  screen.globalDistance =
      FigureRow(at, "GlobalDistance", "common_distance", w, top - kRowStep * 3.3f);
  screen.globalPickups = FigureRow(at, "GlobalPickups", "common_pickups", w, top - kRowStep * 4.3f);
}

void BuildPersonalPanel(StatsScreen& screen) {
  auto& panel = Panel(screen.Object(), "Personal", Centre(kPersonalX, kPanelY), kPersonalPanel);
  engine::GameObject& at = panel.Object();
  float w = kPersonalPanel.x;
  // Starts at 260 - 50 = 210 for the icon. Each row lowers y before using it, so the seven rows
  // run from 142.8 down to -193.2, and the order of the statements is the order on screen.
  float y = kPersonalPanel.y / 2 - 50;
  Picture(at, Icon::Bars, Centre(0, y), 44, Role::ui_panelText);
  screen.personalDeaths = FigureRow(at, "PersonalDeaths", "common_deaths", w, y -= kRowStep * 1.2f);
  screen.personalBounces = FigureRow(at, "PersonalBounces", "common_bounces", w, y -= kRowStep);
  screen.personalDistance = FigureRow(at, "PersonalDistance", "common_distance", w, y -= kRowStep);
  screen.levelsCompleted = FigureRow(at, "LevelsCompleted", "common_completed", w, y -= kRowStep);
  screen.setLevelDeaths = FigureRow(at, "SetLevelDeaths", "mode_challangeLevels", w, y -= kRowStep);
  screen.endlessDeaths = FigureRow(at, "EndlessDeaths", "mode_endless", w, y -= kRowStep);
  screen.dailyDeaths = FigureRow(at, "DailyDeaths", "mode_daily", w, y -= kRowStep);
}

}  // namespace

void BuildStatsScreen(engine::GameObject& ui) {
  auto& screen = AddScreen<StatsScreen>(ui, "Stats", UIMenus::Stats);
  BuildCommunityPanel(screen);
  BuildPersonalPanel(screen);
  // These buttons hang under the screen, not the panel, whose lower edge is at 90 - 160 = -70.
  // They stand at x -355 and -245, half a step either side of the panel's centre.
  RoundButton(screen, "OnClickAchievements", Icon::Trophy,
              Centre(kCommunityX - kServiceStep / 2, kServiceButtonY),
              &StatsScreen::OnClickAchievements);
  RoundButton(screen, "OnClickLeaderboards", Icon::Crown,
              Centre(kCommunityX + kServiceStep / 2, kServiceButtonY),
              &StatsScreen::OnClickLeaderboards);
  ButtonParts login = PillButton(screen, "OnClickLogin", "stats_logIn",
                                 Centre(kCommunityX, kLoginY), &StatsScreen::OnClickLogin);
  // The login button's label is looked up by its object name; if there is no such child, logInText
  // stays unset.
  if (engine::GameObject* text = login.feel->Object().Find("Text")) {
    screen.logInText = engine::Handle<UIText>(text->GetComponent<UIText>());
  }
  // The labels are made after the screen registered: show the totals it wrote then.
  screen.UpdateGlobalStats(true);
}

}  // namespace app
