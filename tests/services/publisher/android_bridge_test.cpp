// The Android publisher bridge: what each operation sends to the library, and how the
// library's callbacks from its own threads reach the main thread, once each, in order.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/java_bridge.h"
#include "engine/scene/service_store.h"
#include "services/log_lines.h"
#include "services/publisher/mumbril.h"
#include "services/publisher/mumbril_platform_android.h"
#include "services/publisher/mumbril_platform_offline.h"
#include "support/headless_game.h"

namespace {

using engine::JavaArg;
using engine::JavaResult;
using engine::JavaReturn;
using Android = Mumbril::PlatformAndroid;

// Stands in for the library's class: records every call as text, answers set values,
// and lets the test play the library's threads by calling the proxies itself.
class FakeLibrary final : public engine::JavaClass {
 public:
  // Keeps the handler public, so a test can call it from whichever thread it likes, as the library
  // would.
  struct Proxy final : engine::JavaProxy {
    Proxy(std::string name, engine::JavaMethodHandler h)
        : name(std::move(name)), handler(std::move(h)) {}
    const std::string& InterfaceName() const override { return name; }
    std::string name;
    engine::JavaMethodHandler handler;
  };

  // Turns a call into text such as showAd("ad",AdCompletionCallback): strings in quotes, proxies
  // by their short name, other values as fmt prints them, so 0.5f reads 0.5 and 0.0f reads 0. The
  // requested return type is ignored; the answer is looked up by method name alone.
  JavaResult CallStatic(std::string_view method, JavaReturn,
                        std::span<const JavaArg> args) override {
    std::string call = std::string(method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
      call += i ? "," : "";
      std::visit(
          [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::shared_ptr<engine::JavaProxy>>) {
              // The cast relies on the proxy having come from MakeProxy below, which creates no
              // other type.
              auto* proxy = static_cast<Proxy*>(value.get());
              // Keeps what follows the '$': "mumbril.sdk.Mumbril$VolumeCallback" becomes
              // "VolumeCallback". Without a '$', npos + 1 wraps to 0 and the whole name stays.
              call += proxy->name.substr(proxy->name.find('$') + 1);
              // A later call with the same interface replaces the entry. The pointer doesn't own
              // the proxy, so it is good only while something else holds it.
              last[proxy->name] = proxy;
            } else if constexpr (std::is_same_v<T, std::string>) {
              call += "\"" + value + "\"";
            } else {
              call += fmt::format("{}", value);
            }
          },
          args[i]);
    }
    calls.push_back(call + ")");
    auto answer = answers.find(std::string(method));
    // A method without a set answer gives a default JavaResult, not JavaFailed, so tests that want
    // a failing call must say so.
    return answer == answers.end() ? JavaResult() : answer->second;
  }
  std::shared_ptr<engine::JavaProxy> MakeProxy(std::string_view name,
                                               engine::JavaMethodHandler handler) override {
    return std::make_shared<Proxy>(std::string(name), std::move(handler));
  }

  std::vector<std::string> calls;
  std::map<std::string, JavaResult> answers;
  std::map<std::string, Proxy*> last;  // the last proxy of each interface handed over
};

struct Bridge : ::testing::Test {
  Bridge() {
    auto owned = std::make_unique<FakeLibrary>();
    // The raw pointer is taken before ownership moves into the bridge, and stays usable for as
    // long as platform lives.
    library = owned.get();
    platform = std::make_unique<Android>(std::move(owned));
  }
  void Complete(const char* interfaceName) {
    // Runs the handler on the calling thread. at() throws if no proxy of that interface was handed
    // over, so a missing registration fails the test here.
    library->last.at(interfaceName)->handler("onCompleted");
  }

  // Declared first and so destroyed last: the bridge goes away while its service store still
  // exists.
  engine::ScopedServiceStore services;
  FakeLibrary* library = nullptr;
  std::unique_ptr<Android> platform;
};

constexpr const char* kAd = "mumbril.sdk.Mumbril$AdCompletionCallback";
constexpr const char* kVolume = "mumbril.sdk.Mumbril$VolumeCallback";

