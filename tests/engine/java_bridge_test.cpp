// The Java bridge in a real Java VM, against a class of the test's own that records
// its calls and calls back from threads of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/platform/java_bridge.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace {

using engine::JavaArg;
using engine::JavaResult;
using engine::JavaReturn;

// Gives each test a store of its own, a started VM and the library class to call. An ASSERT or a
// skip in SetUp keeps the test body from running, so tests use library_ without checking it.
class JavaBridge : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(QUIBBLY_LIBJVM)
    std::string error;
    ASSERT_TRUE(engine::JavaVm::Built());
    ASSERT_TRUE(engine::JavaVm::Start(QUIBBLY_LIBJVM, QUIBBLY_JAVA_CLASSES, error)) << error;
    library_ = engine::JavaVm::FindClass("mumbril.sdk.Mumbril", error);
    ASSERT_TRUE(library_) << error;
    // Drains what an earlier test in this process left recorded; without it that would turn up in
    // this test's first Calls().
    Call("takeCalls", JavaReturn::String);
#else
    GTEST_SKIP() << "built without a JDK";
#endif
  }
  JavaResult Call(std::string_view method, JavaReturn returns, std::vector<JavaArg> args = {}) {
    return library_->CallStatic(method, returns, args);
  }
  // Waits for the library's threads before reading, so their calls back are over when it returns.
  // Taking the record also empties it, and std::get throws if the call gave no string.
  std::string Calls() {
    Call("awaitThreads", JavaReturn::Void);
    return std::get<std::string>(Call("takeCalls", JavaReturn::String));
  }
  engine::ScopedServiceStore services_;
  std::unique_ptr<engine::JavaClass> library_;
};

TEST_F(JavaBridge, PassesEveryKindOfValueBothWays) {
  Call("logEvent", JavaReturn::Void,
       {std::string("play"), 1, -2, 3, std::string("a"), std::string(""), std::string("ü")});
  EXPECT_EQ(Calls(), "logEvent(play,1,-2,3,a,,ü)");
  // A quarter has an exact binary form, so the float can be compared for equality after the round
  // trip.
  Call("setMusicVolume", JavaReturn::Void, {0.25f});
  EXPECT_EQ(Call("getMusicVolume", JavaReturn::Float), JavaResult(0.25f));
  EXPECT_EQ(Call("isCheatMode", JavaReturn::Boolean), JavaResult(true));
  EXPECT_EQ(Call("isScreenshotMode", JavaReturn::Boolean), JavaResult(false));
  EXPECT_EQ(Call("getExperiment", JavaReturn::String, {std::string("x"), std::string("c")}),
            JavaResult(std::string("x:c")));
}

TEST_F(JavaBridge, AJavaExceptionOrAMissingMethodIsLoggedAndAnswersFailed) {
  std::vector<std::string> errors;
  const int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  EXPECT_EQ(Call("fail", JavaReturn::Void), JavaResult(engine::JavaFailed{}));
  EXPECT_EQ(Call("noSuchMethod", JavaReturn::Int), JavaResult(engine::JavaFailed{}));
  // JNI allows hardly any calls while an exception is pending, so these two answers also show that
  // the failures above left none behind.
  EXPECT_EQ(Call("requestReview", JavaReturn::Void), JavaResult());
  EXPECT_EQ(Call("getProfileName", JavaReturn::String), JavaResult(std::string("Pat")));
  // Removed before the ASSERT, which could return from the test with a listener still writing to a
  // vector that is gone.
  engine::RemoveLogListener(listener);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("the library refused"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("noSuchMethod"), std::string::npos) << errors[1];
}

// Java's own UTF-16 on the far side: what it counts as characters shows that each one
// arrived whole, and the answer shows that it comes back whole.
TEST_F(JavaBridge, TextBeyondTheBasicPlaneAndNulCrossBothWaysUnchanged) {
  struct Case {
    std::string text;
    const char* codePoints;
  };
  // JNI's modified UTF-8 differs from the standard one past U+FFFF and at NUL: 😀 (U+1F600) is four
  // bytes in UTF-8 but two three-byte surrogates there, and NUL takes two bytes. The string with a
  // NUL needs its length of 3, or it would end after the a.
  const Case cases[] = {
      {"Zoë 😀", "5a 6f eb 20 1f600"},
      {"𝄞漢", "1d11e 6f22"},
      {std::string("a\0b", 3), "61 0 62"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call("codePoints", JavaReturn::String, {c.text}),
              JavaResult(std::string(c.codePoints)));
    EXPECT_EQ(Call("getExperiment", JavaReturn::String, {c.text, std::string("🎲")}),
              JavaResult(c.text + ":🎲"));
  }
}

