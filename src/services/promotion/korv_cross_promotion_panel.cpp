// The banner panel itself: its object tree, the download of the picture, the fade in
// and out, and the taps that open the link or close the banner.
#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/platform/input.h"
#include "engine/platform/web.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "services/promotion/korv_cross_promotion.h"

namespace {

constexpr float kScreenShare = 0.95f;      // of the screen's height (or width) the banner fills
constexpr float kMarkInset = 0.05f;        // marks sit this far inside the corners
constexpr float kMarkDepth = -1;           // in front of the picture
constexpr float kCrossHitHalfSize = 0.1f;  // how near the cross a tap closes only
constexpr float kFadePerSecond = 3;        // a whole fade takes a third of a second
constexpr float kMarkSize = 0.06f;         // of the screen's height
// 4 << 20 is 4,194,304 bytes. It is handed to the request as the reply limit, so it bounds the
// compressed file, while kMaxImageSide bounds the decoded picture.
constexpr std::size_t kMaxBannerBytes = 4u << 20;
// Far from the game's world, so that no other camera sees the panel.
constexpr glm::vec3 kPanelPlace{0, 100000, 0};
constexpr float kPanelHalfHeight = 0.5f;  // one unit is the screen's height

// Corners run counter-clockwise from the bottom left, and the two triangles share the diagonal
// from corner 0 to corner 2. The v coordinate runs against y: the bottom corners have v = 1 and
// the top ones v = 0.
std::shared_ptr<engine::Mesh> UnitQuad() {
  static const glm::vec2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  static const glm::vec2 kUvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  static const int kTriangles[] = {0, 1, 2, 0, 2, 3};
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(kCorners);
  mesh->SetUvs(kUvs);
  mesh->SetTriangles(kTriangles);
  return mesh;
}

// Adds a tinted unit quad under the parent, with a material of its own. The tint goes into
// _TintColor while Awake and Fade write _Color, so fading a part leaves its tint alone.
engine::GameObject& Part(engine::GameObject& parent, const char* name, glm::vec2 scale,
                         engine::Color tint, int order) {
  engine::GameObject& part = parent.GetWorld().CreateObject(name, &parent);
  part.AddComponent<engine::MeshFilter>().SetSharedMesh(UnitQuad());
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.OwnMaterial().SetColor("_TintColor", tint);
  renderer.SetSortingOrder(order);
  part.GetTransform().SetLocalScale(scale);
  return part;
}

// The caller must make sure that at + 3 is inside the span. The bytes are widened to unsigned
// before the shift, so a first byte of 0x80 or more does not run into a sign bit. Bytes 00 00 02
// 80 give 640.
std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
         (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// The picture's size from its header, before anything is decoded, so that a small
// file claiming a huge picture is refused without the memory for it; none for a
// format that is not PNG, GIF or JPEG, or a header that doesn't read.
std::optional<glm::ivec2> PictureSize(std::span<const std::uint8_t> b) {
  static const std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes cover the signature, the first chunk's length and type, and the width and height
  // at 16 and 20. A value too big for an int is cut to INT32_MAX rather than turning negative, and
  // UsableSize then refuses it.
  if (b.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), b.begin())) {
    return glm::ivec2(std::min<std::uint32_t>(BigEndian32(b, 16), INT32_MAX),
                      std::min<std::uint32_t>(BigEndian32(b, 20), INT32_MAX));
  }
  if (b.size() >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
    // GIF stores its sides as 16-bit numbers with the low byte first: 40 01 is 0x140, or 320.
    return glm::ivec2(b[6] | (b[7] << 8), b[8] | (b[9] << 8));
  }
  if (b.size() >= 4 && b[0] == 0xff && b[1] == 0xd8) {
    std::size_t at = 2;
    // Walks the JPEG segments until a frame header turns up. The bound keeps b[at + 8], the
    // furthest byte read, inside the data. Running out of data, or meeting a byte other than 0xff
    // where a marker belongs, ends the walk without a size.
    while (at + 9 < b.size() && b[at] == 0xff) {
      std::uint8_t marker = b[at + 1];
      std::size_t length = (std::size_t(b[at + 2]) << 8) | b[at + 3];
      // Markers c0 to cf are frame headers except c4, c8 and cc, which lie in the same range but
      // carry no picture size. A frame header gives the height before the width.
      bool frame =
          marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
      if (frame) return glm::ivec2((b[at + 7] << 8) | b[at + 8], (b[at + 5] << 8) | b[at + 6]);
      // The stored length counts its own two bytes but not the marker's two. A first segment of
      // length 16 at offset 2 leads to offset 20. Even a length of 0 moves on by 2, so the loop
      // ends.
      at += 2 + length;
    }
  }
  return std::nullopt;
}