TEST_F(Bridge, SendsEachOperationToItsJavaMethodWithItsArgumentsInOrder) {
  struct Case {
    std::function<void(Android&)> call;
    const char* sent;  // "" sends nothing
  };
  const std::runtime_error boom("boom");
  const std::string args[] = {"a"};
  // The less obvious rows: a null exception is sent as an empty string, Event sends nothing to the
  // library, and IconSize::Small travels as the number 1. Callbacks are left empty because this
  // test checks just what is sent.
  const Case cases[] = {
      {[](Android& p) { p.LogEvent("play", 1, 2, 3, "x", "", "z"); },
       R"(logEvent("play",1,2,3,"x","","z"))"},
      {[](Android& p) { p.LogDebug("d"); }, R"(logDebug("d"))"},
      {[](Android& p) { p.LogInfo("i"); }, R"(logInfo("i"))"},
      {[](Android& p) { p.LogError("e", nullptr); }, R"(logError("e",""))"},
      {[&](Android& p) { p.LogError("e", &boom); }, R"(logError("e","boom"))"},
      {[&](Android& p) { p.Event("tag", args); }, ""},
      {[](Android& p) { p.ShowAd("{mumbril:ad.restart}", {}); },
       R"(showAd("{mumbril:ad.restart}",AdCompletionCallback))"},
      {[](Android& p) { p.SetIconSize(Mumbril::IconSize::Small); }, "setIconSize(1)"},
      {[](Android& p) { p.SetGameMusicVolume(0.5f); }, "setMusicVolume(0.5)"},
      {[](Android& p) { p.SetGameSoundFxVolume(0.0f); }, "setSoundFxVolume(0)"},
      {[](Android& p) { p.RequestReview(); }, "requestReview()"},
      {[](Android& p) { p.OpenMoreGames(); }, "openMoreGames()"},
      {[](Android& p) { p.Share("c", "t", "/p.gif"); }, R"(share("c","t","/p.gif"))"},
      {[](Android& p) { p.EditProfile({}); }, "editProfile(EditProfileCallback)"},
      {[](Android& p) { p.GetExperiment("exp", "ctl"); }, R"(getExperiment("exp","ctl"))"},
  };
  // Constructing the bridge already registers the volume callback. This is checked before the
  // loop, which clears the recorded calls ahead of each case.
  EXPECT_EQ(library->calls, std::vector<std::string>{"setVolumeCallback(VolumeCallback)"});
  for (const Case& c : cases) {
    library->calls.clear();
    c.call(*platform);
    EXPECT_EQ(library->calls,
              c.sent[0] ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
  }
}

TEST_F(Bridge, PassesTheLibrarysAnswersBackUnchanged) {
  library->answers = {{"isCheatMode", true},
                      {"isScreenshotMode", false},
                      {"getMusicVolume", 0.25f},
                      {"getSoundFxVolume", 1.0f},
                      {"requestReviewIfRelevant", true},
                      {"getProfileName", std::string("Pat")},
                      {"getExperiment", std::string("B")}};
  LogLines log;
  EXPECT_TRUE(platform->CheatMode());
  EXPECT_FALSE(platform->ScreenshotMode());
  EXPECT_EQ(platform->GameMusicVolume(), 0.25f);
  EXPECT_EQ(platform->GameSoundFxVolume(), 1.0f);
  EXPECT_TRUE(platform->RequestReviewIfRelevant());
  EXPECT_EQ(platform->ProfileName(), "Pat");
  EXPECT_EQ(platform->GetExperiment("exp", "A"), "B");
  EXPECT_EQ(log.Count("Calling Android SDK to get experiment with id exp control is A"), 1);
  EXPECT_EQ(log.Count("Android SDK returned value=B for experiment with id exp control is A"), 1);
}

TEST_F(Bridge, LogErrorWritesTheMessageAndTheExceptionsInParentheses) {
  LogLines log;
  const std::runtime_error boom("boom");
  platform->LogError("lost", nullptr);
  platform->LogError("lost", &boom);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "lost"));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "lost(boom)"));
}

TEST_F(Bridge, CallbacksWaitForTheNextFrameAndRunInCompletionOrder) {
  std::vector<std::string> ran;
  platform->ShowAd("first", [&] { ran.push_back("first"); });
  // Fetched before the second ShowAd, which replaces the entry under the same interface name.
  auto* first = library->last.at(kAd);
  platform->ShowAd("second", [&] { ran.push_back("second"); });
  auto* second = library->last.at(kAd);
  // Joining each thread before starting the next fixes the completion order as second, then first,
  // the reverse of the order in which the adverts were asked for.
  std::thread([&] { second->handler("onCompleted"); }).join();
  std::thread([&] { first->handler("onCompleted"); }).join();
  EXPECT_TRUE(ran.empty());  // nothing of the game runs on the library's threads
  platform->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
}

