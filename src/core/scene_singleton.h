// The base of components that exist once and are reached by their type from
// anywhere: the start-up, the clocks, the asset registry, the screen manager and a
// few services. The instance is found in the loaded scene, or made on demand on
// a new object named "_" and the type's name; a second copy removes itself when
// it wakes.
#pragma once

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/type_name.h"

template <typename T>
class SceneSingleton : public engine::Component {
 public:
  static T& Instance() {
    engine::Handle<T>& registered = Registered();
    if (registered) return *registered.Get();
    engine::World& world = engine::Engine::Current().GetWorld();
    if (T* found = world.FindFirst<T>()) {
      registered = engine::Handle<T>(found);
      return *found;
    }
    T& made = world.CreateObject("_" + engine::TypeName(typeid(T))).template AddComponent<T>();
    registered = engine::Handle<T>(&made);
    return made;
  }

  static bool IsInstantiated() { return engine::HasServices() && static_cast<bool>(Registered()); }

 protected:
  void Awake() override {
    engine::Handle<T>& registered = Registered();
    if (registered && registered.Get() != static_cast<T*>(this)) {
      GetWorld().Destroy(*this);
      return;
    }
    registered = engine::Handle<T>(static_cast<T*>(this));
  }

 private:
  // The registration lives with the running engine, so a relaunch starts without one.
  struct Slot {
    engine::Handle<T> handle;
  };
  static engine::Handle<T>& Registered() { return engine::Services().Get<Slot>().handle; }
};
