/*
 * Plays touches into the event system and checks who hears them. The fixture's Tap, Down, MoveTo
 * and Up stand for a finger; a click counter and a PressJournal record what reached the buttons.
 * Together the tests cover clicks, drags that turn into scrolling, overlays that block or let
 * touches through, and which of two overlapping widgets wins.
 */
#include "engine/widgets/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/scroll_rect.h"
#include "widget_fixture.h"

namespace {

using engine::ui::PointerEventData;

// Writes down the pointer events its object hears, as a button's feel would use them.
class PressJournal : public engine::Component,
                     public engine::ui::PointerDownHandler,
                     public engine::ui::PointerUpHandler,
                     public engine::ui::PointerExitHandler {
 public:
  // Kept in order of arrival, because the tests check the sequence as well as the events.
  std::vector<std::string> heard;
  void OnPointerDown(PointerEventData&) override { heard.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { heard.push_back("up"); }
  void OnPointerExit(PointerEventData&) override { heard.push_back("exit"); }
};

struct EventSystemTest : widget_test::WidgetFixture {
  int clicks = 0;
  // Makes a panel into a button whose clicks add to the fixture's counter. All buttons made here
  // share that one counter.
  engine::ui::Button& MakeButton(engine::ui::RectTransform& rect) {
    auto& button = rect.Object().AddComponent<engine::ui::Button>();
    button.OnClick().AddListener([this] { ++clicks; });
    return button;
  }
};

TEST_F(EventSystemTest, ClicksOnlyWhenPressAndReleaseAreBothOnTheButton) {
  struct Case {
    const char* name;
    glm::vec2 down, up;
    int clicks;
  };
  const Case cases[] = {
      {"in and in", {0, 0}, {20, 10}, 1},
      {"in, slid off", {0, 0}, {300, 0}, 0},
      {"outside, slid on", {300, 0}, {0, 0}, 0},
  };
  // The button reaches 50 units each way from the centre, so {20, 10} is still on it and {300, 0}
  // is well off.
  MakeButton(Panel("OnClickPlay", {0, 0}, {100, 100}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same button serves every case, so the count has to start again each time.
    clicks = 0;
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(EventSystemTest, ANonInteractableButtonTakesNoClickButStillHearsThePress) {
  auto& rect = Panel("Tile", {0, 0}, {100, 100});
  MakeButton(rect).SetInteractable(false);
  auto& journal = rect.Object().AddComponent<PressJournal>();
  Tap({0, 0}, {0, 0});
  EXPECT_EQ(clicks, 0);
  // The finger never slid off, yet "exit" is expected: lifting it also makes the pointer leave the
  // tile, after the "up".
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"down", "up", "exit"}));
}

TEST_F(EventSystemTest, ADragThatBecomesAScrollCancelsThePressOnTheTile) {
  auto& view = Panel("Scroll", {0, 0}, {600, 300});
  auto& content = Panel("Content", {0, 0}, {2000, 300}, &view.Object());
  auto& scroll = view.Object().AddComponent<engine::ui::ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetVertical(false);
  content.SetPivot({0, 0.5f});
  // With its pivot at the left middle, the content's left edge sits at -300, the left edge of the
  // 600 wide view. The tile is 300 further on, so its centre lies at 0.
  content.SetAnchoredPosition({-300, 0});
  auto& tile = Panel("Level1", {300, 0}, {150, 150}, &content.Object());
  tile.SetAnchors({0, 0.5f}, {0, 0.5f});  // 300 from the content's left: under the finger
  MakeButton(tile);
  auto& journal = tile.Object().AddComponent<PressJournal>();

  Down({0, 0});
  MoveTo({-5, 0});  // within the drag threshold: still a press
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"down"}));
  MoveTo({-60, 0});
  MoveTo({-120, 0});
  Up({-120, 0});
  Frame();

  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(journal.heard.at(1), "up") << "the press ends when the drag starts";
  // The content follows the whole way of the finger, the first few units inside the threshold
  // included: -300 - 120 = -420.
  EXPECT_NEAR(content.AnchoredPosition().x, -420, 0.01f);
}

TEST_F(EventSystemTest, HiddenOrSwitchedOffGroupsBlockNothing) {
  struct Case {
    const char* name;
    float alpha;
    bool interactable, blocks, active;
    int clicks;
  };
  const Case cases[] = {
      {"a shown overlay takes the touch", 1, true, true, true, 0},
      {"transparent", 0, true, true, true, 1},
      {"not interactable", 1, false, true, true, 1},
      {"not blocking", 1, true, false, true, 1},
      {"inactive", 1, true, true, false, 1},
  };
  MakeButton(Panel("OnClickBack", {0, 0}, {100, 100}));
  // Made after the button and larger than it, so it covers the button and would take the touch
  // whenever it blocks. Each later case changes just one setting of the first, which shows that
  // each is enough to let the touch through.
  auto& overlay = Panel("Pause", {0, 0}, {800, 600});
  auto& group = overlay.Object().AddComponent<engine::ui::CanvasGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group.SetAlpha(c.alpha);
    group.SetInteractable(c.interactable);
    group.SetBlocksRaycasts(c.blocks);
    overlay.Object().SetActive(c.active);
    clicks = 0;
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(EventSystemTest, TheLaterSiblingIsOnTopAndTakesTheTouch) {
  auto& first = Panel("First", {0, 0}, {100, 100});
  auto& second = Panel("Second", {20, 0}, {100, 100});
  // The first panel spans -50 to 50 and the second -30 to 70, so x = 10 lies on both.
  glm::vec2 overlap = ToScreen({10, 0});
  EXPECT_EQ(events->Raycast(overlap), &second.Object());
  // Index 0 moves the second panel ahead of the first, which makes the first the later sibling and
  // so the one on top.
  second.Object().SetSiblingIndex(0);
  EXPECT_EQ(events->Raycast(overlap), &first.Object());
}

}  // namespace
