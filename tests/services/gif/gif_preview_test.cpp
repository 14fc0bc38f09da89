// The clip preview: playback in capture order, the placeholder and the recording
// switch, the score overlay, the share panel's counter and the upload to the host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/d_theme.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/platform/web.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/web/loopback_server.h"
#include "engine/widgets/input_field.h"
#include "services/gif/gif_overlay.h"
#include "services/gif/gif_preview.h"
#include "services/gif/gif_run_info.h"
#include "services/gif/gif_share_message.h"
#include "services/gif/gif_upload.h"
#include "services/gif/recording_fixture.h"
#include "services/gif/snapreel_recorder.h"
#include "services/log_lines.h"

namespace gif_testing {
namespace {

// Builds a preview panel over the fixture's recorder and follows its playback one display frame at
// a time. The three pointers at the end stay null until Preview has run, so a test calls it before
// it looks at them.
class PreviewTest : public RecordingTest {
 protected:
  // A ring of `slots` at 15 a second with `captures` taken, one per frame of 1/15 s.
  Snapreel::Recorder& Recorded(int captures, float bufferSeconds = 3) {
    Snapreel::Recorder& recorder = AddRecorder({.width = 32, .bufferSeconds = bufferSeconds});
    SnapreelRecorder::StartRecording();
    // Each frame lasts exactly one capture interval, so every pass of the loop gives one capture.
    for (int i = 0; i < captures; ++i) Frames(1, 1.0 / 15);
    // Pausing keeps the ring still while it is played; otherwise the frames run by SlotsShown
    // would overwrite the slots under test.
    SnapreelRecorder::PauseRecording();
    Frames(1);  // the display frames from here on last 1/60 s
    return recorder;
  }
  GifPreview& Preview() {
    engine::GameObject& panel = World().CreateObject("GifPreview");
    image_ = &World().CreateObject("Image", &panel).AddComponent<engine::ui::RawImage>();
    reenable_ = &World().CreateObject("Reenable", &panel);
    redisable_ = &World().CreateObject("Redisable", &panel);
    auto& preview = panel.AddComponent<GifPreview>();
    preview.previewImage = image_;
    preview.reenable = reenable_;
    preview.redisable = redisable_;
    return preview;
  }
  // The slots shown over `frames` display frames of 1/60 s, each run of one slot once.
  std::vector<int> SlotsShown(GifPreview& preview, int frames) {
    // The list starts with the slot shown before any frame runs and grows only when the slot
    // changes. Four frames on 12 and then one on 13 give {12, 13}, so it tells the order and not
    // the duration.
    std::vector<int> shown{preview.Frame()};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (preview.Frame() != shown.back()) shown.push_back(preview.Frame());
    }
    return shown;
  }
  glm::vec4 Accent() const {
    return DTheme::Current().GetColorForTheme(DTheme::ThemeElement::ui_accent2);
  }

