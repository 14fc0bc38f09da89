// A pressable square of the level-select screens: a level's number, whether it
// is locked, unplayed, played or finished, its deaths and what its kind of
// level adds (pickups, the bounce goal, unlock progress, best distance and
// time). It starts its level when tapped. `LevelButton` is the shared part; the
// three kinds follow.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "content/d_community_level.h"
#include "content/d_level_set.h"
#include "content/d_minimum_bounce_level.h"
#include "content/d_set_level.h"
#include "content/d_theme.h"
#include "engine/scene/handle.h"
#include "engine/widgets/image.h"
#include "ui/widgets/svg_image.h"
#include "ui/widgets/ui_button.h"

namespace engine {
class GameObject;
namespace ui {
class Outline;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
class LevelSelectScreen;

class LevelButton : public TweenButton {
 public:
  static constexpr int kPickups = 3;
  static constexpr float kDeathGap = 2.5f;  // canvas units between the skull and its count

  using ObjectRef = engine::Handle<engine::GameObject>;
  using TextRef = engine::Handle<engine::ui::Text>;
  using ImageRef = engine::Handle<engine::ui::Image>;

  // Parts of the tile, set when its template is built.
  // The pickup pictograms: one never collected, one collected.
  std::shared_ptr<const SvgSource> incompleteProgressSprite, completeProgressSprite;
  ObjectRef progressContainer;  // may be absent: then no pickup display
  std::array<engine::Handle<SvgImage>, kPickups> progressIcons;
  ImageRef crownIcon;
  ImageRef bgImage;
  engine::Handle<engine::ui::Outline> outline;
  TextRef levelID;  // a label of the template, removed at initialisation
  ObjectRef lockedRoot, unplayedRoot, playedRoot;
  TextRef lockedLevelNumber, unplayedLevelNumber, playedLevelNumber;
  ImageRef deathIcon;
  TextRef deathCount;

  static constexpr const char* levelFormat = "{:02}";

  LevelSelectScreen* levelSelectScreen = nullptr;
  int levelIndex = 0;
  const DSetLevel* levelData = nullptr;
  engine::Handle<engine::ui::RectTransform> rectTransform;

  void Init(int index, const DSetLevel& data);
  virtual void OnClick() = 0;
  virtual void RefreshDisplay();
  void DisableOutline();
  static void SetActive(engine::GameObject* object, bool active);

 protected:
  virtual bool IsUnlocked() = 0;
  virtual void SetLocked();
  virtual void SetUnplayed();
  virtual void SetPlayed();
  virtual void SetCompleted();
  virtual void SetDeathCount();

  // The tile shows one of its three faces; only a locked one is not pressable.
  enum class Face { Locked, Unplayed, Played };
  void ShowFace(Face face);
  // No pickups and no crown: a level not yet finished.
  void HideProgress();
  void SetBackground(DTheme::ThemeElement role);
  void SetBackground(const glm::vec4& colour);
  // Centres the pair of skull and count, whatever the count's width.
  void CentreDeathCount();
  void SetOutline(bool on);
};

class SetLevelButton : public LevelButton {
 public:
  const DLevelSet* levelSet = nullptr;

  void InitSetLevel(int index, const DSetLevel& data, const DLevelSet& set);
  void OnClick() override;

 protected:
  bool IsUnlocked() override;
  void SetLocked() override;
  void SetUnplayed() override;
  void SetPlayed() override;
  void SetCompleted() override;
  void SetDeathCount() override;

 private:
  bool Hard() const;
};

class MinBounceLevelButton : public LevelButton {
 public:
  ObjectRef goalContainer;
  TextRef goalText;
  const DMinimumBounceLevel* minBounceLevel = nullptr;

  void InitMinBounceButton(int index, const DMinimumBounceLevel& data);
  void OnClick() override;
  void RefreshDisplay() override;

 protected:
  bool IsUnlocked() override { return true; }
  void SetUnplayed() override;
  void SetPlayed() override;
  void SetCompleted() override;
  void SetDeathCount() override;
};

class CommunityLevelButton : public LevelButton {
 public:
  static constexpr float kUnplayedShade = 0.3333f;  // of the way to the finished colour
  static constexpr float kPlayedShade = 0.6666f;

  TextRef unlockTypeText, unlockProgressText;
  ImageRef unlockProgressBar;
  ObjectRef notCompletedContainer;
  ImageRef distanceProgressBar;
  ObjectRef completedContainer;
  TextRef completedTime, completedTimeMS;
  const DCommunityLevel* communityLevel = nullptr;

  void InitCommunity(int index, const DCommunityLevel& data, const DLevelSet& set);
  void OnClick() override;
  void RefreshDisplay() override;

 protected:
  bool IsUnlocked() override;
  void SetLocked() override;
  void SetUnplayed() override;
  void SetPlayed() override;
  void SetCompleted() override;

 private:
  glm::vec4 Shade(float share) const;
};

// The community total that opens a community level, and the copy key naming it;
// none for a rule the game doesn't know.
struct CommunityUnlockRule {
  bool known = false;
  long long total = 0;
  const char* copyKey = "";
};
CommunityUnlockRule CommunityRuleOf(DCommunityLevel::eUnlockType type);
