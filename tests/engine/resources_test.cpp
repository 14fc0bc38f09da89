/*
 * Checks that the resource cache hands out one shared object per path, whether a registered loader
 * or the caller's own function makes it, and that unheld entries stay until UnloadUnused is
 * called. Both tests open a service store first and count the calls that make a resource, which
 * shows when the cache answered instead.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/service_store.h"

namespace {

struct Note {
  std::string path;
};

TEST(Resources, EachPathLoadsOnceAndUnusedOnesCanBeLetGo) {
  engine::ScopedServiceStore store;
  int loads = 0;
  engine::Resources::SetRoot("/assets");
  engine::Resources::SetLoader<Note>([&](const std::string& root, const std::string& path) {
    ++loads;
    return path == "missing" ? nullptr : std::make_shared<Note>(Note{root + "/" + path});
  });
  auto first = engine::Resources::Load<Note>("Fonts/Japanese");
  auto again = engine::Resources::Load<Note>("Fonts/Japanese");
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(first->path, "/assets/Fonts/Japanese");
  EXPECT_EQ(engine::Resources::Load<Note>("missing"), nullptr);
  // One run for the font, whose second load came from the cache, and one for "missing", which
  // reached the loader and gave null.
  EXPECT_EQ(loads, 2);

  engine::Resources::Load<Note>("Textures/BG/BG_Squared");
  // The font and the texture. The null result for "missing" is not counted, and the texture's
  // returned pointer was dropped at once, so the cache alone holds it.
  EXPECT_EQ(engine::Resources::LoadedCount(), 2u);
  engine::Resources::UnloadUnused();  // only the font is still held
  EXPECT_EQ(engine::Resources::LoadedCount(), 1u);
}

TEST(Resources, AResourceMadeByItsCallerIsSharedAndLetGoTheSameWay) {
  engine::ScopedServiceStore store;
  int made = 0;
  auto make = [&] {
    ++made;
    return std::make_shared<Note>(Note{"face"});
  };
  // A weak pointer, so that the test itself does not keep the resource alive and can see when the
  // cache lets it go.
  std::weak_ptr<Note> kept = engine::Resources::Load<Note>("Fonts/face#ja", make);
  EXPECT_FALSE(kept.expired()) << "the cache holds it";
  auto shown = engine::Resources::Load<Note>("Fonts/face#ja", make);
  EXPECT_EQ(shown, kept.lock());
  EXPECT_EQ(made, 1);
  engine::Resources::UnloadUnused();
  EXPECT_FALSE(kept.expired()) << "still shown";
  shown.reset();
  engine::Resources::UnloadUnused();
  EXPECT_TRUE(kept.expired());
}

}  // namespace
