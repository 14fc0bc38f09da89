// State of the game's static services (settings cache, records, tables, ...),
// owned by the running engine. A new engine over the same data folder therefore
// starts exactly as a relaunch of the game would, also inside one test.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Each service type gets a small number of its own on first use, so that finding a
// service is an index into a vector: the frame asks for some a hundred times.
std::size_t NextServiceSlot();
template <typename T>
std::size_t ServiceSlot() {
  static const std::size_t slot = NextServiceSlot();
  return slot;
}
}  // namespace detail

class ServiceStore {
 public:
  ServiceStore() = default;
  ServiceStore(const ServiceStore&) = delete;
  ServiceStore& operator=(const ServiceStore&) = delete;
  ~ServiceStore();

  // The service of type T, made with its default constructor on first use.
  template <typename T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    return Emplace<T>();
  }

  // Replaces any service of type T with one made from the arguments.
  template <typename T, typename... Args>
  T& Emplace(Args&&... args) {
    auto holder = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
    T& value = holder->value;
    Erase<T>();
    const std::size_t slot = detail::ServiceSlot<T>();
    if (slot >= services_.size()) services_.resize(slot + 1);
    order_.push_back(slot);
    services_[slot] = std::move(holder);
    return value;
  }

  template <typename T>
  T* Find() {
    const std::size_t slot = detail::ServiceSlot<T>();
    if (slot >= services_.size() || !services_[slot]) return nullptr;
    return &static_cast<Holder<T>*>(services_[slot].get())->value;
  }

  template <typename T>
  void Erase() {
    const std::size_t slot = detail::ServiceSlot<T>();
    if (slot >= services_.size()) return;
    // Out of the vector before it goes: a service shutting down may ask for others.
    std::unique_ptr<HolderBase> gone = std::move(services_[slot]);
  }

  // Destroys every service, the latest made first.
  void Clear();

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <typename T>
  struct Holder final : HolderBase {
    template <typename... Args>
    explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
  };

  std::vector<std::unique_ptr<HolderBase>> services_;  // by slot
  std::vector<std::size_t> order_;                     // slots as their services were made
};

// The store of the running engine. Only one is current at a time; asking when none
// is installed is a programming error and aborts with a message.
ServiceStore& Services();
bool HasServices();

// Makes a store current for its lifetime (the engine holds one; so can a test).
class ScopedServiceStore {
 public:
  ScopedServiceStore();
  ~ScopedServiceStore();
  ScopedServiceStore(const ScopedServiceStore&) = delete;
  ScopedServiceStore& operator=(const ScopedServiceStore&) = delete;
  ServiceStore& Store() { return store_; }

 private:
  ServiceStore store_;
  ServiceStore* previous_;
};

}  // namespace engine
