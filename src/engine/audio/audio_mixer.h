// A small mixer: named groups ("Music", "SFX") that sources play through, each with
// a volume, and named attenuation parameters in decibels that each drive one group.
// The game's volume settings set those parameters by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// At or below this attenuation a group is silent rather than merely very quiet.
inline constexpr float kSilentDecibels = -80.0f;

class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  float Volume() const { return volume_; }  // linear, 0 to 1
  void SetVolume(float volume);
  float Attenuation() const { return attenuationDb_; }
  void SetAttenuation(float decibels) { attenuationDb_ = decibels; }
  // What the group multiplies its sources' volumes by.
  float Gain() const;

 private:
  std::string name_;
  float volume_ = 1.0f;
  float attenuationDb_ = 0.0f;
};

class AudioMixer {
 public:
  // The group of that name, made on first use.
  std::shared_ptr<AudioMixerGroup> Group(const std::string& name);
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

  // Names an attenuation parameter that sets the given group's attenuation.
  void ExposeAttenuation(std::string parameter, const std::string& group);
  // False when no parameter of that name is exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups_;
  std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> parameters_;
};

}  // namespace engine