  engine::ui::RawImage* image_ = nullptr;
  engine::GameObject* reenable_ = nullptr;
  engine::GameObject* redisable_ = nullptr;
};

// Both ends are included: Slots(0, 9) has ten entries.
std::vector<int> Slots(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

TEST_F(PreviewTest, AFullRingPlaysFromItsOldestFrameInCaptureOrder) {
  // The ring has 45 slots, 15 a second for 3 seconds. The 12 captures beyond them overwrite slots
  // 0 to 11, which leaves the oldest picture in slot 12.
  Snapreel::Recorder& recorder = Recorded(45 + 12);
  ASSERT_EQ(recorder.GetFirstFrame(), 12);
  GifPreview& preview = Preview();
  preview.PlayGif();
  EXPECT_EQ(image_->GetTexture(), &recorder.GetFrames()[12]->Color());
  // Playback runs from 12 to 44, wraps to 0 to 11, then begins its second round with 12 and 13: 47
  // entries in all.
  std::vector<int> want = Slots(12, 44);
  for (int slot : Slots(0, 13)) want.push_back(slot);
  // A slot lasts four display frames, 1/15 s against 1/60 s, so 46 changes take 184 frames. The
  // resize cuts off a surplus; a list that is too short would be padded with zeros and fail the
  // comparison.
  std::vector<int> shown = SlotsShown(preview, 4 * 46);
  shown.resize(want.size());
  EXPECT_EQ(shown, want);
  EXPECT_EQ(image_->GetTexture(), &recorder.GetFrames()[preview.Frame()]->Color());
}

TEST_F(PreviewTest, AShortRecordingPlaysItsFramesAndStartsAgainAtTheFirst) {
  Recorded(10);
  GifPreview& preview = Preview();
  preview.PlayGif();
  // Ten captures leave 35 slots empty. After slot 9 the preview must go back to 0 and not run on
  // into the empty ones.
  std::vector<int> want = Slots(0, 9);
  want.push_back(0);
  want.push_back(1);
  std::vector<int> shown = SlotsShown(preview, 4 * 11);
  shown.resize(want.size());
  EXPECT_EQ(shown, want);
}

TEST_F(PreviewTest, WithRecordingOffThePlaceholderOffersTheSwitch) {
  Recorded(10);
  GifPreview& preview = Preview();
  GameSettings::SetGifRecording(false);
  // A real picture is put in first, so the null texture checked below proves that PlayGif took it
  // away.
  image_->SetTexture(&SnapreelRecorder::Recorder()->GetFrames()[0]->Color());
  preview.PlayGif();
  EXPECT_TRUE(reenable_->ActiveSelf());
  EXPECT_FALSE(redisable_->ActiveSelf());
  EXPECT_EQ(image_->Color(), Accent());
  EXPECT_EQ(image_->GetTexture(), nullptr);
  EXPECT_FALSE(preview.Playing());

  // The button stores the setting and also starts playback at once, because the ten frames
  // captured earlier are still in the ring.
  preview.OnPressReenableVideo();
  EXPECT_TRUE(GameSettings::GifRecording());
  EXPECT_TRUE(preview.Playing());
  EXPECT_FALSE(reenable_->ActiveSelf());
  // A white tint shows the clip in its own colours; the accent left from the placeholder would
  // stain it.
  EXPECT_EQ(image_->Color(), glm::vec4(1, 1, 1, 1));
}

TEST_F(PreviewTest, SwitchingOnWithNothingRecordedShowsTheWaitingPlaceholder) {
  // This recorder never captures anything, so switching on has nothing to play. The switch then
  // gives way to the second placeholder, still in the accent colour.
  AddRecorder({});
  GifPreview& preview = Preview();
  GameSettings::SetGifRecording(false);
  preview.PlayGif();
  preview.OnPressReenableVideo();
  EXPECT_FALSE(reenable_->ActiveSelf());
  EXPECT_TRUE(redisable_->ActiveSelf());
  EXPECT_EQ(image_->Color(), Accent());
}

TEST_F(PreviewTest, TheOverlayShowsTheScoreOfEachMode) {
  AddRecorder({});
  engine::GameObject& holder = World().CreateObject("GifOverlay");
  engine::GameObject& icon = World().CreateObject("DeathsIcon", &holder);
  auto text = [&](const char* name) {
    return &World().CreateObject(name, &holder).AddComponent<engine::ui::Text>();
  };
  auto* deaths = text("Deaths");
  auto* score = text("Score");
  auto* ms = text("Milliseconds");
  auto& overlay = holder.AddComponent<GifOverlay>();
  overlay.deathsIcon = &icon;
  overlay.deaths = deaths;
  overlay.score = score;
  overlay.milliseconds = ms;
  EXPECT_FALSE(score->AutoFindFont());
  GifRunInfo run{.gameType = "Marathon", .deaths = 7, .switchingBounces = 42};
  // The source reads run by reference, so each change of gameType in the loop is seen by the next
  // UpdateScore.
  GifRunInfo::SetSource([&] { return std::optional(run); });

  struct Case {
    const char* mode;
    float distance, time;
    bool icon;
    const char *deaths, *score, *ms;
  };
  // A distance of 12.34 shows as 123, in tenths without the fraction. A time of 75.25 splits into
  // 01:15 and 250. Switching shows its 42 bounces and ignores the distance of 3.
  const Case cases[] = {
      {"Marathon", 12.34f, 0, true, "7", "123", ""},
      {"SetLevel", 0, 75.25f, true, "7", "01:15", "250"},
      {"Switching", 3, 0, false, "", "42", ""},
  };
  for (const Case& c : cases) {
    run.gameType = c.mode;
    ScoreManager::SetCurrentDistance(c.distance);
    ScoreManager::SetCurrentTime(c.time);
    // This drops the 7 of the case before, so Switching, whose icon is hidden, passes even if the
    // overlay leaves the text alone.
    deaths->SetText("");
    overlay.UpdateScore();
    EXPECT_EQ(icon.ActiveSelf(), c.icon) << c.mode;
    EXPECT_EQ(deaths->GetText(), c.deaths) << c.mode;
    EXPECT_EQ(score->GetText(), c.score) << c.mode;
    EXPECT_EQ(ms->GetText(), c.ms) << c.mode;
  }
  Frames(1);  // started: the recorder now asks it before each frame's overlay
  run.gameType = "Switching";
  SnapreelRecorder::StartRecording();
  EXPECT_EQ(score->GetText(), "42");
}

TEST_F(PreviewTest, TheShareCounterCountsDownFrom140) {
  AddRecorder({});
  engine::GameObject& panel = World().CreateObject("GifShareMessage");
  auto& field = World().CreateObject("Text", &panel).AddComponent<engine::ui::InputField>();
  auto* count = &World().CreateObject("Count", &panel).AddComponent<engine::ui::Text>();
  auto& share = panel.AddComponent<GifShareMessage>();
  share.shareText = &field;
  share.characterCount = count;
  Frames(1);
  // After its first frame the panel already offers a message, though the test has set none.
  EXPECT_FALSE(field.GetText().empty());
  // The count may go below zero: 140 - 150 = -10. The second text uses up 5 and not 4, since the
  // emoji counts as two, as it does in UTF-16, and the three other characters as one each.
  for (auto [text, shown] : {std::pair{std::string(150, 'a'), "-10"}, {"日本語😀", "135"}}) {
    field.SetText(text);
    share.UpdateCharacterCount();
    EXPECT_EQ(count->GetText(), shown) << text;
  }
}

// Only a string at data.id counts as an id. A missing data, a missing id, the number 5 and a reply
// that is not JSON all give none.
TEST(GifUploadReply, TakesTheIdOfItsDataOrSaysWhyNot) {
  struct Case {
    const char* reply;
    std::optional<std::string> id;
  };
  const Case cases[] = {
      {R"({"data": {"id": "abc123"}, "meta": {"status": 200}})", "abc123"},
      {R"({"meta": {"status": 200}})", std::nullopt},
      {R"({"data": {"url": "x"}})", std::nullopt},
      {R"({"data": {"id": 5}})", std::nullopt},
      {"<html>busy</html>", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(gif_upload::ReadUploadedId(c.reply, error), c.id) << c.reply;
    // The error text is filled exactly when there is no id, so a caller can rely on either one.
    EXPECT_EQ(error.empty(), c.id.has_value()) << c.reply;
  }
}

class UploadTest : public PreviewTest {
 protected:
  UploadTest() { engine_->AddSystem<engine::WebSystem>(); }
  void Upload(GifPreview& preview, const std::string& path) {
    preview.gifPath = path;
    preview.GiphyShare();
    // The host answers over a real connection, so the loop sleeps in real time as well as running
    // frames. It gives up after 300 rounds, at least 1.5 seconds, so a stuck upload fails the
    // checks and does not hang the test.
    for (int i = 0; i < 300 && preview.Uploading(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Frames(2);
  }
  std::string SavedClip() {
    const std::string path = (folder_ / "clip.gif").string();
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the path is handed out.
    std::ofstream(path, std::ios::binary) << "GIF89a-bytes";
    return path;
  }
};

TEST_F(UploadTest, PostsTheFormAndKeepsTheIdTheHostGives) {
  test_web::LoopbackServer host([](const test_web::HeardRequest&) {
    return test_web::Answer{.body = R"({"data": {"id": "FeRrEt"}})"};
  });
  GifSharingConfig::Install({.dataFolder = folder_.string(),
                             .uploadUrl = host.Url("/v1/gifs"),
                             .apiKey = "abcdefgh12345"});
  AddRecorder({});
  GifPreview& preview = Preview();
  LogLines log;
  Upload(preview, SavedClip());
  EXPECT_EQ(preview.UploadedId(), std::optional<std::string>("FeRrEt"));
  EXPECT_EQ(log.Count("Giphy uploaded: FeRrEt"), 1);
  ASSERT_EQ(host.Heard().size(), 1u);
  const test_web::HeardRequest heard = host.Heard()[0];
  EXPECT_EQ(heard.path, "/v1/gifs");
  const std::string& body = heard.body;
  const auto key = body.find("name=\"api_key\""), user = body.find("name=\"username\""),
             tags = body.find("name=\"tags\""),
             file = body.find("name=\"file\"; filename=\"file.dat\"");
  ASSERT_NE(file, std::string::npos) << body;
  // Only the file position is checked for npos beforehand. As npos is the largest value, a missing
  // key, username or tags field would break this chain too.
  EXPECT_TRUE(key < user && user < tags && tags < file);
  EXPECT_NE(body.find("abcdefgh12345"), std::string::npos);
  EXPECT_NE(body.find("Quibbly, Korvwerk"), std::string::npos);
  EXPECT_NE(body.find("GIF89a-bytes"), std::string::npos);
}

TEST_F(UploadTest, AReplyWithoutAnIdOrAMissingFileIsALoggedError) {
  test_web::LoopbackServer host([](const test_web::HeardRequest&) {
    return test_web::Answer{.body = R"({"meta": {"status": 200}})"};
  });
  GifSharingConfig::Install({.dataFolder = folder_.string(), .uploadUrl = host.Url("/v1/gifs")});
  AddRecorder({});
  GifPreview& preview = Preview();
  LogLines log;
  Upload(preview, SavedClip());
  EXPECT_EQ(preview.UploadedId(), std::nullopt);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "the GIF upload reply has no data.id"));

  preview.StopGif();
  Upload(preview, (folder_ / "gone.gif").string());
  // The missing file is noticed before anything is sent: the host has still heard just the one
  // request of the first upload.
  EXPECT_EQ(log.CountStartingWith("No GIF to upload at "), 1);
  EXPECT_EQ(host.Heard().size(), 1u);
}

}  // namespace
}  // namespace gif_testing
