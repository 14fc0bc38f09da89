/*
 * Forwards the game's static publisher calls to one platform object, chosen by the configured
 * setup. The calls reach it through Instance, which builds the platform, the pads, the joypad
 * manager and the receiver object on first use, and again if the receiver has been destroyed.
 * Configure has to come before that first use, because the setup is read during the build. Update
 * drives everything once a frame: the platform first, then the pads, then the joypad events.
 * Volume changes come back from the platform through ApplyVolume, which sets the listener and the
 * mixer.
 */
#include "services/publisher/mumbril.h"

#include "engine/audio/audio_listener.h"
#include "engine/platform/pads.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "services/publisher/mb_joypad_manager.h"
#include "services/publisher/mumbril_platform_editor.h"
#include "services/publisher/mumbril_platform_ios.h"
#include "services/publisher/mumbril_platform_offline.h"
#include "services/publisher/mumbril_receiver.h"
#include "services/publisher/mumbril_settings.h"

namespace {

// What the receiver object carries: the platform, the engine's pads and the joypad
// manager. Members go in reverse order, so the platform goes before the pads it reads.
struct MumbrilState {
  // Kept when Instance rebuilds the rest, so the new platform is chosen from the same setup.
  Mumbril::Setup setup;
  // Only a running engine has a scene to put the receiver in; tests without one
  // drive Mumbril::Update themselves.
  bool hasReceiver = false;
  // A handle rather than a pointer, so that it tests false once the object is destroyed;
  // ReceiverLost relies on that.
  engine::Handle<engine::GameObject> receiver;
  std::unique_ptr<engine::Pads> pads;
  std::unique_ptr<MBJoypadManager> joypadManager;
  std::unique_ptr<Mumbril::Platform> platform;
  bool started = false;
};

// Every function here works on this one state, which lives in the engine's service store rather
// than in a static variable.
MumbrilState& State() { return engine::Services().Get<MumbrilState>(); }

const char* PlatformName(Mumbril::RuntimePlatform platform) {
  switch (platform) {
    case Mumbril::RuntimePlatform::Android:
      return "android";
    case Mumbril::RuntimePlatform::IPhone:
      return "ios";
    case Mumbril::RuntimePlatform::Desktop:
      return "desktop";
    case Mumbril::RuntimePlatform::Editor:
      return "editor";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

std::unique_ptr<Mumbril::Platform> MakePlatform(const Mumbril::Setup& setup) {
  switch (setup.platform) {
    case Mumbril::RuntimePlatform::IPhone:
      return std::make_unique<Mumbril::PlatformIOS>();
    case Mumbril::RuntimePlatform::Android:
      // Android needs a bridge supplied by the setup. With no maker, or a maker that returns null,
      // the offline platform takes its place, so the result is never null.
      if (setup.makeAndroidBridge) {
        if (auto bridge = setup.makeAndroidBridge()) return bridge;
      }
      return std::make_unique<Mumbril::PlatformOffline>();
    case Mumbril::RuntimePlatform::Desktop:
    case Mumbril::RuntimePlatform::Editor:
      break;
  }
  return std::make_unique<Mumbril::PlatformEditor>();
}

// Linear in the volume: full volume leaves the mixer alone, silence is -80 dB.
float Attenuation(float volume) { return (1.0f - volume) * engine::kSilentDecibels; }

// Volume 1 sets the parameter to 0 dB, 0.5 to -40 and 0 to -80. A parameter that the mixer doesn't
// expose is logged and otherwise ignored, so the caller can go on to the next one.
void Attenuate(engine::AudioMixer& mixer, const std::string& parameter, float volume,
               std::string_view what) {
  if (!mixer.SetFloat(parameter, Attenuation(volume))) {
    engine::LogError("Mixer does not expose parameter [{}] for {} attenuation", parameter, what);
  }
}

// The receiver carries the facade's objects: with it destroyed, the next call makes
// everything anew.
bool ReceiverLost(const MumbrilState& state) { return state.hasReceiver && !state.receiver; }

void MakeReceiver(MumbrilState& state) {
  // Without a running engine this stays false, which keeps ReceiverLost from calling the missing
  // receiver a loss and rebuilding on every call.
  state.hasReceiver = engine::Engine::Running();
  if (!state.hasReceiver) return;
  engine::World& world = engine::Engine::Current().GetWorld();
  engine::GameObject& receiver = world.CreateObject(MumbrilReceiver::kObjectName);
  // Without this a scene change would take the receiver along, and the next call would rebuild the
  // whole facade.
  world.KeepAcrossLoads(receiver);
  receiver.AddComponent<MumbrilReceiver>();
  state.receiver = receiver.GetHandle();
}

}  // namespace

// Only stores the setup. A platform that already exists stays as it is until the next rebuild.
void Mumbril::Configure(Setup setup) { State().setup = std::move(setup); }

// The reference is good only until a rebuild, so callers fetch it anew for each call. A rebuild
// also drops the joypad listeners, which were held by the old manager.
Mumbril::Platform& Mumbril::Instance() {
  MumbrilState& state = State();
  if (state.platform && !ReceiverLost(state)) return *state.platform;
  // The order matters: the platform holds a pointer to the manager, and the manager's destructor
  // still calls the pads. Each goes before what it uses.
  state.platform.reset();
  state.joypadManager.reset();
  state.pads.reset();
  // Makes the next Update call Start on the new platform.
  state.started = false;
  MakeReceiver(state);
  engine::LogInfo("MumbrilSDK initializing for platform {}", PlatformName(state.setup.platform));
  state.platform = MakePlatform(state.setup);
  state.pads = std::make_unique<engine::Pads>();
  // The manager keeps a reference to the pads, so they have to be created first.
  state.joypadManager = std::make_unique<MBJoypadManager>(*state.pads);
  state.platform->SetJoypadManager(state.joypadManager.get());
  state.platform->SetOnSetVolume(&Mumbril::ApplyVolume);
  return *state.platform;
}

void Mumbril::ApplyVolume(float masterVolume) {
  // Set before the settings are looked up, so the master volume takes effect even when the
  // settings or the mixer are absent.
  engine::AudioListener::SetVolume(masterVolume);
  engine::LogInfo("Setting master volume to {}", masterVolume);
  const MumbrilSettings* settings = MumbrilSettings::Get();
  if (!settings) {
    engine::LogError("No MumbrilSettings!");
    return;
  }
  if (!settings->mixer) {
    engine::LogError("No mixer specified in MumbrilSettings!");
    return;
  }
  // The music and effect volumes are read from the platform through Instance, not from the
  // argument, which is the master volume alone.
  Attenuate(*settings->mixer, settings->mixerMusicAttn, GameMusicVolume(), "music");
  Attenuate(*settings->mixer, settings->mixerSoundFxAttn, GameSoundFxVolume(), "sound effect");
}

void Mumbril::Update() {
  Platform& platform = Instance();
  MumbrilState& state = State();
  // Start waits for the first Update instead of running inside Instance, so calls made earlier
  // reach a platform that has not been started.
  if (!state.started) {
    state.started = true;
    platform.Start();
  }
  platform.Update();
  // Polling comes before the manager's update, so that its events describe this frame's input and
  // not the last one's.
  state.pads->Poll();
  state.joypadManager->Update();
}

void Mumbril::DrawImmediateUi(ImmediateUi& ui) { Instance().OnImmediateUi(ui); }

void Mumbril::LogEvent(std::string_view type, int int1, int int2, int int3,
                       std::string_view string1, std::string_view string2,
                       std::string_view string3) {
  Instance().LogEvent(type, int1, int2, int3, string1, string2, string3);
}
void Mumbril::LogDebug(std::string_view message) { Instance().LogDebug(message); }
void Mumbril::LogInfo(std::string_view message) { Instance().LogInfo(message); }
void Mumbril::LogError(std::string_view message, const std::exception* ex) {
  Instance().LogError(message, ex);
}
void Mumbril::Event(std::string_view tag, std::span<const std::string> args) {
  Instance().Event(tag, args);
}
void Mumbril::ShowAd(std::string_view tag, Callback complete) {
  Instance().ShowAd(tag, std::move(complete));
}
void Mumbril::SetIconSize(IconSize size) { Instance().SetIconSize(size); }
bool Mumbril::CheatMode() { return Instance().CheatMode(); }
bool Mumbril::ScreenshotMode() { return Instance().ScreenshotMode(); }
float Mumbril::GameMusicVolume() { return Instance().GameMusicVolume(); }
void Mumbril::SetGameMusicVolume(float volume) { Instance().SetGameMusicVolume(volume); }
float Mumbril::GameSoundFxVolume() { return Instance().GameSoundFxVolume(); }
void Mumbril::SetGameSoundFxVolume(float volume) { Instance().SetGameSoundFxVolume(volume); }
void Mumbril::RequestReview() { Instance().RequestReview(); }
bool Mumbril::RequestReviewIfRelevant() { return Instance().RequestReviewIfRelevant(); }
void Mumbril::OpenMoreGames() { Instance().OpenMoreGames(); }
void Mumbril::Share(std::string_view caption, std::string_view text, std::string_view imagePath) {
  Instance().Share(caption, text, imagePath);
}
// Uses the same setter through which Instance installs ApplyVolume. A rebuild installs ApplyVolume
// again, so a handler given here has to be given anew after one.
void Mumbril::SetVolumeCallback(VolumeHandler onSetVolume) {
  Instance().SetOnSetVolume(std::move(onSetVolume));
}
// Returns a copy, which keeps its values after the next Update, unlike the list from Joypads.
MBJoypadState Mumbril::Joypad() { return Instance().JoypadManager()->ActiveJoypad(); }
// The reference points into the manager's own storage: its contents change with each Update, and
// it ends with the manager at a rebuild.
const std::vector<MBJoypadState>& Mumbril::Joypads() {
  return Instance().JoypadManager()->Joypads();
}
// The name is the key for removal, and a second registration under it replaces the first.
void Mumbril::RegisterJoypadCallback(MBJoypadCallback callback, const std::string& name) {
  Instance().JoypadManager()->RegisterJoypadCallback(std::move(callback), name);
}
void Mumbril::UnregisterJoypadCallback(const std::string& name) {
  Instance().JoypadManager()->UnregisterJoypadCallback(name);
}
std::string Mumbril::ProfileName() { return Instance().ProfileName(); }
void Mumbril::EditProfile(Callback callback) { Instance().EditProfile(std::move(callback)); }
std::string Mumbril::GetExperiment(std::string_view id, std::string_view control) {
  return Instance().GetExperiment(id, control);
}
