// A list of listeners that a widget calls when something happens to it (a click, a
// new scroll position, a new slider value). Screens bind their handlers to it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  // Calls a copy of the list, so that a listener may add listeners.
  void Invoke(Args... args) const {
    auto calling = listeners_;
    for (auto& listener : calling) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine::ui
