// A state machine of clips driven by parameters: triggers and truth values set by
// the game (a ball's "Blink" and "Win"), with transitions between states and
// states played by name from their start.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
 public:
  struct Condition {
    int parameter = 0;
    bool isTrigger = true;
    bool value = true;  // for a truth value: the value that lets it through
  };
  struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<Condition> conditions;  // all must hold; none: when the clip ends
  };

  // Parameter ids, as the game computes them once at creation.
  static int StringToHash(const std::string& name);

  void AddState(AnimationClip clip) { states_.push_back(std::move(clip)); }
  void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  void SetTrigger(int id) { triggers_[id] = true; }
  void SetBool(int id, bool value) { bools_[id] = value; }
  bool GetBool(int id) const;
  // Plays a state from its start; false when there is no such state.
  bool Play(const std::string& state);
  const std::string& CurrentState() const;
  float StateTime() const { return time_; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  void Advance(float gameDelta, float realDelta);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const AnimationClip* FindState(const std::string& name) const;
  bool Holds(const Transition& transition, bool clipEnded) const;

  std::vector<AnimationClip> states_;
  std::vector<Transition> transitions_;
  std::map<int, bool> triggers_;
  std::map<int, bool> bools_;
  std::string defaultState_;
  const AnimationClip* current_ = nullptr;
  float time_ = 0;
  bool unscaled_ = false;
};

}  // namespace engine