TEST_F(Bridge, ACompletionReportedTwiceRunsItsCallbackOnce) {
  int runs = 0;
  platform->ShowAd("ad", [&] { ++runs; });
  auto* proxy = library->last.at(kAd);
  // Two threads race to complete the same advert, and a third report follows from the main thread.
  // All three come before Update, so the count must be settled when a completion is reported; the
  // second Update shows that nothing was left queued.
  std::thread a([&] { proxy->handler("onCompleted"); });
  std::thread b([&] { proxy->handler("onCompleted"); });
  a.join();
  b.join();
  proxy->handler("onCompleted");
  platform->Update();
  platform->Update();
  EXPECT_EQ(runs, 1);
}

TEST_F(Bridge, AFailingCallIsLoggedAndTheCallsBehindItStillRun) {
  LogLines log;
  std::vector<int> ran;
  // The exception must be caught around the single call, not around the whole drain, or the second
  // advert's callback would be lost with it.
  platform->ShowAd("a", [] { throw std::runtime_error("no screen"); });
  Complete(kAd);
  platform->ShowAd("b", [&] { ran.push_back(2); });
  Complete(kAd);
  platform->Update();
  EXPECT_EQ(ran, std::vector<int>{2});
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Scheduled call failed: no screen"));
}

TEST_F(Bridge, ACallQueuedByTheDrainRunsInTheSameDrain) {
  std::vector<std::string> ran;
  // The inner completion joins the queue while the drain is still inside the outer callback. A
  // drain working from a copy taken at its start would leave "next" for a later frame, and one
  // holding a plain mutex during the callback would deadlock.
  platform->ShowAd("replay", [&] {
    ran.push_back("replay");
    platform->ShowAd("next", [&] { ran.push_back("next"); });
    Complete(kAd);  // completes at once, on the main thread
  });
  Complete(kAd);
  platform->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"replay", "next"}));
}

TEST_F(Bridge, AVolumeChangeUsesTheHandlerSetByTheTimeItRuns) {
  library->answers["getMusicVolume"] = 0.25f;
  LogLines log;
  // Only the report is queued at this point. The handler is looked up when Update runs the call,
  // so the one set two lines later still hears 0.25.
  library->last.at(kVolume)->handler("onVolumeChanged");  // before the facade sets a handler
  std::vector<float> heard;
  platform->SetOnSetVolume([&](float v) { heard.push_back(v); });
  platform->Update();
  EXPECT_EQ(heard, std::vector<float>{0.25f});

  // With the handler cleared again, a report ends in a warning instead of a call to an empty
  // function.
  platform->SetOnSetVolume({});
  library->last.at(kVolume)->handler("onVolumeChanged");
  platform->Update();
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                      "No volume listener (_target=Mumbril.PlatformAndroid, OnSetVolume is null)"));
}

// However the library's call goes wrong, the advert's caller goes on exactly once, in
// the next frame: the game-end screen's replay and next level wait for nothing else.
// (A library that completes and then throws is the real VM's case below.)
TEST_F(Bridge, AnAdvertWhoseCallFailsStillCompletesOnceInTheNextFrame) {
  library->answers["showAd"] = engine::JavaFailed{};
  int runs = 0;
  platform->ShowAd("{mumbril:ad.restart}", [&] { ++runs; });
  // Even a call that fails at once must not complete inside ShowAd: the caller sees the same
  // deferred order as with a working library.
  EXPECT_EQ(runs, 0);
  platform->Update();
  platform->Update();
  EXPECT_EQ(runs, 1);
}

TEST(AndroidBridgeWithoutItsClass, AdvertsAndProfileEditsCompleteAndVolumesStayFull) {
  engine::ScopedServiceStore services;
  LogLines log;
  // A null class handle is a supported state: operations that owe a callback still queue it for
  // Update, and the volume reads as full. The missing handle is logged once, although several
  // operations run into it.
  Android platform(nullptr);
  int runs = 0;
  platform.ShowAd("{mumbril:ad.nextlevel}", [&] { ++runs; });
  platform.EditProfile([&] { ++runs; });
  platform.Update();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(platform.GameMusicVolume(), 1.0f);
  EXPECT_EQ(log.CountStartingWith("No handle of the publisher library's class"), 1);
}

