/*
 * PlayAnim activates the object and starts the clip; LateUpdate then waits for the clip to stop,
 * deactivates the object and has the game-end screen show its content again.
 */
#include "ui/screens/diamond_to_crown_anim.h"

#include "content/sheet_audio_set.h"
#include "core/data.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/game_object.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_end_screen.h"

void DiamondToCrownAnim::Awake() { anim_ = Object().GetComponent<engine::ClipPlayer>(); }

void DiamondToCrownAnim::PlayAnim() {
  Object().SetActive(true);
  if (anim_) anim_->Play(kClipName);
}

void DiamondToCrownAnim::PlayCrownSound() { Data::AudioSet().UI_CrownAnim().PlayRandomSound(); }

void DiamondToCrownAnim::OnAnimationEvent(const std::string& name) {
  if (name == kCrownSoundEvent) PlayCrownSound();
}

void DiamondToCrownAnim::LateUpdate() {
  // Without a player this falls through, so the content still returns.
  if (anim_ && anim_->IsPlaying()) return;
  Object().SetActive(false);
  if (auto* screen = UIScreenManager::GetMenu<GameEndScreen>(UIMenus::GameEnd))
    screen->UnHideScreen();
}
