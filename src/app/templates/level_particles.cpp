#include "app/templates/level_particles.h"

#include <span>
#include <string>

#include "app/templates/prop_art.h"
#include "app/templates/prop_themed_tint.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/svg_texture.h"

namespace app {

namespace {

using Role = DTheme::ThemeElement;

constexpr float kMarkerSize = 0.6f;
constexpr int kSmallArtPixels = 48;   // particles well under a world unit
constexpr int kLargeArtPixels = 160;  // the ripple and the blast, a few units across
// A cone's half-angle: the bounce's spray fans wide of the ball, which leaves along
// the normal faster than the dots do.
constexpr float kSprayDegrees = 65;

// One effect of the level: the art each particle wears and how the particles move.
// Each is told apart by its shape and its motion as well as its colour role, since
// in the nearly monochrome themes several roles share a colour.
struct Burst {
  const char* name;
  const char* art;  // under art/effects
  int artPixels;
  Role role;
  int count;                    // at each play
  engine::FloatRange speed;     // negative flies inward
  engine::FloatRange size;      // world units
  engine::FloatRange lifetime;  // seconds
  engine::FloatRange spin;      // degrees a second
  float endSize;                // times the start size
  float drag;                   // share of speed lost a second
  glm::vec2 gravity;            // world units a second squared
  engine::ParticleShape shape;
  float radius;                        // of the circle they start within
  std::span<const Role> palette = {};  // each particle in one of these, in place of `role`
};

using Shape = engine::ParticleShape;

// The win's confetti, in the finish line's colour, the modes', the crown's and the
// ball's: several colours in every theme, even the nearly monochrome ones.
constexpr Role kConfettiRoles[] = {Role::g_finish,  Role::ui_mode1B, Role::ui_mode2B,
                                   Role::ui_mode4B, Role::ui_crown,  Role::g_player};
static_assert(std::size(kConfettiRoles) <= engine::ParticleSettings::kPaletteSize);

// The slots of the level's effects, in the order InstallLevelParticles fills them.
// clang-format off
constexpr Burst kBursts[] = {
  // name             art         pixels           role                count speed     size            lifetime      spin        endSize drag  gravity   shape          radius
  // Dots that gather in to the ball as it appears.
  {"SpawnIn",        "dot",      kSmallArtPixels, Role::g_player,     28, {-4.5f, -3}, {0.15f, 0.35f}, {0.55f, 0.75f}, {0, 0}, 0.3f, 1.5f, {0, 0},  Shape::Circle, 2.4f},
  // Confetti that bursts up, tumbles and falls, in several of the theme's colours.
  {"Win",            "confetti", kSmallArtPixels, Role::g_finish,     70, {7, 14},  {0.45f, 0.8f},  {1.0f, 1.6f},  {-720, 720}, 0.8f, 1.8f, {0, -14}, Shape::Circle, 0.5f, kConfettiRoles},
  // Sparkles that flare out from the coin and shrink away, turning.
  {"Pickup",         "sparkle",  kSmallArtPixels, Role::g_pickup,     16, {3, 7},   {0.5f, 0.9f},   {0.45f, 0.75f}, {-240, 240}, 0.1f, 3.0f, {0, 0},   Shape::Circle, 0.3f},
  // A spray of dots fanned out off the line, falling back.
  {"BallBounce",     "dot",      kSmallArtPixels, Role::g_band,       14, {4, 9},   {0.18f, 0.36f}, {0.3f, 0.5f},  {0, 0},     0.3f,  4.0f, {0, -6},  Shape::Cone,   0.1f},
  // One ring that ripples out from where the ball met the line.
  {"LineBounce",     "ring",     kLargeArtPixels, Role::g_node,        1, {0, 0},   {1, 1},         {0.35f, 0.35f}, {0, 0},    4.5f,  0.0f, {0, 0},   Shape::Circle, 0.0f},
  // Thick bubbles that spring off a bouncy wall and swell as they fade.
  {"BouncyWall",     "bubble",   kSmallArtPixels, Role::g_bouncyWall,  8, {2, 6},   {0.25f, 0.5f},  {0.3f, 0.5f},  {-90, 90},   1.8f, 3.0f, {0, 0},   Shape::Circle, 0.3f},
  // Splinters that break off the wall, spin and drop.
  {"WallSmash",      "shard",    kSmallArtPixels, Role::g_smashyWall,  0, {1, 5},   {0.35f, 0.7f},  {0.5f, 0.9f},  {-720, 720}, 0.6f, 1.0f, {0, -16}, Shape::Box,    0.5f},
  // A spiky flash where the ball dies, that swells, turns and fades.
  {"BallDeathBlast", "blast",    kLargeArtPixels, Role::g_player,      1, {0, 0},   {2.2f, 2.2f},   {0.3f, 0.3f},  {90, 90},    1.6f, 0.0f, {0, 0},   Shape::Circle, 0.0f},
  // The ball's bits, in the ball's and the modes' colours, flung out and falling.
  {"BallDeath",      "dot",      kSmallArtPixels, Role::g_player,      0, {3, 10},  {0.15f, 0.45f}, {0.6f, 1.1f},  {0, 0},      0.5f, 2.0f, {0, -12}, Shape::Circle, 0.4f},
};
// clang-format on

engine::Template BurstTemplate(const Burst& burst) {
  return {burst.name, [burst](engine::GameObject& root) {
            engine::ParticleSettings settings;
            settings.burst = burst.count;
            settings.speed = burst.speed;
            settings.size = burst.size;
            settings.lifetime = burst.lifetime;
            settings.rotation = {0, 360};
            settings.angularVelocity = burst.spin;
            settings.endSize = burst.endSize;
            settings.drag = burst.drag;
            settings.gravity = burst.gravity;
            settings.shape = burst.shape;
            settings.radius = burst.radius;
            settings.coneAngle = kSprayDegrees;
            settings.box = {1, 1};     // scaled to the wall by the smash
            settings.boxSpread = 180;  // splinters fly every way
            const DTheme& theme = DTheme::Current();
            settings.startColor = theme.GetColorForTheme(burst.role);
            for (Role role : burst.palette) {
              settings.palette[static_cast<std::size_t>(settings.paletteCount++)] =
                  theme.GetColorForTheme(role);
            }
            auto& particles = root.AddComponent<engine::ParticleSystem>(settings, false);
            particles.SetArt(PropArt(std::string("effects/") + burst.art), burst.artPixels);
            particles.SetSortingOrder(5);
          }};
}

engine::Template DeathMarkerTemplate() {
  return {"DeathPoint", [](engine::GameObject& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.SetArt(PropArt("props/death_marker"), glm::vec2(kMarkerSize));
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
