/*
 * Runs an engine on a headless platform and checks the rules that game objects rely on: the order
 * of callbacks, activation, lifetime, routines, transforms, scene loads and hidden windows. Most
 * tests build objects in the fixture's world, step it with Frames, and compare what the components
 * wrote into a journal, list or counter owned by the test. Components hold these by reference, so
 * they must not write to them after the test's locals are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace {

using engine::Component;
using engine::GameObject;

struct Journal {
  std::vector<std::string> lines;
};

// Writes each step it hears into a journal.
class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  int field = 0;
  // Holds the value that field had when Awake ran. It stays -1 until then, so a test can tell "not
  // woken" from "woken before the field was set".
  int fieldSeenAtAwake = -1;

 protected:
  void Awake() override {
    fieldSeenAtAwake = field;
    Log("Awake");
  }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnSceneLoaded(int index) override { Log("Loaded" + std::to_string(index)); }

 private:
  void Log(const std::string& step) { journal_.lines.push_back(name_ + "." + step); }
  Journal& journal_;
  std::string name_;
};

// Counts living instances. The counter falls in the destructor, so it shows when the memory is
// freed, which can be later than the moment a handle goes absent.
class Counted : public Component {
 public:
  explicit Counted(int& alive) : alive_(alive) { ++alive_; }
  ~Counted() override { --alive_; }

 private:
  int& alive_;
};

struct EngineFixture : ::testing::Test {
  Journal journal;  // outlives the engine, whose objects write to it as they go
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  // Must stay below engine: members are initialised in the order they are declared, and this one
  // calls into the engine.
  engine::World& world = engine.GetWorld();
  // Runs a frame and then waits a sixtieth of a second on the platform, so Frames(60) stands for
  // one second before the time scale is applied.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      engine.GetPlatform().WaitForNextFrame(1.0 / 60);
    }
  }
};

using Scene = EngineFixture;

TEST_F(Scene, StepsComeInOrderAndInactiveObjectsWaitToWake) {
  GameObject& a = world.CreateObject("a");
  a.AddComponent<Recorder>(journal, "a");
  GameObject& b = world.CreateObject("b");
  b.SetActive(false);
  // Added to an inactive object, so nothing is journalled for "b" yet: even Awake waits for the
  // activation below.
  b.AddComponent<Recorder>(journal, "b");
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  Frames(1);
  b.SetActive(true);
  // "b.Start" is expected before "a.Update" although "a" is the older object: a frame makes its
  // waiting Start calls before it begins the updates.
  Frames(1);
  a.SetActive(false);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                     "b.Awake", "b.OnEnable", "b.Start", "a.Update",
                                                     "b.Update", "a.OnDisable"}));
}

// The journal is still empty at the end of the builder, after both components were added. Waking
// begins once the whole tree is built, root before child, which is why Awake reads 7 and not the
// default 0.
TEST_F(Scene, TemplateFieldsAreSetBeforeAnythingInItWakes) {
  engine::Template blueprint{"Ball", [&](GameObject& root) {
                               auto& recorder = root.AddComponent<Recorder>(journal, "ball");
                               recorder.field = 7;
                               root.CreateChild("Eye").AddComponent<Recorder>(journal, "eye");
                               EXPECT_TRUE(journal.lines.empty());
                             }};
  GameObject& ball = world.Instantiate(blueprint);
  EXPECT_EQ(ball.GetComponent<Recorder>()->fieldSeenAtAwake, 7);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"ball.Awake", "ball.OnEnable", "eye.Awake", "eye.OnEnable"}));
}

TEST_F(Scene, HandlesGoAbsentAtOnceAndMemoryAtTheEndOfTheFrame) {
  int alive = 0;
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = parent.CreateChild("child");
  auto& counted = child.AddComponent<Counted>(alive);
  engine::Handle<GameObject> childHandle = child.GetHandle();
  engine::Handle<Counted> componentHandle(&counted);
  ASSERT_TRUE(childHandle && componentHandle);

  // Destroying the parent also takes the child and its component, so handles to both go absent
  // although neither was destroyed by name.
  world.Destroy(parent);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(alive, 1);  // still there until the frame ends
  EXPECT_EQ(world.Find("parent"), nullptr);
  Frames(1);
  EXPECT_EQ(alive, 0);
}

class Sequence : public Component {
 public:
  std::vector<std::string> steps;
  // Runs up to the first co_await inside StartRoutine, so "begin" is there before a frame has
  // passed. Awaiting Inner holds this routine until Inner ends, and it then goes on in the same
  // frame: "inner" and "after inner" arrive together.
  engine::Routine Run() {
    steps.push_back("begin");
    co_await engine::Seconds(0.5);
    steps.push_back("half a second");
    co_await Inner();
    steps.push_back("after inner");
  }
  engine::Routine Inner() {
    co_await engine::NextFrame();
    steps.push_back("inner");
  }
  engine::Routine Fails() {
    // Waits a frame first, so that the exception rises while the engine resumes the routine and
    // not inside the StartRoutine call.
    co_await engine::NextFrame();
    throw std::runtime_error("broken");
  }
};

TEST_F(Scene, RoutinesWaitInGameTimeAndStandStillWhilePaused) {
  auto& sequence = world.CreateObject("seq").AddComponent<Sequence>();
  sequence.StartRoutine(sequence.Run());
  EXPECT_EQ(sequence.steps, std::vector<std::string>{"begin"});
  engine::Time::SetScale(0);
  // One second of platform time, twice what the routine waits for, but at scale 0 none of it
  // counts as game time.
  Frames(60);
  EXPECT_EQ(sequence.steps.size(), 1u);
  engine::Time::SetScale(1);
  Frames(29);  // 0.48 s of game time
  EXPECT_EQ(sequence.steps.size(), 1u);
  // The thirtieth frame brings the total to 0.5 s, but summed floating-point steps may land just
  // short of it. Up to three more frames are allowed, and the loop stops at the first that adds
  // the step, so that the check after the next frame is exact.
  for (int i = 0; i < 3 && sequence.steps.size() < 2; ++i) Frames(1);
  EXPECT_EQ(sequence.steps, (std::vector<std::string>{"begin", "half a second"}));
  Frames(1);
  EXPECT_EQ(sequence.steps,
            (std::vector<std::string>{"begin", "half a second", "inner", "after inner"}));
}

TEST_F(Scene, DeactivationEndsRoutinesAndFailuresOnlyCostTheirRoutine) {
  GameObject& object = world.CreateObject("seq");
  auto& sequence = object.AddComponent<Sequence>();
  auto running = sequence.StartRoutine(sequence.Run());
  object.SetActive(false);
  // Switching the object back on does not bring the routine back: a second later "begin" is still
  // the one step written.
  object.SetActive(true);
  Frames(60);
  EXPECT_FALSE(sequence.RoutineRunning(running));
  EXPECT_EQ(sequence.steps.size(), 1u);

  std::vector<std::string> errors;
  int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  sequence.StartRoutine(sequence.Fails());
  Frames(2);
  // The listener writes to the local errors vector by reference, so it has to be removed before
  // the test returns.
  engine::RemoveLogListener(listener);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("bad frame"); }
};

// The thrower fails in both frames, yet the recorder's two updates show that neither the rest of
// the frame nor the next frame was lost.
TEST_F(Scene, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
  world.CreateObject("bad").AddComponent<Thrower>();
  world.CreateObject("good").AddComponent<Recorder>(journal, "good");
  Frames(2);
  EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "good.Update"), 2);
}

class Ordered : public Component {
 public:
  Ordered(std::vector<int>& out, int order) : out_(out), order_(order) {}
  int Order() const override { return order_; }

 protected:
  void Update() override { out_.push_back(order_); }

 private:
  std::vector<int>& out_;
  int order_;
};

TEST_F(Scene, LowerOrdersRunFirst) {
  std::vector<int> ran;
  // Created in neither rising nor falling order, so creation order alone could not give the
  // expected -100, 0, 5.
  world.CreateObject("late").AddComponent<Ordered>(ran, 5);
  world.CreateObject("clocks").AddComponent<Ordered>(ran, -100);
  world.CreateObject("plain").AddComponent<Ordered>(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{-100, 0, 5}));
}

TEST_F(Scene, MirroredParentsMirrorTheirChildren) {
  GameObject& piece = world.CreateObject("piece");
  piece.GetTransform().SetLocalPosition(glm::vec2(10, 0));
  piece.GetTransform().SetLocalScale({-1, 1});
  GameObject& wall = piece.CreateChild("wall");
  wall.GetTransform().SetLocalPosition(glm::vec2(3, 2));
  wall.GetTransform().SetLocalRotation(30);

  glm::vec3 position = wall.GetTransform().Position();
  // The parent's scale flips the child's x before its position is added: 10 + (-1 * 3) = 7, while
  // y stays 0 + 2 = 2. The flip also turns the local 30 degrees into -30 in the world.
  EXPECT_FLOAT_EQ(position.x, 7);
  EXPECT_FLOAT_EQ(position.y, 2);
  EXPECT_TRUE(wall.GetTransform().Mirrored());
  EXPECT_NEAR(wall.GetTransform().Rotation(), -30, 1e-4);
  // (7, 2) is the wall's own position in the world, so the inverse must lead back to its local
  // origin, through rotation and mirroring alike.
  glm::vec2 back = wall.GetTransform().InverseTransformPoint({7, 2});
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(Scene, LoadingASceneKeepsOnlyWhatWasKept) {
  world.RegisterScene(0, [&](engine::World& w) { w.CreateObject("loader"); });
  world.RegisterScene(
      1, [&](engine::World& w) { w.CreateObject("main").AddComponent<Recorder>(journal, "main"); });
  world.LoadScene(0);
  Frames(1);
  GameObject& audio = world.CreateObject("audio");
  audio.AddComponent<Recorder>(journal, "audio");
  world.KeepAcrossLoads(audio);
  world.LoadScene(1);
  Frames(1);
  EXPECT_EQ(world.Find("loader"), nullptr);
  EXPECT_NE(world.Find("audio"), nullptr);
  EXPECT_NE(world.Find("main"), nullptr);
  // A kept object hears of the load as well: OnSceneLoaded receives the new scene's index, 1, and
  // writes "audio.Loaded1".
  EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "audio.Loaded1"),
            journal.lines.end());
}

// A window that the player can hide, and a drawing system that counts its turns.
struct HideablePlatform : engine::HeadlessPlatform {
  bool shown = true;
  int presented = 0;
  bool Visible() const override { return shown; }
  void Present() override { ++presented; }
};

struct CountedDraws : engine::System {
  int draws = 0;
  void Draw() override { ++draws; }
};

TEST(Engine, AHiddenWindowGoesOnWithTheGameButDrawsAndShowsNothing) {
  auto owned = std::make_unique<HideablePlatform>();
  // Taken before the move, since owned is null afterwards. The object itself stays where it is,
  // and the reference holds while the engine owns it.
  HideablePlatform& platform = *owned;
  engine::Engine engine(std::move(owned));
  auto& drawing = engine.AddSystem<CountedDraws>();
  engine.RunFrame();
  platform.shown = false;
  engine.RunFrame();
  engine.RunFrame();
  platform.shown = true;
  engine.RunFrame();
  // Of the four frames the window is shown in the first and the last, which gives two draws and
  // two presents, while the frame count still reaches 4.
  EXPECT_EQ(drawing.draws, 2);
  EXPECT_EQ(platform.presented, 2);
  EXPECT_EQ(engine::Time::FrameCount(), 4);
}

}  // namespace
