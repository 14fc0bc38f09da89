// The support mail as a mail client receives it: one link, escaped so that spaces
// arrive as "%20", with the figures of a fresh install.
#include "services/mail/support_email.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <memory>
#include <optional>
#include <string>

#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/encryptor.h"
#include "core/game_settings.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/host_system.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"

namespace {

// Sets up what the mail needs: preferences, a default key and a support address. The engine member
// is built before the constructor body runs, so its service store is ready for the preferences.
struct SupportEmailTest : ::testing::Test {
  SupportEmailTest() {
    engine.Services().Emplace<engine::Preferences>();
    Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
    SupportEmail::SetSupportAddress("help@quibbly.example");
  }
  engine::HeadlessPlatform& Platform() {
    return static_cast<engine::HeadlessPlatform&>(engine.GetPlatform());
  }
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
};

// Keeps the separator after the last piece too: "0, " twice gives "0, 0, ". The lists in the mail
// body end the same way.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Escapes are lower-case hex, one for each UTF-8 byte, so "é" becomes the two escapes %c3%a9. A
// plus has to become %2b, since some readers would take a bare one for a space.
TEST(SupportEmailEscape, SpacesBecomePercentTwentyAndAPlusStaysEncoded) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"Put your message here", "Put%20your%20message%20here"},
      {"a+b", "a%2bb"},
      {"x | y\n", "x%20%7c%20y%0a"},
      {"é", "%c3%a9"},
  };
  for (const auto& c : cases) EXPECT_EQ(SupportEmail::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(SupportEmailTest, OneMailtoLinkGoesToTheOpenerWithTheSubjectAndBody) {
  SupportEmail::SendSupportEmail();
  ASSERT_EQ(Platform().OpenedLinks().size(), 1u);
  const std::string& link = Platform().OpenedLinks()[0];
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the link begins with this text.
  EXPECT_EQ(link.rfind("mailto:help@quibbly.example?subject=Quibbly%20support%20%7c%20", 0), 0u)
      << link;
  EXPECT_NE(link.find("&body=%5bQuibbly%20Technical%20Support%20Info."), std::string::npos);
  // The escaped link may hold neither a plus nor a raw space; either would show that a space was
  // escaped the wrong way.
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(link.find(' '), std::string::npos);
}

TEST_F(SupportEmailTest, TheSubjectEndsInSixCharactersOfTheDeviceId) {
  std::string subject = SupportEmail::Subject();
  std::string id = GameSettings::DeviceID();
  // Guards the next check: a shorter id would make the expected ending shorter than nine
  // characters.
  ASSERT_GE(id.size(), 6u);
  // Nine characters are the separator " | " (3) and the first six of the id.
  EXPECT_EQ(subject.substr(subject.size() - 9), " | " + id.substr(0, 6));
}

TEST_F(SupportEmailTest, AFreshInstallReportsNoProgress) {
  std::string body = SupportEmail::Body();
  EXPECT_EQ(
      body.rfind("[Quibbly Technical Support Info. Do not remove]\nBuild: 1.0.2.110\nOS: ", 0), 0u);
  // The counters of a fresh install are zero, while F and G already name the first character and
  // the first theme of the content tables.
  std::string stats = "\nStats: [A: " + GameSettings::DeviceID() +
                      " | B: 0 | C: 0 | D: 0 | E: 0 | F: " + Data::Characters().Item(0).id +
                      " | G: " + Data::Themes().Item(0).id + " | H: ";
  EXPECT_NE(body.find(stats), std::string::npos) << body;
  // 120 entries of -1, each followed by a comma and a space. The next separator begins with a
  // space as well, so two spaces stand before the bar.
  EXPECT_NE(body.find(" | H: " + Repeat("-1, ", 120) + " | I: -1 | J: False | K: "),
            std::string::npos)
      << body;
  // L holds 13 entries and M holds 12; in both the first is 1 and the rest are 0.
  EXPECT_NE(body.find(" | L: 1, " + Repeat("0, ", 12) + " | M: 1, " + Repeat("0, ", 11) + "]"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("\nNetwork: True"), std::string::npos);
  EXPECT_NE(body.find("/None\n"), std::string::npos) << "no language stored yet";
  const std::string tail = "]\n-----------------------\nPut your message here";
  // Compares the end of the body, so nothing may follow the line where the player starts to write.
  EXPECT_EQ(body.substr(body.size() - tail.size()), tail);
}

TEST_F(SupportEmailTest, TheDeviceLinesGiveWhatThePlatformKnows) {
  // The case without a driver must come first, because both cases share one platform and a driver
  // once set stays there.
  const struct {
    std::optional<engine::GraphicsDriver> driver;
    const char* graphics;
  } cases[] = {
      {std::nullopt, "\nGraphics: None None None Null\n"},
      {engine::GraphicsDriver{"Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)",
                              "OpenGL ES 3.2 Mesa 22.3.6"},
       "\nGraphics: Mesa llvmpipe (LLVM 15.0.6, 256 bits) OpenGL ES 3.2 Mesa 22.3.6 OpenGLES3\n"},
  };
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  // The expected text is built from the running machine's own name and release, so the test holds
  // on any host.
  const std::string system = std::string(names.sysname) + " " + names.release;
  for (const auto& c : cases) {
    if (c.driver) Platform().SetGraphics(*c.driver);
    const std::string body = SupportEmail::Body();
    EXPECT_NE(body.find("\nOS: " + system + "\nModel: " + engine::DeviceModel() + "\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find(c.graphics), std::string::npos) << body;
    // The same system text must stand in the subject between two bars.
    EXPECT_NE(SupportEmail::Subject().find("| " + system + " |"), std::string::npos);
  }
}

}  // namespace
