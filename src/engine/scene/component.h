// The base of every behaviour. The scene calls its steps: Awake when its object
// first becomes active, OnEnable/OnDisable as it goes live and stops, Start before
// its first frame, then Update, LateUpdate and FixedUpdate (each physics step),
// contacts, focus and scene loads, and OnDestroy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct Collision;
class Collider;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }
  bool Destroyed() const { return destroyed_; }
  SlotTable::Id SlotId() const { return slot_; }

  // Starts a routine owned by this component; it runs at once up to its first wait.
  // Ended when the object is deactivated or destroyed, or by StopRoutine.
  using RoutineId = std::uint64_t;
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool RoutineRunning(RoutineId id) const;

  // Components with a lower order run each step first (the clocks before all else).
  virtual int Order() const { return 0; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnSceneLoaded(int /*sceneIndex*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 private:
  friend class World;
  friend class GameObject;
  friend class ContactDispatch;  // the physics layer delivers contacts through it

  struct RunningRoutine {
    RoutineId id;
    Routine routine;
    bool stopped;
  };
  void TickRoutines(double gameTime, double realTime);
  void TickOne(std::size_t index, double gameTime, double realTime);
  void PruneRoutines();

  GameObject* object_ = nullptr;
  SlotTable::Id slot_;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  int bucketOrder_ = 0;
  std::size_t bucketIndex_ = 0;
  std::vector<RunningRoutine> routines_;
  RoutineId nextRoutineId_ = 1;
  int ticking_ = 0;
};

}  // namespace engine