TEST_F(JavaBridge, ProxiesAreCalledOnTheLibrarysOwnThreads) {
  std::mutex mutex;
  std::vector<std::string> methods;
  std::set<std::thread::id> threads;
  auto proxy =
      library_->MakeProxy("mumbril.sdk.Mumbril$AdCompletionCallback", [&](std::string_view method) {
        std::lock_guard lock(mutex);
        methods.emplace_back(method);
        threads.insert(std::this_thread::get_id());
      });
  ASSERT_TRUE(proxy);
  Call("showAd", JavaReturn::Void, {std::string("twice"), proxy});
  // Must come before the lock is taken: a thread stuck in the handler on that lock would never
  // end, and this waits for them.
  EXPECT_EQ(Calls(), "showAd(twice)");
  // Java has joined the threads, but through its own waits; the lock shows the order.
  std::lock_guard lock(mutex);
  EXPECT_EQ(methods, (std::vector<std::string>{"onCompleted", "onCompleted"}));
  EXPECT_EQ(threads.size(), 2u);
  EXPECT_FALSE(threads.count(std::this_thread::get_id()));
}

TEST_F(JavaBridge, ACallAfterTheProxyIsGoneReachesNothing) {
  std::atomic<int> calls = 0;
  auto proxy =
      library_->MakeProxy("mumbril.sdk.Mumbril$VolumeCallback", [&](std::string_view) { ++calls; });
  Call("setVolumeCallback", JavaReturn::Void, {proxy});
  Call("changeVolumesFromLibrary", JavaReturn::Void, {0.5f, 0.5f});
  Calls();
  EXPECT_EQ(calls, 1);
  // Nothing here takes the callback back from the library, so the second change comes with it
  // still set; the count must stay at 1.
  proxy.reset();
  Call("changeVolumesFromLibrary", JavaReturn::Void, {0.5f, 0.5f});
  Calls();
  EXPECT_EQ(calls, 1);
}

#if defined(QUIBBLY_LIBJVM)
TEST_F(JavaBridge, TheVmServesOnlyTheEnginesThatStartedIt) {
  std::string error;
  {
    // StartedInProcess() speaks for the process and Running() for the current store: with this one
    // in place the first is true and the second false until Start is called again, and FindClass
    // finds nothing.
    engine::ScopedServiceStore later;  // the store of a game started afterwards
    EXPECT_TRUE(engine::JavaVm::StartedInProcess());
    EXPECT_FALSE(engine::JavaVm::Running());
    EXPECT_FALSE(engine::JavaVm::FindClass("mumbril.sdk.Mumbril", error));
    ASSERT_TRUE(engine::JavaVm::Start(QUIBBLY_LIBJVM, QUIBBLY_JAVA_CLASSES, error)) << error;
    EXPECT_TRUE(engine::JavaVm::FindClass("mumbril.sdk.Mumbril", error)) << error;
  }
  // The inner store has gone, so the fixture's counts again, with its start and its class handle
  // still good.
  EXPECT_TRUE(engine::JavaVm::Running());
  EXPECT_EQ(Call("getProfileName", JavaReturn::String), JavaResult(std::string("Pat")));
}
#endif

TEST_F(JavaBridge, AMissingClassOrInterfaceIsNone) {
  std::string error;
  EXPECT_FALSE(engine::JavaVm::FindClass("mumbril.sdk.Absent", error));
  EXPECT_NE(error.find("mumbril.sdk.Absent"), std::string::npos);
  EXPECT_FALSE(library_->MakeProxy("mumbril.sdk.Mumbril$Absent", [](std::string_view) {}));
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The Java VM's threads can't be stopped for the leak check at exit, so a test process
// that started one goes without it.
extern "C" int __lsan_is_turned_off() { return engine::JavaVm::StartedInProcess() ? 1 : 0; }
#endif
