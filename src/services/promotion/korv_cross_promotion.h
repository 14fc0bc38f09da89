// The cross-promotion banner: a full-screen picture of another game, downloaded from
// an address that the remote settings supply, shown over the stopped game at most
// once a day. A tap on it opens its link (after pinging a click-through address); a
// tap on its cross or the back key only closes it. Only the settings reply and the
// panel's own focus handler start it, and the settings fetch is off in this edition,
// so nothing here runs as shipped.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/image.h"
#include "engine/platform/web.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/hook.h"
#include "engine/scene/world.h"

namespace engine {
class Camera;
class Material;
class Texture;
class GameObject;
}  // namespace engine

class Korv_CrossPromotion : public engine::Component {
 public:
  Korv_CrossPromotion();
  ~Korv_CrossPromotion() override;
  static constexpr float hoursBetweenCrossPromoBanners = 24;
  static constexpr const char* kViewTimeKey = "CrossPromoTime";
  static constexpr const char* kFirstRequestKey = "CrossPromoTimeFirst";
  // A picture larger than this on a side is no banner (and would not fit a texture).
  static constexpr int kMaxImageSide = 8192;

  // Hooks that the start-up installs.
  static void SetCrossPromotionPanelActive(std::function<void(bool)> hook);
  static void SetCrossPromotionPanelAllowedToOpen(std::function<bool()> hook);
  static std::vector<engine::HookState> Calls();

  static Korv_CrossPromotion* Instance();
  static bool IsBannerOpen();
  static void SetUrls(const std::string& bannerURL, const std::string& linkURL,
                      const std::string& clickThroughURL);
  static void CreateCrossPromotion();
  static std::string FormatURL(std::string_view url);
  static void Initialize();
  static bool IsPastCooldown();
  static void StoreWasViewed();
  static void DestroyBanner();
  static void Abort();
  // The banner's size in pixels: 95% of the screen's height, or of its width where the
  // picture is wider, keeping the picture's proportions.
  static glm::vec2 BannerSize(glm::ivec2 image, glm::ivec2 screen);
  // The panel's object tree: camera and this component on the root, then the
  // container with the display quad, the tick, the cross and the overlay box.
  static engine::Template PanelTemplate();

  void OpenBanner();
  void CloseBanner();
  void GoToLink();
  engine::Routine PullCrossPromoData();

  std::string bannerURL;
  std::string linkURL;
  std::string trackingURL;
  std::optional<engine::Image> bannerImage;  // the downloaded picture
  std::unique_ptr<engine::Texture> bannerTexture;
  float bannerWidth = 0;
  float bannerHeight = 0;
  std::optional<std::int64_t> appLostFocusTime;  // UTC ticks
  bool fading = false;
  bool fadeIn = false;
  engine::Color fadeColor{1, 1, 1, 0};

  // Set by the panel's template.
  engine::Handle<engine::GameObject> container;
  engine::Handle<engine::GameObject> displayQuad;
  engine::Handle<engine::GameObject> tickButton;
  engine::Handle<engine::GameObject> crossButton;
  engine::Handle<engine::GameObject> overlayBox;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  void Fade();
  void TakeTaps();
  engine::Camera* PanelCamera();
  std::vector<engine::Material*> materials_;
  engine::Material* displayMaterial_ = nullptr;
  engine::WebOperation download_;  // the picture's request, cancelled if the panel goes
};
