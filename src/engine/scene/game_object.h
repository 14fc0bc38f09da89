// A scene object: a name, a transform, components and children. The world owns
// it; everyone else holds a Handle<GameObject>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class World;

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return world_; }
  SlotTable::Id SlotId() const { return slot_; }
  Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool Destroyed() const { return destroyed_; }
  // A named physics layer index (see the physics layer's table); 0 is the default.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // The scene this object belongs to; -1 for objects kept across scene loads.
  int SceneIndex() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (destroyed_ || (!includeInactive && !ActiveInHierarchy())) return;
    for (auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() {
    for (GameObject* object = this; object; object = object->parent_) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  // Makes a child; it wakes as it is built unless a template is being built.
  GameObject& CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: to the top of its world).
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Goes up whenever any object moves to another parent, so that what is worked out
  // from the tree above an object can be kept until then.
  static std::uint64_t Reparentings();
  // A descendant by path of names ("Panel/Play"), or nullptr.
  GameObject* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> component);

  World& world_;
  std::string name_;
  Transform transform_;
  SlotTable::Id slot_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  int layer_ = 0;
  int sceneIndex_ = 0;
};

}  // namespace engine
