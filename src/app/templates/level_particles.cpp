#include "app/templates/level_particles.h"

#include "app/templates/prop_art.h"
#include "app/templates/prop_themed_tint.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"

namespace app {

namespace {

using Role = DTheme::ThemeElement;

constexpr float kMarkerSize = 0.6f;

struct Burst {
  const char* name;
  Role role;
  int count;
  engine::FloatRange speed;
  engine::FloatRange size;
  engine::FloatRange lifetime;
  engine::ParticleShape shape;
};

// Bursts that differ only in these values.
constexpr Burst kBursts[] = {
    {"SpawnIn",
     Role::g_player,
     24,
     {1, 4},
     {0.15f, 0.35f},
     {0.3f, 0.6f},
     engine::ParticleShape::Circle},
    {"Win", Role::g_finish, 40, {3, 9}, {0.2f, 0.45f}, {0.5f, 1.0f}, engine::ParticleShape::Circle},
    {"Pickup",
     Role::g_pickup,
     16,
     {2, 5},
     {0.15f, 0.3f},
     {0.3f, 0.5f},
     engine::ParticleShape::Circle},
    {"BallBounce",
     Role::g_band,
     10,
     {3, 7},
     {0.1f, 0.25f},
     {0.2f, 0.4f},
     engine::ParticleShape::Cone},
    {"LineBounce", Role::g_node, 1, {0, 0}, {1, 1}, {0.25f, 0.25f}, engine::ParticleShape::Circle},
    {"BouncyWall",
     Role::g_bouncyWall,
     12,
     {2, 6},
     {0.1f, 0.25f},
     {0.2f, 0.4f},
     engine::ParticleShape::Circle},
    {"WallSmash",
     Role::g_smashyWall,
     0,
     {1, 4},
     {0.15f, 0.4f},
     {0.4f, 0.8f},
     engine::ParticleShape::Box},
    {"BallDeathBlast",
     Role::g_player,
     1,
     {0, 0},
     {2.5f, 2.5f},
     {0.3f, 0.3f},
     engine::ParticleShape::Circle},
    {"BallDeath",
     Role::g_player,
     0,
     {3, 10},
     {0.15f, 0.4f},
     {0.5f, 1.1f},
     engine::ParticleShape::Circle},
};

engine::Template BurstTemplate(const Burst& burst) {
  return {burst.name, [burst](engine::GameObject& root) {
            engine::ParticleSettings settings;
            settings.burst = burst.count;
            settings.speed = burst.speed;
            settings.size = burst.size;
            settings.lifetime = burst.lifetime;
            settings.shape = burst.shape;
            settings.startColor = DTheme::Current().GetColorForTheme(burst.role);
            auto& particles = root.AddComponent<engine::ParticleSystem>(settings, false);
            particles.SetSortingOrder(5);
          }};
}

engine::Template DeathMarkerTemplate() {
  return {"DeathPoint", [](engine::GameObject& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.SetArt(PropArt("disc"), glm::vec2(kMarkerSize));
            sprite.SetSortingOrder(1);
            root.AddComponent<ThemedTint>(Role::g_wall);
          }};
}

}  // namespace

void InstallLevelParticles(Assets& assets) {
  engine::Template* slots[] = {
      &assets.spawnInParticles,       &assets.winLevelParticles,       &assets.pickupParticles,
      &assets.bounceParticleTemplate, &assets.lineBounceParticles,     &assets.bouncyWallParticles,
      &assets.wallSmashParticles,     &assets.ballDeathBlastParticles, &assets.ballDeathParticles,
  };
  for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = BurstTemplate(kBursts[i]);
  assets.deathPoint = DeathMarkerTemplate();
}

}  // namespace app
