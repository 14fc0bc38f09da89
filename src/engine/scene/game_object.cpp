/*
 * Keeps an object's place in the tree and tells the world when its effective activity changes. An
 * object counts as active only if it and all its ancestors are, so SetActive, Attach and SetParent
 * work that out before calling Wake or Sleep. While the world is building, they make neither call.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {
// One counter for all worlds, raised once per completed SetParent; calls that return early leave
// it alone.
std::uint64_t reparentings = 0;
}  // namespace

std::uint64_t GameObject::Reparentings() { return reparentings; }

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {
  slot_ = world_.slots_.Add(this);
  ++world_.objectCount_;
}

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  // The slot is removed after this, so the object's own slot is still held while its children and
  // components are destroyed.
  components_.clear();
  world_.slots_.Remove(slot_);
  --world_.objectCount_;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (!object->activeSelf_ || object->destroyed_) return false;
  }
  return true;
}

int GameObject::SceneIndex() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->sceneIndex_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  // Under an inactive parent only the flag changes: the object was not active in the hierarchy
  // before and is not after, so there is nothing to wake or put to sleep.
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  if (!parentActive || world_.Building()) return;
  if (active) {
    world_.Wake(*this);
  } else {
    world_.Sleep(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The owner and slot are set before Wake, so the component can already reach its object and be
  // held by handle.
  ref.object_ = this;
  ref.slot_ = world_.slots_.Add(&ref);
  components_.push_back(std::move(component));
  if (!world_.Building() && ActiveInHierarchy()) world_.Wake(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
  return world_.CreateObject(std::move(name), this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || destroyed_) return;
  // The world pose is read before detaching, while the old parent still counts. It is then turned
  // back into local values: a world scale of 2 under a parent scaled by 4 becomes a local scale of
  // 0.5.
  glm::vec3 position = transform_.Position();
  float rotation = transform_.Rotation();
  glm::vec2 scale = transform_.LossyScale();
  bool wasActive = ActiveInHierarchy();
  auto self = world_.Detach(*this);
  world_.Adopt(std::move(self), parent);
  ++reparentings;
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    glm::vec2 parentScale = parent ? parent->transform_.LossyScale() : glm::vec2(1, 1);
    transform_.SetLocalScale(scale / parentScale);
  }
  transform_.MarkDirty();
  bool isActive = ActiveInHierarchy();
  if (world_.Building()) return;
  if (isActive && !wasActive) world_.Wake(*this);
  if (!isActive && wasActive) world_.Sleep(*this);
}

// Takes one name per level: "Panel/Play" looks for Panel here, then Play inside it. The first
// match is final, with no return to a later sibling of the same name. Inactive children are found,
// destroyed ones skipped, and an empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& child : current->children_) {
      if (!child->destroyed_ && child->name_ == name) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : world_.roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : world_.roots_;
  int current = SiblingIndex();
  if (current < 0) return;
  // The index is the final position, counted after the object is taken out: moving A to 2 in A B C
  // D gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  auto self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, std::move(self));
}

}  // namespace engine