// Asked twice for each picture, about the header's claim and about the decoded result. Refusing
// zero also protects the division by the height in BannerSize.
bool UsableSize(glm::ivec2 size) {
  return size.x > 0 && size.y > 0 && size.x <= Korv_CrossPromotion::kMaxImageSide &&
         size.y <= Korv_CrossPromotion::kMaxImageSide;
}

}  // namespace

Korv_CrossPromotion::Korv_CrossPromotion() = default;
Korv_CrossPromotion::~Korv_CrossPromotion() = default;

engine::Template Korv_CrossPromotion::PanelTemplate() {
  return {
      "CrossPromotionPanel", [](engine::GameObject& root) {
        root.GetTransform().SetPosition(kPanelPlace);
        auto& camera = root.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(kPanelHalfHeight);
        camera.SetBackground(std::nullopt);
        camera.SetDepth(100);  // over every other camera
        auto& panel = root.AddComponent<Korv_CrossPromotion>();
        engine::GameObject& box = root.GetWorld().CreateObject("Container", &root);
        panel.container = &box;
        panel.displayQuad = &Part(box, "DisplayQuad", {1, 1}, {1, 1, 1, 1}, 1);
        panel.tickButton = &Part(box, "Tick", {kMarkSize, kMarkSize}, {0.3f, 0.8f, 0.4f, 1}, 2);
        panel.crossButton = &Part(box, "Cross", {kMarkSize, kMarkSize}, {0.9f, 0.3f, 0.3f, 1}, 2);
        // Sorting order 0 puts the dark sheet behind the picture (1) and the marks (2). At 100
        // units it is a hundred screen heights on a side.
        panel.overlayBox = &Part(box, "Overlay", {100, 100}, {0, 0, 0, 0.6f}, 0);
      }};
}

engine::Camera* Korv_CrossPromotion::PanelCamera() {
  return Object().GetComponent<engine::Camera>();
}

// Leaves the panel hidden, with the camera off and the container inactive, until it is opened. The
// materials collected here are the ones Fade recolours each frame, so a part added to the
// container later would not fade with the rest. They start at fadeColor, whose alpha is 0 by
// default.
void Korv_CrossPromotion::Awake() {
  if (engine::Camera* camera = PanelCamera()) camera->SetEnabled(false);
  if (!container) return;
  materials_.clear();
  for (auto* renderer : container->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    materials_.push_back(&renderer->OwnMaterial());
    renderer->OwnMaterial().SetColor("_Color", fadeColor);
  }
  if (displayQuad) {
    if (auto* renderer = displayQuad->GetComponent<engine::MeshRenderer>()) {
      displayMaterial_ = &renderer->OwnMaterial();
    }
  }
  container->SetActive(false);
}

// The image's height must not be zero. A 1000x500 picture on a 1080x1920 screen starts at
// 3648x1824. The widest allowed is 1026, so both sides shrink by 0.28125 to 1026x513.
glm::vec2 Korv_CrossPromotion::BannerSize(glm::ivec2 image, glm::ivec2 screen) {
  float ratio = static_cast<float>(image.x) / static_cast<float>(image.y);
  float height = kScreenShare * static_cast<float>(screen.y);
  float width = ratio * height;
  float widest = kScreenShare * static_cast<float>(screen.x);
  if (width > widest) {
    float shrink = widest / width;
    width *= shrink;
    height *= shrink;
  }
  return {width, height};
}

