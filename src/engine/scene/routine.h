// Timed routines: C++20 coroutines owned by a component, so that a sequence reads
// top to bottom (`co_await Seconds(0.75f)`). A routine runs at once until its first
// wait, is resumed by the scene each frame once its wait is over, and is ended when
// its object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
 public:
  struct Wait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition, Child };
    Kind kind = Kind::None;
    double until = 0;                 // for GameTime / RealTime, on that clock
    std::function<bool()> condition;  // for Condition
  };

  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;  // a routine this one awaits
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(HandleType handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Resumes the routine (or the innermost routine it awaits) if its wait is over.
  // Rethrows what the routine threw; the routine is then done.
  void Tick(double gameTime, double realTime);

  // Awaiting a routine inside another runs it as a step of the outer one.
  bool await_ready() noexcept;
  void await_suspend(std::coroutine_handle<promise_type> outer) noexcept;
  void await_resume();

 private:
  friend class RoutineRunner;
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  HandleType handle_;
};

// Waits: `co_await Seconds(s)` in game time (stands still while the time scale is 0),
// `co_await RealSeconds(s)` in unscaled time, `co_await NextFrame()`,
// `co_await Until(condition)` (checked once a frame).
struct WaitAwaiter {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> handle) noexcept {
    handle.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

WaitAwaiter Seconds(double seconds);
WaitAwaiter RealSeconds(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter Until(std::function<bool()> condition);

}  // namespace engine
