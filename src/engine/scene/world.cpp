/*
 * Keeps the object tree and, beside it, lists of live components grouped by order, which the
 * frame's steps walk. Waking an object calls Awake and puts its enabled components on those lists;
 * sleeping or destroying takes them off. A step may create, disable or destroy things while a walk
 * is running, so a removal leaves a null entry and destroyed memory is parked. EndFrame frees that
 * memory, closes the gaps and then carries out a requested scene load, so it has to run outside
 * the steps.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// A failure thrown inside a step is logged, and the frame goes on.
template <typename Step>
void Guarded(Component& component, const char* what, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogError("{} of {} failed: {}", what, component.Object().Name(), error.what());
  } catch (...) {
    LogError("{} of {} failed", what, component.Object().Name());
  }
}

}  // namespace

// Calls a component's protected step; the world is its friend, lambdas are not.
#define ENGINE_STEP(component, call, what) Guarded(component, what, [&] { component.call; })

World::World() { SlotTable::SetCurrent(&slots_); }

World::~World() {
  // Destroy everything properly so that components hear OnDestroy.
  while (!roots_.empty()) Destroy(*roots_.back());
  deadComponents_.clear();
  deadObjects_.clear();
  // Cleared only if it is still this world's table: a World constructed later has put its own
  // there.
  if (SlotTable::Current() == &slots_) SlotTable::SetCurrent(nullptr);
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  // Before the first scene load this is -1, the same value as kKeptAcrossLoads, so top-level
  // objects made that early survive loads.
  object->sceneIndex_ = currentScene_;
  GameObject& ref = Adopt(std::move(object), parent);
  if (Building()) builtDuringTemplate_.push_back(ref.GetHandle());
  return ref;
}

GameObject& World::Instantiate(const Template& blueprint, GameObject* parent) {
  // Templates may instantiate others. The depth count leaves the waking to the outermost call,
  // when the fields of the whole tree are set.
  ++buildDepth_;
  GameObject& root = CreateObject(blueprint.name, parent);
  try {
    blueprint.build(root);
  } catch (const std::exception& error) {
    // What was built before the failure stays in the world and is still woken below.
    LogError("Template {} failed to build: {}", blueprint.name, error.what());
  }
  if (--buildDepth_ == 0) {
    // Taken out first, so that anything the woken components instantiate starts with an empty
    // list.
    auto built = std::move(builtDuringTemplate_);
    builtDuringTemplate_.clear();
    for (auto& handle : built) {
      GameObject* object = handle.Get();
      // Wake each built tree once, from its top.
      if (object && (!object->parent_ || object == &root) && object->ActiveInHierarchy()) {
        Wake(*object);
      }
    }
    // Catches what the loop did not wake; on a tree already awake it finds nothing left to call.
    // The reference stays valid even if the root was destroyed, as its memory lasts until
    // EndFrame.
    if (!root.Destroyed() && root.ActiveInHierarchy()) Wake(root);
  }
  return root;
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject& ref = *object;
  ref.parent_ = parent;
  auto& siblings = parent ? parent->children_ : roots_;
  siblings.push_back(std::move(object));
  return ref;
}

// Hands ownership to the caller. The object must be in its parent's list, or in roots_ if it has
// no parent.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& candidate) { return candidate.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  object.parent_ = nullptr;
  return owned;
}

void World::Wake(GameObject& object) {
  if (object.destroyed_ || !object.ActiveInHierarchy()) return;
  Handle<GameObject> handle = object.GetHandle();
  // Index loops: a step may add components or children as it runs.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.destroyed_) continue;
    if (!component.awake_) {
      // Set before the call, so that a nested Wake does not call Awake twice, and a component
      // whose Awake throws still counts as awake.
      component.awake_ = true;
      ENGINE_STEP(component, Awake(), "Awake");
      // Awake may have destroyed or switched off this object. The handle then reads as absent,
      // while the memory itself is still there to be looked at.
      if (!handle || !object.ActiveInHierarchy()) return;
    }
    if (component.enabled_ && !component.live_ && !component.destroyed_) GoLive(component);
    if (!handle || !object.ActiveInHierarchy()) return;
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeSelf_) Wake(child);
    if (!handle || !object.ActiveInHierarchy()) return;
  }
}

// Stops routines on the whole branch, but only live components hear OnDisable, so branches already
// asleep pass through quietly.
void World::Sleep(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    component.StopAllRoutines();
    if (component.live_) StopLive(component);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) Sleep(*object.children_[i]);
}

void World::GoLive(Component& component) {
  component.live_ = true;
  // The order is remembered because StopLive must find the same bucket even if Order() has changed
  // since.
  component.bucketOrder_ = component.Order();
  auto& bucket = live_[component.bucketOrder_];
  component.bucketIndex_ = bucket.size();
  bucket.push_back(&component);
  // Queued by handle, so a component destroyed before its Start simply reads as absent.
  if (!component.started_) pendingStarts_.push_back(Handle<Component>(&component));
  ENGINE_STEP(component, OnEnable(), "OnEnable");
}

void World::StopLive(Component& component) {
  component.live_ = false;
  // Nulled, not erased: erasing would shift later entries, breaking their bucketIndex_ and making
  // a running walk skip one.
  live_[component.bucketOrder_][component.bucketIndex_] = nullptr;
  liveHoles_ = true;
  ENGINE_STEP(component, OnDisable(), "OnDisable");
}

void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Sleeping comes first, so the whole branch hears OnDisable before any part of it hears
  // OnDestroy.
  if (object.ActiveInHierarchy()) Sleep(object);
  EndObject(object);
  // Parked until EndFrame, because the caller may be a component of this very object.
  deadObjects_.push_back(Detach(object));
}

// Children end before the object's own components. Just the top object is detached; the rest stay
// owned by their parents and are freed with them.
void World::EndObject(GameObject& object) {
  object.destroyed_ = true;
  for (auto& child : object.children_) {
    if (!child->destroyed_) EndObject(*child);
  }
  for (auto& component : object.components_) EndComponent(*component);
  slots_.Remove(object.slot_);
}

void World::EndComponent(Component& component) {
  if (component.destroyed_) return;
  if (component.live_) StopLive(component);
  component.StopAllRoutines();
  component.destroyed_ = true;
  // A component that never woke, such as one on an inactive object, does not hear OnDestroy.
  if (component.awake_) ENGINE_STEP(component, OnDestroy(), "OnDestroy");
  slots_.Remove(component.slot_);
}

void World::Destroy(Component& component) {
  if (component.destroyed_) return;
  EndComponent(component);
  auto& list = component.object_->components_;
  // Looked up after the steps have run, since OnDisable or OnDestroy may have changed the list.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const auto& candidate) { return candidate.get() == &component; });
  deadComponents_.push_back(std::move(*it));
  list.erase(it);
}

void World::KeepAcrossLoads(GameObject& object) {
  // The mark goes on the topmost ancestor, as a scene load looks at top-level objects alone.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->sceneIndex_ = kKeptAcrossLoads;
}

GameObject* World::Find(std::string_view name) const {
  // Breadth-first, so that a top-level object wins over a deep one of the same name.
  std::vector<GameObject*> level;
  for (auto& root : roots_) level.push_back(root.get());
  while (!level.empty()) {
    std::vector<GameObject*> next;
    for (GameObject* object : level) {
      // An inactive object hides its whole branch from the search.
      if (!object->activeSelf_ || object->destroyed_) continue;
      if (object->name_ == name) return object;
      for (auto& child : object->children_) next.push_back(child.get());
    }
    level = std::move(next);
  }
  return nullptr;
}

void World::RunStarts() {
  // Starts may enable more components; they start in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i].Get();
    // One disabled before its Start is dropped here and queued again by its next GoLive. One
    // switched off and on within a frame is queued twice, and started_ stops the second entry.
    if (!component || component->started_ || !component->live_) continue;
    component->started_ = true;
    ENGINE_STEP((*component), Start(), "Start");
  }
  pendingStarts_.clear();
}

template <typename Step>
void World::ForEachLive(bool startedOnly, Step&& step) {
  ++iterating_;
  for (auto& [order, bucket] : live_) {
    // The size is read again each time round, so components that go live during the walk are
    // reached too if their place lies ahead.
    for (std::size_t i = 0; i < bucket.size(); ++i) {
      Component* component = bucket[i];
      // A component enabled this frame waits for its Start before its first step.
      if (component && (component->started_ || !startedOnly)) step(*component);
    }
  }
  --iterating_;
}

void World::RunFixedUpdates() {
  ForEachLive(true, [](Component& c) { ENGINE_STEP(c, FixedUpdate(), "FixedUpdate"); });
}

void World::RunUpdates() {
  ForEachLive(true, [](Component& c) { ENGINE_STEP(c, Update(), "Update"); });
}

void World::RunLateUpdates() {
  ForEachLive(true, [](Component& c) { ENGINE_STEP(c, LateUpdate(), "LateUpdate"); });
}

void World::RunRoutines() {
  // Both clocks are read once, so every routine in this pass sees the same moment.
  double gameTime = Time::Now(), realTime = Time::UnscaledNow();
  ++iterating_;
  for (auto& [order, bucket] : live_) {
    for (std::size_t i = 0; i < bucket.size(); ++i) {
      if (bucket[i] && !bucket[i]->routines_.empty()) bucket[i]->TickRoutines(gameTime, realTime);
    }
  }
  --iterating_;
}

void World::BroadcastFocus(bool focused) {
  ForEachLive(false, [focused](Component& c) {
    ENGINE_STEP(c, OnApplicationFocus(focused), "OnApplicationFocus");
  });
}

void World::EndFrame() {
  deadComponents_.clear();
  deadObjects_.clear();
  // Close the holes left by components that stopped, if any did.
  if (std::exchange(liveHoles_, false)) {
    for (auto& [order, bucket] : live_) {
      // Packs in place: [A, null, C] becomes [A, C], with C's index going from 2 to 1. The write
      // position never passes the read position.
      std::size_t kept = 0;
      for (Component* component : bucket) {
        if (!component) continue;
        component->bucketIndex_ = kept;
        bucket[kept++] = component;
      }
      bucket.resize(kept);
    }
  }
  if (pendingScene_ >= 0) PerformSceneLoad();
}

void World::RegisterScene(int index, std::function<void(World&)> builder) {
  scenes_[index] = std::move(builder);
}

void World::LoadScene(int index) {
  if (!scenes_.count(index)) {
    LogError("No scene with index {}", index);
    return;
  }
  // Just a request, carried out by EndFrame. A second call before then replaces the first.
  pendingScene_ = index;
}

void World::PerformSceneLoad() {
  // Cleared first, so a LoadScene made during the load is kept for the next EndFrame.
  int index = std::exchange(pendingScene_, -1);
  for (std::size_t i = roots_.size(); i-- > 0;) {
    // Backwards, because Destroy removes the entry. The bound is checked again since OnDestroy may
    // have removed other roots as well.
    if (i < roots_.size() && roots_[i]->sceneIndex_ != kKeptAcrossLoads) Destroy(*roots_[i]);
  }
  deadComponents_.clear();
  deadObjects_.clear();
  // Set before the builder runs, so that the objects it creates carry the new scene's index.
  currentScene_ = index;
  scenes_[index](*this);
  ForEachLive(false,
              [index](Component& c) { ENGINE_STEP(c, OnSceneLoaded(index), "OnSceneLoaded"); });
}

}  // namespace engine
