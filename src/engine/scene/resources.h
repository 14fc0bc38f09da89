// Resources loaded by path ("art/ball.svg", "Fonts/Japanese"): each kind has a loader,
// each path is loaded once and shared, and what nothing holds any more can be let go.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources {
 public:
  // Loaders take the full file path (the root joined with the asked path) or, for
  // resources that are not files, the asked path itself; none when it can't be had.
  template <typename T>
  using Loader =
      std::function<std::shared_ptr<T>(const std::string& root, const std::string& path)>;

  // The folder that resource paths start from (the game's assets).
  static void SetRoot(std::string root);
  static const std::string& Root();

  template <typename T>
  static void SetLoader(Loader<T> loader) {
    Store().loaders[std::type_index(typeid(T))] =
        [loader = std::move(loader)](const std::string& root, const std::string& path) {
          return std::static_pointer_cast<void>(loader(root, path));
        };
  }

  // The resource at `path`, loaded on first use; none when it can't be loaded (the
  // loader logs why). A failed load is tried again on the next call.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAny(std::type_index(typeid(T)), path));
  }

  // The same for a resource that no registered loader makes: `load` makes it when the
  // path is not held yet.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path,
                                 const std::function<std::shared_ptr<T>()>& load) {
    return std::static_pointer_cast<T>(
        LoadAny(std::type_index(typeid(T)), path, [&] { return std::shared_ptr<void>(load()); }));
  }

  // Forgets every resource that only this cache still holds.
  static void UnloadUnused();
  static std::size_t LoadedCount();

 private:
  struct State {
    std::string root;
    std::map<std::type_index,
             std::function<std::shared_ptr<void>(const std::string&, const std::string&)>>
        loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
  };
  static State& Store();
  static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
  static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path,
                                       const std::function<std::shared_ptr<void>()>& load);
};

}  // namespace engine
