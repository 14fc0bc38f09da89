/*
 * Finds resources by type and path in one cache, and on a miss makes them with the type's
 * registered loader or with the function the caller passed. Root, loaders and cache live together
 * in the running engine's service store, so a new engine needs its root and loaders set again.
 */
#include "engine/scene/resources.h"

#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace engine {

Resources::State& Resources::Store() { return Services().Get<State>(); }

void Resources::SetRoot(std::string root) { Store().root = std::move(root); }
const std::string& Resources::Root() { return Store().root; }

namespace {

// A held resource of that type and path, else the one `make` gives, held when there is one.
template <typename Cache, typename Make>
std::shared_ptr<void> Cached(Cache& loaded, std::type_index type, std::string_view path,
                             const Make& make) {
  // The type is part of the key, so one path asked for as two types gives two separate entries.
  auto key = std::make_pair(type, std::string(path));
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  std::shared_ptr<void> resource = make(key.second);
  // An empty result is not stored, which is what lets the next call try again.
  if (resource) loaded.emplace(std::move(key), resource);
  return resource;
}

}  // namespace

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
  State& state = Store();
  return Cached(state.loaded, type, path, [&](const std::string& key) -> std::shared_ptr<void> {
    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
      LogError("No loader for resources like {}", key);
      return nullptr;
    }
    return loader->second(state.root, key);
  });
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path,
                                         const std::function<std::shared_ptr<void>()>& load) {
  return Cached(Store().loaded, type, path, [&](const std::string&) { return load(); });
}

void Resources::UnloadUnused() {
  // A count of 1 is the cache's own reference. A resource held by another cached one may survive
  // this pass and go in a later one.
  std::erase_if(Store().loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Resources::LoadedCount() { return Store().loaded.size(); }

}  // namespace engine
