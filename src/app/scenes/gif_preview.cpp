#include "app/scenes/gif_preview.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "services/gif/gif_overlay.h"
#include "services/gif/gif_preview.h"
#include "services/gif/gif_preview_initializer.h"
#include "services/gif/recorder.h"
#include "services/gif/snapreel_recorder.h"
#include "text/font_asset.h"
#include "ui/screens/game_screen_services.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/svg_image.h"
#include "ui/widgets/tweenable_element.h"
#include "ui/widgets/ui_text.h"

namespace app {

namespace {

// The overlay's layer: only the overlay camera draws it.
constexpr int kOverlayLayer = 30;
// Beside the game camera, far below anything the game camera or the UI can see.
constexpr glm::vec3 kOverlayPlace{0, -100000, 0};
// The overlay is the whole canvas shrunk to a frame (320 pixels wide by default), so
// its figures are large: about a twelfth of the frame's height.
constexpr float kOverlayText = 110;
constexpr float kOverlaySmallText = 64;
constexpr float kOverlayIcon = 90;
constexpr float kOverlayEdge = 70;
// Digits only, so the Latin font serves every language.
constexpr const char* kOverlayFont = "Fonts/CenturyGothic SDF";

constexpr float kFrameMargin = 10;  // the panel's rim around the clip
constexpr float kSwitchText = 30;
constexpr float kProgressText = 28;
constexpr float kUploadIcon = 44;

UIText& OverlayText(engine::GameObject& root, std::string name, Place place, glm::vec2 size,
                    float fontSize, Role role, engine::HorizontalAlign align) {
  UIText* made = nullptr;
  Widget(root, std::move(name), place, size, false, [&](engine::GameObject& object) {
    made = &object.AddComponent<UIText>();
    made->SetAutoFindFont(false);
    made->SetFontAsset(LoadFontResource(kOverlayFont));
    made->SetFontSize(fontSize);
    made->SetRaycastTarget(false);
    made->SetAlignment(align, engine::VerticalAlign::Middle);
    object.AddComponent<UIThemedElement>().element = role;
  });
  return *made;
}

// A canvas of its own under the game camera, drawn by its disabled camera into each
// captured frame: deaths at the top left, the run's figure at the top right.
engine::Camera& BuildOverlay(engine::GameObject& gameCamera) {
  engine::Camera* camera = nullptr;
  Make(gameCamera, "GifOverlay", [&](engine::GameObject& root) {
    root.SetLayer(kOverlayLayer);
    root.GetTransform().SetLocalPosition(kOverlayPlace);
    camera = &root.AddComponent<engine::Camera>();
    camera->SetBackground(std::nullopt);
    camera->SetCullingMask(1u << kOverlayLayer);
    root.AddComponent<engine::ui::Canvas>().SetCamera(camera);
    auto& overlay = root.AddComponent<GifOverlay>();
    SvgImage& skull = Picture(root, Icon::Skull, TopLeft(kOverlayEdge, -kOverlayEdge), kOverlayIcon,
                              Role::ui_hud);
    skull.Object().GetComponent<TweenableElement>()->SetEnabled(false);
    overlay.deathsIcon = skull.Object().GetHandle();
    overlay.deaths =
        &OverlayText(root, "Deaths", TopLeft(kOverlayEdge + 160, -kOverlayEdge), {200, 120},
                     kOverlayText, Role::ui_hud, engine::HorizontalAlign::Left);
    overlay.score =
        &OverlayText(root, "Score", TopRight(-kOverlayEdge - 330, -kOverlayEdge), {420, 120},
                     kOverlayText, Role::ui_hud, engine::HorizontalAlign::Right);
    overlay.milliseconds =
        &OverlayText(root, "Milliseconds", TopRight(-kOverlayEdge - 40, -kOverlayEdge - 12),
                     {120, 80}, kOverlaySmallText, Role::ui_hud2, engine::HorizontalAlign::Left);
  });
  return *camera;
}

// The previews as the scene made them, for the screens' services.
struct RunPreviews {
  engine::Handle<GifPreview> pause;
  engine::Handle<GifPreview> gameEnd;
};

engine::Handle<GifPreview>& Slot(PreviewOf screen) {
  RunPreviews& previews = engine::Services().Get<RunPreviews>();
  return screen == PreviewOf::Pause ? previews.pause : previews.gameEnd;
}

// One side of the recording switch: a line of copy over a button.
engine::GameObject& SwitchPart(engine::GameObject& parent, const std::string& name,
                               std::string copyKey, Icon icon, std::string button,
                               std::function<void()> onClick) {
  auto& part = Widget(parent, name, Centre(0, 0), {0, 0}, false);
  Stretch(part);
  CopyLabel(part.Object(), name + "Text", std::move(copyKey), Centre(0, 45), {440, 110},
            kSwitchText, Role::ui_panelText);
  RoundButton(part.Object(), std::move(button), icon, Centre(0, -70), std::move(onClick),
              kSmallButtonSize);
  return part.Object();
}

// The panel itself: the clip, the switch and the upload's progress.
engine::GameObject& BuildPreview(engine::GameObject& holder, PreviewOf screen) {
  return Make(holder, "GifPreview", [&](engine::GameObject& object) {
    Stretch(object.AddComponent<engine::ui::RectTransform>());
    // The clip slides into its frame as the screen's contents do; the frame itself
    // grows and fades with the screen.
    object.AddComponent<TweenableElement>().tweenPosition.isUsed = true;
    auto& preview = object.AddComponent<GifPreview>();
    Slot(screen) = engine::Handle<GifPreview>(&preview);
    Widget(object, "Clip", Centre(0, 0), {0, 0}, false, [&](engine::GameObject& clip) {
      Stretch(*clip.GetComponent<engine::ui::RectTransform>());
      auto& image = clip.AddComponent<engine::ui::RawImage>();
      image.SetRaycastTarget(false);
      preview.previewImage = &image;
    });
    engine::GameObject& off =
        SwitchPart(object, "Reenable", "shareGif_disabled", Icon::Check, "OnPressReenableVideo",
                   Handler(preview, &GifPreview::OnPressReenableVideo));
    engine::GameObject& on =
        SwitchPart(object, "Redisable", "shareGif_enabled", Icon::Close, "OnPressDisableVideo",
                   Handler(preview, &GifPreview::OnPressDisableVideo));
    preview.reenable = off.GetHandle();
    preview.redisable = on.GetHandle();
    UIText& caption = CopyLabel(object, "ProgressCaption", "shareGif_uploading", Bottom(0, 60),
                                {300, 40}, kProgressText, Role::ui_panelText);
    preview.progressCaption = &caption;
    preview.progress = &Label(caption.Object(), "Progress", "0%", Centre(0, -36), {160, 40},
                              kProgressText, Role::ui_panelText);
    SvgImage& uploading = Picture(object, Icon::Share, TopRight(-kUploadIcon, -kUploadIcon),
                                  kUploadIcon, Role::ui_accent);
    preview.giphyImage = &uploading;
    // Nothing shows over the clip until the preview decides.
    for (engine::GameObject* part : {&off, &on, &caption.Object(), &uploading.Object()}) {
      part->SetActive(false);
    }
  });
}

// The screens ask for their preview through their services; a panel built later (its
// screen builds it when it first opens) is found by the time they ask.
void BindPreview(PreviewOf screen) {
  auto has = [] { return true; };
  auto play = [screen] {
    if (GifPreview* preview = Slot(screen).Get()) preview->PlayGif();
  };
  auto stop = [screen] {
    if (GifPreview* preview = Slot(screen).Get()) preview->StopGif();
  };
  GameScreenServices services = GameScreenServices::Get();
  // A new run frees the ring: the previews let go of the frame they last showed first.
  services.flushRecording = [] {
    for (PreviewOf each : {PreviewOf::Pause, PreviewOf::GameEnd}) {
      GifPreview* preview = Slot(each).Get();
      engine::ui::RawImage* image = preview ? preview->previewImage.Get() : nullptr;
      if (image) image->SetTexture(nullptr);
    }
    SnapreelRecorder::FlushMemory();
  };
  if (screen == PreviewOf::Pause) {
    services.hasPausePreview = has;
    services.playPausePreview = play;
    services.stopPausePreview = stop;
  } else {
    services.hasEndPreview = has;
    services.playEndPreview = play;
    services.stopEndPreview = stop;
  }
  GameScreenServices::Set(std::move(services));
}

}  // namespace

void AddGifRecording(engine::GameObject& gameCamera) {
  if (auto* camera = gameCamera.GetComponent<engine::Camera>()) {
    camera->SetCullingMask(camera->CullingMask() & ~(1u << kOverlayLayer));
  }
  engine::Camera& overlay = BuildOverlay(gameCamera);
  auto& recorder = gameCamera.AddComponent<Snapreel::Recorder>();
  recorder.SetOverlayCamera(&overlay);
  // Bound before the screens are built: a screen closes itself as it wakes, before its
  // panel exists, and asks its preview to stop.
  BindPreview(PreviewOf::Pause);
  BindPreview(PreviewOf::GameEnd);
}

void GifPreviewPanel(engine::GameObject& parent, PreviewOf screen, Place place, glm::vec2 size) {
  auto& frame = Panel(parent, "GifFrame", place, size, Role::ui_panel2);
  Widget(frame.Object(), "GifPreviewPlace", Centre(0, 0), size - glm::vec2(2 * kFrameMargin), false,
         [screen, &frame](engine::GameObject& object) {
           auto& initializer = object.AddComponent<GifPreviewInitializer>();
           initializer.preview = [screen](engine::GameObject& holder) {
             return &BuildPreview(holder, screen);
           };
           initializer.initialisePositionTween = [](engine::GameObject& panel) {
             auto* tween = panel.GetComponent<TweenableElement>();
             auto* rect = panel.GetComponent<engine::ui::RectTransform>();
             if (tween && rect) tween->tweenPosition.Init(rect);
           };
           initializer.frame = &frame;
         });
}

}  // namespace app
