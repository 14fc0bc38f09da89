// The running engine's objects, across the scenes that are loaded: it creates,
// builds from templates, finds and destroys them, and runs their steps in the
// frame's fixed order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {

// A named function that builds an object tree, fields set, before anything in it wakes.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

class World {
 public:
  static constexpr int kKeptAcrossLoads = -1;

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // A new object at the top of the world (or under `parent`), active. Its components
  // wake as they are added.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds `blueprint` under `parent` with waking held back, then wakes the tree.
  GameObject& Instantiate(const Template& blueprint, GameObject* parent = nullptr);
  // Ends an object (and its children) or a component now: handles read as absent at
  // once, OnDisable and OnDestroy run, and the memory goes at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps a top-level object when another scene loads.
  void KeepAcrossLoads(GameObject& object);

  // The first active object with this name, searched from the top down, or nullptr.
  GameObject* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  template <typename T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& root : roots_) root->GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  T* FindFirst(bool includeInactive = false) const {
    for (auto& root : roots_) {
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  // Scenes are registered builders, loaded by index at the end of a frame: every
  // object not kept across loads goes, the builder runs, and each component hears
  // OnSceneLoaded.
  void RegisterScene(int index, std::function<void(World&)> builder);
  void LoadScene(int index);
  int CurrentScene() const { return currentScene_; }
  bool SceneLoadPending() const { return pendingScene_ >= 0; }

  // The steps of a frame, in the order the engine calls them.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunRoutines();
  void RunLateUpdates();
  void BroadcastFocus(bool focused);
  // Frees what was destroyed and performs a pending scene load.
  void EndFrame();

  SlotTable& Slots() { return slots_; }
  std::size_t LiveObjectCount() const { return objectCount_; }

 private:
  friend class GameObject;
  friend class Component;

  GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  std::unique_ptr<GameObject> Detach(GameObject& object);
  bool Building() const { return buildDepth_ > 0; }
  void Wake(GameObject& object);
  void Sleep(GameObject& object);
  void GoLive(Component& component);
  void StopLive(Component& component);
  void EndObject(GameObject& object);
  void EndComponent(Component& component);
  template <typename Step>
  void ForEachLive(bool startedOnly, Step&& step);
  void PerformSceneLoad();

  SlotTable slots_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::map<int, std::vector<Component*>> live_;  // by order; holes are nullptr
  bool liveHoles_ = false;                       // a component stopped since the last close
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Handle<GameObject>> builtDuringTemplate_;
  std::map<int, std::function<void(World&)>> scenes_;
  int currentScene_ = -1;
  int pendingScene_ = -1;
  int buildDepth_ = 0;
  int iterating_ = 0;
  std::size_t objectCount_ = 0;
};

}  // namespace engine
