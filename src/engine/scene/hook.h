// A named call that lower code makes and the code above it binds at start-up: the
// game's tables of calls upward (the level to its screens, the store to its review
// prompt) are made of these. Called while unbound, it writes one error line naming
// itself and answers the default value, so a binding that start-up forgot shows in
// the log instead of as a figure that quietly reads 0.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Whether one call of a table is bound, by its name ("LevelScreens.onGameStart").
struct HookState {
  std::string_view name;
  bool bound = false;
};

namespace hook_detail {
void ReportUnbound(std::string_view name);
}

template <typename Signature>
class Hook;

template <typename Result, typename... Args>
class Hook<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  explicit Hook(const char* name, Function function = {})
      : name_(name), function_(std::move(function)) {}
  Hook& operator=(Function function) {
    function_ = std::move(function);
    reported_ = false;
    return *this;
  }

  bool Bound() const { return static_cast<bool>(function_); }
  HookState State() const { return {name_, Bound()}; }

  Result operator()(Args... args) const {
    if (!function_) {
      if (!reported_) hook_detail::ReportUnbound(name_);
      reported_ = true;
      if constexpr (!std::is_void_v<Result>)
        return Result{};
      else
        return;
    }
    return function_(std::forward<Args>(args)...);
  }

 private:
  const char* name_;
  Function function_;
  mutable bool reported_ = false;  // the error line is written once, not every frame
};

}  // namespace engine
