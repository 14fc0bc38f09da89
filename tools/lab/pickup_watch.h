// Which of a hand-made level's three pickups the ball has taken in the current
// life, seen from the outside: a pickup's coin is switched off when it is taken,
// while one that leaves the window with its piece is destroyed instead. A restart
// begins a new life with none taken.
#pragma once

namespace lab {

class PickupWatch {
 public:
  // Looks at the running level; call it after every frame.
  void Look();
  unsigned Taken() const { return taken_; }  // bit i: pickup point i
  int Count() const;

 private:
  const void* level_ = nullptr;
  bool running_ = false;
  unsigned taken_ = 0;
};

}  // namespace lab
