#include <array>

#include "content/d_theme.h"
#include "content/themed_element.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/service_store.h"
#include "engine/scene/world.h"

namespace {

// The three trees that hold every themed thing: the world, the core objects, the screens.
constexpr std::array<const char*, 3> kRootNames = {"GameCamera", "_Core", "UI"};

// Looked up at the first refresh only; a root missing then stays missing.
struct ThemeRefreshRoots {
  bool made = false;
  std::array<engine::Handle<engine::GameObject>, kRootNames.size()> parentObjects;
};

}  // namespace

void DTheme::RefreshThemeItems() {
  ThemeRefreshRoots& roots = engine::Services().Get<ThemeRefreshRoots>();
  if (!roots.made) {
    engine::World& world = engine::Engine::Current().GetWorld();
    for (size_t i = 0; i < kRootNames.size(); ++i)
      roots.parentObjects[i] = world.Find(kRootNames[i]);
    roots.made = true;
  }
  for (const engine::Handle<engine::GameObject>& root : roots.parentObjects) {
    engine::GameObject* object = root.Get();
    if (!object) continue;
    constexpr bool kIncludeInactive = true;
    for (ThemedElement* themed : object->GetComponentsInChildren<ThemedElement>(kIncludeInactive))
      themed->RefreshTheme();
  }
}
