// State of the game's static services (settings cache, records, tables, ...),
// owned by the running engine. A new engine over the same data folder therefore
// starts exactly as a relaunch of the game would, also inside one test.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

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
    order_.push_back(std::type_index(typeid(T)));
    services_[std::type_index(typeid(T))] = std::move(holder);
    return value;
  }

  template <typename T>
  T* Find() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : &static_cast<Holder<T>*>(it->second.get())->value;
  }

  template <typename T>
  void Erase() {
    services_.erase(std::type_index(typeid(T)));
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

  std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> services_;
  std::vector<std::type_index> order_;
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