engine::Routine Korv_CrossPromotion::PullCrossPromoData() {
  // An active container means that the banner is already up, so no second picture is fetched over
  // it.
  if (!container || container->ActiveSelf()) co_return;
  engine::LogInfo("Checking for cross promotions: {}", bannerURL);
  engine::WebRequest request;
  request.url = bannerURL;
  request.maxReplyBytes = kMaxBannerBytes;
  engine::WebOperation reply = engine::SendWebRequest(std::move(request));
  // The routine waits on its local handle; this copy lets OnDestroy cancel the request in the
  // meantime. It is emptied as soon as the reply is in.
  download_ = reply;
  if (!reply.Done())  // A pointer, not a copy: GCC 12 frees a copied capture early inside co_await.
    co_await engine::Until([op = &reply] { return op->Done(); });

  download_ = {};
  std::optional<glm::ivec2> claimed = PictureSize(reply.Body());
  std::string error;
  std::optional<engine::Image> image;
  // The checks run from left to right, so the decoder sees only a reply that succeeded and whose
  // header claims a usable size. In every other case image stays empty.
  if (reply.Succeeded() && claimed && UsableSize(*claimed))
    image = engine::DecodeImage(reply.Body(), error);
  // The decoded size is checked again because the header only claimed one. A failure of any kind
  // ends in CloseBanner, with bannerImage untouched.
  if (!image || !UsableSize(image->size)) {
    CloseBanner();
    co_return;
  }
  bannerImage = std::move(image);
  // Without a graphics system no texture is made, but the sizes and places below are still worked
  // out. The component owns the texture and the material gets a bare pointer, so bannerTexture has
  // to outlive its use there.
  if (engine::Engine::Current().FindSystem<engine::GraphicsSystem>()) {
    bannerTexture = engine::Texture::FromImage(*bannerImage, engine::TextureWrap::Clamp);
    if (displayMaterial_) displayMaterial_->SetTexture("_MainTex1", bannerTexture.get());
  }
  glm::ivec2 screen = engine::Engine::Current().GetPlatform().ScreenSize();
  glm::vec2 size = BannerSize(bannerImage->size, screen);
  bannerWidth = size.x;
  bannerHeight = size.y;
  // One world unit is the screen's height, so both sides are divided by screen.y. A banner of
  // 1026x513 on a screen 1920 high becomes about 0.534x0.267.
  glm::vec2 scale = size / static_cast<float>(screen.y);
  displayQuad->GetTransform().SetLocalScale(scale);
  // The tick goes to the bottom right and the cross to the bottom left. For a quad of 0.534x0.267
  // the tick's centre is at about (0.217, -0.084).
  tickButton->GetTransform().SetLocalPosition(
      glm::vec3(scale.x / 2 - kMarkInset, kMarkInset - scale.y / 2, kMarkDepth));
  crossButton->GetTransform().SetLocalPosition(
      glm::vec3(kMarkInset - scale.x / 2, kMarkInset - scale.y / 2, kMarkDepth));
  if (Korv_CrossPromotion* panel = Instance()) panel->OpenBanner();
}

void Korv_CrossPromotion::OnDestroy() { download_.Cancel(); }

// Taps are not looked at while a fade runs, so a banner that is fading out cannot be tapped a
// second time.
void Korv_CrossPromotion::Update() {
  if (fading) {
    Fade();
  } else if (IsBannerOpen()) {
    TakeTaps();
  }
}

void Korv_CrossPromotion::Fade() {
  // Unscaled time keeps the fade moving while the game's own time is stopped. At 60 frames a
  // second the step is 0.05, so a fade takes about 20 frames.
  float step = engine::Time::UnscaledDelta() * kFadePerSecond;
  fadeColor.a = std::clamp(fadeColor.a + (fadeIn ? step : -step), 0.0f, 1.0f);
  for (engine::Material* material : materials_) material->SetColor("_Color", fadeColor);
  if (fadeIn && fadeColor.a >= 1) fading = false;
  if (!fadeIn && fadeColor.a <= 0) {
    fading = false;
    // The banner is torn down only once it is fully transparent. This stays the last step, so that
    // no member is used after it.
    DestroyBanner();
  }
}

void Korv_CrossPromotion::TakeTaps() {
  const engine::Input& input = engine::Input::Current();
  glm::vec2 screen(engine::Engine::Current().GetPlatform().ScreenSize());
  for (const engine::Touch& touch : input.Touches()) {
    if (touch.fingerId != 0 || touch.phase != engine::TouchPhase::Ended) continue;
    glm::vec2 at = touch.position;
    // bannerWidth and bannerHeight are in pixels, like the touch, and the banner is centred on the
    // screen.
    bool onBanner = std::abs(at.x - screen.x / 2) < bannerWidth / 2 &&
                    std::abs(at.y - screen.y / 2) < bannerHeight / 2;
    // A tap beside the banner does nothing, and it also ends this frame's handling before the back
    // key is checked.
    if (!onBanner) return;
    glm::vec3 world = PanelCamera()->ScreenToWorldPoint(glm::vec3(at, 0));
    glm::vec3 cross = crossButton->GetTransform().Position();
    // Compared in world units, where 0.1 is a tenth of the screen's height. The zone reaches well
    // past the drawn cross, whose half size is 0.03.
    bool onCross = std::abs(world.x - cross.x) < kCrossHitHalfSize &&
                   std::abs(world.y - cross.y) < kCrossHitHalfSize;
    // The tick has no test of its own: a tap anywhere on the banner away from the cross opens the
    // link. Both kinds of tap then close the banner.
    if (!onCross) GoToLink();
    CloseBanner();
    return;
  }
  if (input.BackPressed()) CloseBanner();
}

void Korv_CrossPromotion::GoToLink() {
  // An empty click-through address skips only the ping; the link opens either way.
  if (!trackingURL.empty()) {
    engine::WebRequest ping;
    ping.url = trackingURL;
    engine::SendWebRequest(std::move(ping));  // its outcome is never looked at
  }
  engine::Engine::Current().GetPlatform().OpenUrl(linkURL);
}
