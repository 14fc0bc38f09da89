#include "engine/scene/resources.h"

#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace engine {

Resources::State& Resources::Store() { return Services().Get<State>(); }

void Resources::SetRoot(std::string root) { Store().root = std::move(root); }
const std::string& Resources::Root() { return Store().root; }

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
  State& state = Store();
  auto key = std::make_pair(type, std::string(path));
  if (auto found = state.loaded.find(key); found != state.loaded.end()) return found->second;
  auto loader = state.loaders.find(type);
  if (loader == state.loaders.end()) {
    LogError("No loader for resources like {}", path);
    return nullptr;
  }
  std::shared_ptr<void> resource = loader->second(state.root, key.second);
  if (resource) state.loaded.emplace(std::move(key), resource);
  return resource;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path,
                                         const std::function<std::shared_ptr<void>()>& load) {
  State& state = Store();
  auto key = std::make_pair(type, std::string(path));
  if (auto found = state.loaded.find(key); found != state.loaded.end()) return found->second;
  std::shared_ptr<void> resource = load();
  if (resource) state.loaded.emplace(std::move(key), resource);
  return resource;
}

void Resources::UnloadUnused() {
  std::erase_if(Store().loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Resources::LoadedCount() { return Store().loaded.size(); }

}  // namespace engine
