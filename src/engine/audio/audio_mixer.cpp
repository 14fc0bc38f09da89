/*
 * Turns mixer settings into one linear gain per group. A parameter and its group share one
 * AudioMixerGroup object, so a level set by parameter name shows in the group's next Gain() call.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixerGroup::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

float AudioMixerGroup::Gain() const {
  if (attenuationDb_ <= kSilentDecibels) return 0.0f;
  // Levels above 0 dB count as 0 dB, so attenuation never amplifies.
  const float attenuation = std::min(attenuationDb_, 0.0f);
  // With a volume of 0.5 and -20 dB, the power gives 0.1 and the gain is 0.05.
  return volume_ * std::pow(10.0f, attenuation / 20.0f);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Group(const std::string& name) {
  auto& group = groups_[name];
  if (!group) group = std::make_shared<AudioMixerGroup>(name);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : it->second;
}

void AudioMixer::ExposeAttenuation(std::string parameter, const std::string& group) {
  // Exposing a name again points it at the new group.
  parameters_[std::move(parameter)] = Group(group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  it->second->SetAttenuation(decibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return std::nullopt;
  return it->second->Attenuation();
}

}  // namespace engine