TEST_F(Bridge, AVolumeThatCantBeReadKeepsTheLastOne) {
  std::vector<float> heard;
  platform->SetOnSetVolume([&](float v) { heard.push_back(v); });
  library->answers["getMusicVolume"] = 0.25f;
  library->answers["getSoundFxVolume"] = 0.5f;
  // These successful reads are what the bridge remembers; once the answers turn into JavaFailed,
  // the same figures must come back.
  EXPECT_EQ(platform->GameMusicVolume(), 0.25f);
  EXPECT_EQ(platform->GameSoundFxVolume(), 0.5f);
  library->answers["getMusicVolume"] = engine::JavaFailed{};
  library->answers["getSoundFxVolume"] = engine::JavaFailed{};
  EXPECT_EQ(platform->GameMusicVolume(), 0.25f);
  EXPECT_EQ(platform->GameSoundFxVolume(), 0.5f);
  // Setting a volume also replaces the remembered value, so 0.0 is returned in place of the
  // earlier 0.5 while reads still fail.
  platform->SetGameSoundFxVolume(0.0f);  // written, though not read back
  EXPECT_EQ(platform->GameSoundFxVolume(), 0.0f);
  // A change report reads the music volume too, so with that read failing the handler is given the
  // remembered 0.25.
  library->last.at(kVolume)->handler("onVolumeChanged");
  platform->Update();
  EXPECT_EQ(heard, std::vector<float>{0.25f});
}

#if defined(QUIBBLY_LIBJVM)
// The same bridge over the test's own library class in a real Java VM.
struct JavaLibrary : ::testing::Test {
  void SetUp() override {
    std::string error;
    // A fatal failure here makes gtest skip the test body but still run TearDown, which is why
    // TearDown checks probe for null.
    ASSERT_TRUE(engine::JavaVm::Start(QUIBBLY_LIBJVM, QUIBBLY_JAVA_CLASSES, error)) << error;
    // A second handle to the same Java class, apart from the bridge's own. Through it the tests
    // steer the library directly, without going through the facade they check.
    probe = engine::JavaVm::FindClass(Android::kClassName, error);
    ASSERT_TRUE(probe) << error;
    Mumbril::Configure(
        {.platform = Mumbril::RuntimePlatform::Android, .makeAndroidBridge = &Android::Make});
  }
  // The library's volumes are its own, and outlast each test; every test starts at full.
  void TearDown() override {
    if (!probe) return;
    probe->CallStatic("setMusicVolume", JavaReturn::Void, std::vector<JavaArg>{1.0f});
    probe->CallStatic("setSoundFxVolume", JavaReturn::Void, std::vector<JavaArg>{1.0f});
  }
  // Call this before Update whenever the library reports from its own threads; otherwise the
  // report may not be queued yet and the result would depend on timing.
  void AwaitLibraryThreads() { probe->CallStatic("awaitThreads", JavaReturn::Void, {}); }

  engine::ScopedServiceStore services;
  std::unique_ptr<engine::JavaClass> probe;
};

TEST_F(JavaLibrary, TheFacadeOnAndroidTalksToTheLibrary) {
  // The dynamic_cast shows that the facade built its platform through the factory given to
  // Configure in SetUp.
  EXPECT_NE(dynamic_cast<Android*>(&Mumbril::Instance()), nullptr);
  Mumbril::SetGameMusicVolume(0.0f);
  EXPECT_EQ(Mumbril::GameMusicVolume(), 0.0f);
  Mumbril::SetGameMusicVolume(1.0f);
  EXPECT_TRUE(Mumbril::CheatMode());
  EXPECT_EQ(Mumbril::ProfileName(), "Pat");
}

TEST_F(JavaLibrary, AnAdvertCompletedFromTwoLibraryThreadsAtOnceRunsItsCallbackOnce) {
  int runs = 0;
  std::thread::id ranOn;
  Mumbril::ShowAd("twice", [&] {
    ++runs;
    // The thread is recorded inside the callback, because the count alone would not show a
    // callback run on a library thread.
    ranOn = std::this_thread::get_id();
  });
  AwaitLibraryThreads();
  Mumbril::Update();
  Mumbril::Update();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(JavaLibrary, AnAdvertWhoseJavaCallThrowsStillCompletesOnceOnTheMainThread) {
  // With "throw" the failure is the only thing that can release the caller. With
  // "complete-then-throw" the completion and the failure both arrive, and together they must still
  // count once.
  for (const char* tag : {"throw", "complete-then-throw"}) {
    LogLines log;
    int runs = 0;
    std::thread::id ranOn;
    Mumbril::ShowAd(tag, [&] {
      ++runs;
      ranOn = std::this_thread::get_id();
    });
    AwaitLibraryThreads();
    EXPECT_EQ(runs, 0) << tag;
    Mumbril::Update();
    Mumbril::Update();
    EXPECT_EQ(runs, 1) << tag;
    EXPECT_EQ(ranOn, std::this_thread::get_id()) << tag;
    EXPECT_EQ(log.CountStartingWith("Java exception in mumbril.sdk.Mumbril.showAd"), 1) << tag;
  }
}

// What the player hears: the listener's volume after the library reports a change that
// can't be read back is the last one known, not silence.
TEST_F(JavaLibrary, AVolumeReportThatCantBeReadKeepsTheListenerAtTheLastVolume) {
  auto device = engine::AudioDevice::OpenSilent();
  Mumbril::SetGameMusicVolume(0.5f);
  EXPECT_EQ(Mumbril::GameMusicVolume(), 0.5f);
  // Reads are made to fail before the change is reported, so the bridge learns that something
  // changed but can't learn the new value. The 0.5 set above must stay in force.
  probe->CallStatic("failVolumeReads", JavaReturn::Void, std::vector<JavaArg>{true});
  probe->CallStatic("changeVolumesFromLibrary", JavaReturn::Void, std::vector<JavaArg>{0.0f, 0.0f});
  AwaitLibraryThreads();
  Mumbril::Update();
  // The switch belongs to the Java class, which outlasts the test, so it is turned back before the
  // checks.
  probe->CallStatic("failVolumeReads", JavaReturn::Void, std::vector<JavaArg>{false});
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.5f);
  EXPECT_EQ(Mumbril::GameSoundFxVolume(), 0.0f);  // readable again: the library's own figure
}

