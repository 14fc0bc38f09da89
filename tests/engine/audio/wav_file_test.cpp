/*
 * Writes small WAV files into a temporary folder and reads them back through the clip loader and
 * the streaming reader. Good files must give back the samples that were written, whatever their
 * layout. Bad ones must give a null clip and one logged error that names the file and the reason.
 * The last test uses the reader directly, with a header parsed beforehand, to check looping and
 * rewinding.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/log.h"

namespace {

using audio_test::Sine;
using audio_test::TempFolder;
using audio_test::WavBytes;
using audio_test::WavLayout;

// Copies the samples into a vector so they can be compared with what was written.
std::vector<std::int16_t> Held(const engine::AudioClip& clip) {
  return {clip.Samples().begin(), clip.Samples().end()};
}

struct ReadableCase {
  const char* name;
  WavLayout layout;
  engine::AudioClip::Loading loading;
};

TEST(WavFile, LoadsMonoAndStereoWhetherDecodedOrStreamed) {
  // The extra chunk claims 3 bytes and carries a fourth as padding to an even length; a reader
  // that skips just 3 would look for the data chunk one byte early. Its length of 12 is given
  // explicitly because the text contains zero bytes, where a plain literal would be cut.
  const ReadableCase cases[] = {
      {"mono", {.channels = 1}, engine::AudioClip::Loading::Decode},
      {"stereo", {.channels = 2, .rate = 22050}, engine::AudioClip::Loading::Decode},
      {"extensible", {.format = 0xFFFE, .channels = 2}, engine::AudioClip::Loading::Decode},
      {"padded_chunk_before_data",
       {.extraChunk = std::string("LIST\3\0\0\0abc\0", 12)},
       engine::AudioClip::Loading::Decode},
      {"streamed", {.channels = 2}, engine::AudioClip::Loading::Stream},
  };
  TempFolder folder;
  for (const ReadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto samples = Sine(300, 440.0, 0.5, c.layout.channels);
    const auto clip = engine::AudioClip::Load(
        folder.Write(std::string(c.name) + ".wav", WavBytes(samples, c.layout)), c.loading);
    ASSERT_NE(clip, nullptr);
    // The clip is named after the file, without folder or extension.
    EXPECT_EQ(clip->Name(), c.name);
    EXPECT_EQ(clip->Channels(), c.layout.channels);
    EXPECT_EQ(clip->Frequency(), c.layout.rate);
    EXPECT_EQ(clip->Frames(), 300u);
    EXPECT_FLOAT_EQ(clip->Length(), 300.0f / c.layout.rate);
    const bool streamed = c.loading == engine::AudioClip::Loading::Stream;
    EXPECT_EQ(clip->IsStreamed(), streamed);
    // A streamed clip knows its length and format but holds no samples in memory.
    EXPECT_EQ(Held(*clip), streamed ? std::vector<std::int16_t>{} : samples);
    // As after the sound device has taken its copy: the samples can still be read.
    clip->ReleaseSampleMemory();
    EXPECT_EQ(Held(*clip), streamed ? std::vector<std::int16_t>{} : samples);
  }
}

TEST(WavFile, ADataChunkLongerThanTheFileIsCutToWhatIsThere) {
  TempFolder folder;
  const auto samples = Sine(100, 440.0, 0.5);
  // 100 mono frames take 200 bytes, while the chunk claims a million. The length must come from
  // the bytes present.
  const auto clip = engine::AudioClip::Load(
      folder.Write("cut.wav", WavBytes(samples, {.claimedDataBytes = 1'000'000})));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frames(), 100u);
  EXPECT_EQ(Held(*clip), samples);
}

TEST(WavFile, RefusesWhatTheGameCannotPlayWithAnErrorNamingTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  const auto tone = Sine(50, 440.0, 0.5);
  const std::string plain = WavBytes(tone);
  // The two cuts follow the file's layout: 12 bytes of RIFF header, 8 of chunk header and 16 of
  // format make 36, so the first ends right before the data chunk. Cutting at 26 leaves 6 of the
  // 16 format bytes.
  const Case cases[] = {
      {"text.wav", "not a sound at all", "is not a WAVE file"},
      {"float.wav", WavBytes(tone, {.format = 3}), "is not PCM"},
      {"eight_bit.wav", WavBytes(tone, {.bits = 8}), "8 bits"},
      {"surround.wav", WavBytes(tone, {.channels = 6}), "6 channels"},
      {"no_rate.wav", WavBytes(tone, {.rate = 0}), "sample rate of 0"},
      {"no_data.wav", plain.substr(0, 36), "no data chunk"},
      {"broken_format.wav", plain.substr(0, 26), "broken format chunk"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    // Registered and removed within each case, so the count below covers one load.
    const int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    const std::string path = folder.Write(c.name, c.bytes);
    EXPECT_EQ(engine::AudioClip::Load(path), nullptr);
    engine::RemoveLogListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
  }
  // A file that does not exist also gives null.
  EXPECT_EQ(engine::AudioClip::Load("missing/none.wav"), nullptr);
}

TEST(WavFile, AReaderLoopsBackToTheStartWithoutLosingAFrame) {
  TempFolder folder;
  std::vector<std::int16_t> ramp(10);
  // Each sample equals its own frame number, so a lost or repeated frame at the seam shows up as a
  // wrong value.
  for (int i = 0; i < 10; ++i) ramp[i] = static_cast<std::int16_t>(i);
  const std::string path = folder.Write("ramp.wav", WavBytes(ramp));
  const auto header = engine::ReadWavHeader(path);
  ASSERT_TRUE(header.format);

  engine::WavReader reader(path, *header.format);
  std::vector<std::int16_t> out;
  // 25 frames from a 10-frame file are two full passes and 5 more.
  EXPECT_EQ(reader.Read(25, true, out), 25u);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(out[i], i % 10);

  // The reader stands 5 frames in; without going back, the next read would find just the remaining
  // 5.
  reader.Rewind();
  out.clear();
  // Without looping, the count returned falls short of the 25 asked for once the file ends.
  EXPECT_EQ(reader.Read(25, false, out), 10u);
}

}  // namespace
