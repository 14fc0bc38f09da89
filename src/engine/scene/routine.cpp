/*
 * Advances coroutines by one wait per tick: Tick goes down the chain of awaited children to the
 * innermost routine and resumes it if its wait is over. Awaiting a routine starts it at once, and
 * only if it has to wait is it linked as the child of the outer one for later ticks to find.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

bool WaitIsOver(const Routine::Wait& wait, double gameTime, double realTime) {
  using Kind = Routine::Wait::Kind;
  switch (wait.kind) {
    case Kind::None:
    case Kind::NextFrame:
      return true;
    case Kind::GameTime:
      return gameTime >= wait.until;
    case Kind::RealTime:
      return realTime >= wait.until;
    case Kind::Condition:
      return wait.condition();
    case Kind::Child:
      return false;
  }
  return true;
}

// Resumes `handle` once and rethrows whatever it threw.
void ResumeAndCheck(Routine::HandleType handle) {
  // Cleared before resuming, because the body stores its next wait while it runs; clearing
  // afterwards would wipe that.
  handle.promise().wait = {};
  handle.resume();
  if (handle.promise().error) std::rethrow_exception(std::exchange(handle.promise().error, {}));
}

// Steps the innermost awaited routine; when it finishes, its parent goes on at once.
void Step(Routine::HandleType handle, double gameTime, double realTime) {
  auto& promise = handle.promise();
  if (promise.child) {
    Step(promise.child, gameTime, realTime);
    if (!promise.child.done()) return;
    // Unlinked before the parent resumes: the parent may destroy the finished child or await
    // another routine, which sets this field anew.
    promise.child = {};
    ResumeAndCheck(handle);
    return;
  }
  if (WaitIsOver(promise.wait, gameTime, realTime)) ResumeAndCheck(handle);
}

}  // namespace

void Routine::Tick(double gameTime, double realTime) {
  // Resuming a finished coroutine is undefined behaviour, so empty and finished routines stop
  // here.
  if (Done()) return;
  Step(handle_, gameTime, realTime);
}

bool Routine::await_ready() noexcept {
  if (!handle_) return true;
  // Run the inner routine up to its first wait; if it finishes, go straight on.
  handle_.resume();
  return handle_.done();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> outer) noexcept {
  outer.promise().wait.kind = Wait::Kind::Child;
  // This handle does not own the child; the awaited Routine object must live until the outer one
  // resumes.
  outer.promise().child = handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) {
    std::rethrow_exception(std::exchange(handle_.promise().error, {}));
  }
}

WaitAwaiter Seconds(double seconds) {
  // The end is fixed when Seconds is called: at game time 2.0, Seconds(0.75) gives 2.75, so a tick
  // at 2.74 waits and one at 2.76 resumes.
  return {{Routine::Wait::Kind::GameTime, Time::Now() + seconds, {}}};
}
WaitAwaiter RealSeconds(double seconds) {
  return {{Routine::Wait::Kind::RealTime, Time::UnscaledNow() + seconds, {}}};
}
WaitAwaiter NextFrame() { return {{Routine::Wait::Kind::NextFrame, 0, {}}}; }
WaitAwaiter Until(std::function<bool()> condition) {
  return {{Routine::Wait::Kind::Condition, 0, std::move(condition)}};
}

}  // namespace engine