// A name the library hands back holds every character it was given.
TEST_F(JavaLibrary, AnExperimentNamedWithAnEmojiComesBackAsItWent) {
  // The emoji and the clef lie beyond U+FFFF: four bytes each in UTF-8, but a surrogate pair in
  // Java. JNI's modified UTF-8 would write each as six bytes, so a bridge using it unconverted
  // would not return the same string.
  const std::string id = "Zoë's 😀 run";
  EXPECT_EQ(Mumbril::GetExperiment(id, "𝄞"), id + ":𝄞");
}

TEST_F(JavaLibrary, ProfileEditsAndVolumeChangesComeBackOnTheMainThread) {
  bool edited = false;
  Mumbril::EditProfile([&] { edited = true; });
  std::vector<float> heard;
  Mumbril::SetVolumeCallback([&](float v) { heard.push_back(v); });
  // Both volumes change, but the callback carries just the music volume, so one value of 0.5 is
  // expected.
  probe->CallStatic("changeVolumesFromLibrary", JavaReturn::Void, std::vector<JavaArg>{0.5f, 1.0f});
  AwaitLibraryThreads();
  EXPECT_FALSE(edited);
  Mumbril::Update();
  EXPECT_TRUE(edited);
  EXPECT_EQ(heard, std::vector<float>{0.5f});
  Mumbril::SetGameMusicVolume(1.0f);
}

// The process keeps its Java VM, but a game started later is a relaunch that was handed
// none: its publisher is the offline one, its volumes are its own data folder's, and its
// adverts complete at once rather than on the library's threads.
TEST_F(JavaLibrary, AGameStartedAfterwardsSeesNeitherTheLibraryNorTheVolumesSetThere) {
  // Both volumes are set to silence first, so the 1.0 read inside the block can't have come from
  // the library.
  Mumbril::SetGameMusicVolume(0.0f);
  Mumbril::SetGameSoundFxVolume(0.0f);
  {
    // The block limits the game's lifetime: once it closes, the checks after it see the fixture's
    // own engine state again.
    test_support::TempFolder folder("after-the-library");
    auto game = test_support::StartHeadlessGame(folder.Path());
    ASSERT_TRUE(game);
    EXPECT_FALSE(engine::JavaVm::Running());
    EXPECT_NE(dynamic_cast<Mumbril::PlatformOffline*>(&Mumbril::Instance()), nullptr);
    EXPECT_EQ(Mumbril::GameMusicVolume(), 1.0f);
    EXPECT_EQ(Mumbril::GameSoundFxVolume(), 1.0f);
    bool completed = false;
    Mumbril::ShowAd("replay", [&] { completed = true; });
    // No Update runs in between; the offline platform calls back before ShowAd returns, unlike the
    // Android bridge.
    EXPECT_TRUE(completed);
  }
  EXPECT_TRUE(engine::JavaVm::Running()) << "the engine that started the VM still has it";
  // Still the 0.0 set at the start, so the game in between didn't write its own volume into the
  // library.
  EXPECT_EQ(Mumbril::GameMusicVolume(), 0.0f);
}
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The Java VM's threads can't be stopped for the leak check at exit, so a test process
// that started one goes without it.
extern "C" int __lsan_is_turned_off() { return engine::JavaVm::StartedInProcess() ? 1 : 0; }
#endif
