/*
 * Posts run counters to loopback servers and checks what arrives, what the callback hears and that
 * frames keep flowing meanwhile. A counter goes out as a path naming it and its value, a random
 * key in a header and an enciphered body that repeats all three; the first test undoes the
 * escaping, Base64 and cipher in that order to compare them. Later tests cover refused values,
 * failing servers and missing menus. Posts progress only while frames are stepped, so the tests
 * set the address, send, and then step until the server or the callback has heard. The random
 * string helper is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <set>

#include "ad_server_fixture.h"
#include "engine/platform/crypto.h"
#include "services/server/ad_server_tools.h"
#include "services/server/korv_ad_server.h"

namespace {

using test_web::Answer;
using test_web::HeardRequest;
using test_web::LoopbackServer;

// Undoes form escaping in one pass: "a%2Bb+c" becomes "a+b c". A plus that came from %2B is not
// looked at again, which matters because Base64 uses plus signs.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both hex digits must be inside the text; a percent sign too near the end is copied as it is.
    // Digits that are not hex make stoi throw, which fails the test.
    if (text[i] == '%' && i + 2 < text.size() + 0) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i] == '+' ? ' ' : text[i];
    }
  }
  return out;
}

TEST(Tracker, ARunsCountersReachTheServerInTheirFormAndDecipherThere) {
  AdServerLaunch launch;
  LoopbackServer server([](const HeardRequest&) { return Answer{.body = "ok"}; });
  KorvAdServer::SetServerUrl(server.Url());
  KorvAdServer::SendTrackerData("TotalDeaths", 1);
  KorvAdServer::SendTrackerData("TotalBounces", 42);
  KorvAdServer::SendTrackerData("TotalDistance", 1);
  KorvAdServer::SendTrackerData("TotalPickups", 999999);
  ASSERT_TRUE(launch.FramesUntil([&] { return server.Heard().size() == 4; }));

  // Keyed by path, so the posts may arrive in any order. The path carries the plain number, the
  // enciphered text the same number padded to eight digits.
  std::map<std::string, std::string> expected = {
      {"/track/android/Quibbly/TotalDeaths/1", "TotalDeaths|00000001|"},
      {"/track/android/Quibbly/TotalBounces/42", "TotalBounces|00000042|"},
      {"/track/android/Quibbly/TotalDistance/1", "TotalDistance|00000001|"},
      {"/track/android/Quibbly/TotalPickups/999999", "TotalPickups|00999999|"}};
  std::set<std::string> keys;
  for (const HeardRequest& heard : server.Heard()) {
    ASSERT_TRUE(expected.contains(heard.path)) << heard.path;
    EXPECT_EQ(heard.method, "POST");
    EXPECT_EQ(heard.headers.at("content-type"), "application/x-www-form-urlencoded");
    const std::string& key = heard.headers.at("x-key");
    EXPECT_TRUE(std::regex_match(key, std::regex("x[a-zA-Z0-9]{12}"))) << key;
    keys.insert(key);
    // Base64's plus, slash and equals signs must arrive as percent escapes with lower-case hex
    // digits.
    EXPECT_TRUE(std::regex_match(heard.body, std::regex("([a-zA-Z0-9]|%[0-9a-f]{2})+")));
    auto bytes = engine::crypto::Base64Decode(Unescape(heard.body));
    ASSERT_TRUE(bytes);
    // The cipher works in blocks of eight bytes.
    EXPECT_EQ(bytes->size() % 8, 0u);
    EXPECT_GE(bytes->size(), 16u);
    auto plain = Encryptor::DecryptFromBytes(*bytes);
    ASSERT_TRUE(plain);
    // For TotalDeaths the text is 21 characters plus a key of 13, so 34, which does not fill whole
    // blocks of eight. What follows the first zero byte is cut off; without a zero byte the whole
    // text is kept.
    std::string text = plain->substr(0, plain->find('\0'));
    // The text ends with the key from the header, which ties the body to its own request.
    EXPECT_EQ(text, expected[heard.path] + key);
  }
  // A key used for two posts would make the set smaller than four.
  EXPECT_EQ(keys.size(), 4u);
}

TEST(Tracker, ValuesOutOfRangeSendNothing) {
  AdServerLaunch launch;
  LoopbackServer server([](const HeardRequest&) { return Answer{}; });
  KorvAdServer::SetServerUrl(server.Url());
  // One valid post gives the wait below something to end on; the refused values 0 and 1000000 lie
  // just outside the range of 1 to 999999.
  KorvAdServer::SendTrackerData("TotalDeaths", 1);
  KorvAdServer::SendTrackerData("TotalBounces", 0);
  KorvAdServer::SendTrackerData("TotalBounces", 1000000);
  ASSERT_TRUE(launch.FramesUntil([&] { return server.Heard().size() == 1; }));
  // Extra frames give a wrongly sent post time to arrive before the count is checked again.
  launch.game.Frames(10);
  EXPECT_EQ(server.Heard().size(), 1u);
  EXPECT_EQ(server.Heard()[0].path, "/track/android/Quibbly/TotalDeaths/1");
  EXPECT_EQ(launch.log.Count("Tracker value outside valid range"), 2);
}

TEST(Tracker, ACallbackHearsWhetherThePostWentThroughAndNothingElseChanges) {
  AdServerLaunch launch;
  LoopbackServer server([](const HeardRequest& heard) {
    if (heard.path.find("TotalDeaths") != std::string::npos) return Answer{.status = 500};
    // The raw answer is not an HTTP response, so the post must count as failed although the server
    // did reply.
    if (heard.path.find("TotalPickups") != std::string::npos)
      return Answer{.raw = "garbage\r\n\r\n"};
    return Answer{.body = "ok"};
  });
  struct Case {
    std::string url, counter;
    bool expected;
  };
  std::string dead = "http://127.0.0.1:" + std::to_string(LoopbackServer::DeadPort());
  for (const Case& c :
       {Case{server.Url(), "TotalBounces", true}, Case{server.Url(), "TotalDeaths", false},
        Case{server.Url(), "TotalPickups", false}, Case{dead, "TotalBounces", false},
        Case{"", "TotalBounces", false}}) {
    KorvAdServer::SetServerUrl(c.url);
    std::vector<bool> heard;
    KorvAdServer::SendTrackerData(c.counter, 5, [&](bool ok) { heard.push_back(ok); });
    ASSERT_TRUE(launch.FramesUntil([&] { return !heard.empty(); })) << c.url << c.counter;
    // A few more frames, so that a second callback for the same post would show in heard.
    launch.game.Frames(3);
    EXPECT_EQ(heard, std::vector<bool>{c.expected}) << c.url << " " << c.counter;
  }
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
}

// The game-end screen posts and plays on: a server that keeps it waiting, hangs up or
// answers nonsense holds no frame back and leaves the clock as it was.
TEST(Tracker, ASlowDeadOrBabblingServerHoldsNoFrameBack) {
  constexpr auto kSlow = std::chrono::seconds(2);
  constexpr auto kLongestFrame = std::chrono::milliseconds(250);  // far below the slow reply
  AdServerLaunch launch;
  LoopbackServer slow([&](const HeardRequest&) { return Answer{.body = "ok", .delay = kSlow}; });
  LoopbackServer silent([](const HeardRequest&) { return Answer{.hangUp = true}; });
  LoopbackServer babbling([](const HeardRequest&) {
    return Answer{.raw = std::string(70000, '\x7f') + "\r\n\r\nHTTP/9 ???"};
  });
  const std::string dead = "http://127.0.0.1:" + std::to_string(LoopbackServer::DeadPort());
  for (const std::string& url : {slow.Url(), silent.Url(), babbling.Url(), dead}) {
    KorvAdServer::SetServerUrl(url);
    int answered = 0;
    KorvAdServer::SendTrackerData("TotalDeaths", 1);
    KorvAdServer::SendTrackerData("TotalDistance", 2);
    // Only the last of the three posts has a callback, so answered must stop at exactly 1.
    KorvAdServer::SendTrackerData("TotalBounces", 3, [&](bool) { ++answered; });
    auto longest = std::chrono::steady_clock::duration::zero();
    // The condition steps a frame of its own to time it. FramesUntil steps further frames between
    // the checks, and those are not measured.
    ASSERT_TRUE(launch.FramesUntil([&] {
      const auto start = std::chrono::steady_clock::now();
      launch.game.Frames(1);
      longest = std::max(longest, std::chrono::steady_clock::now() - start);
      return answered == 1;
    })) << url;
    EXPECT_LT(longest, kLongestFrame) << url;
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1) << url;
  }
  std::vector<HeardRequest> heard = slow.Heard();
  // Searched for anywhere in the list, so the test does not depend on the order in which the three
  // posts arrive.
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const HeardRequest& post) {
    return post.path == "/track/android/Quibbly/TotalBounces/3";
  }));
}

TEST(Tracker, WithoutTheMenusPostsAreRefused) {
  AdServerLaunch launch;
  // Has to come after the launch, whose constructor installs a hook saying that the menus exist.
  GameSettings::SetHooks({});
  std::vector<bool> heard;
  KorvAdServer::SendTrackerData("TotalDeaths", 1, [&](bool ok) { heard.push_back(ok); });
  // The refusal reaches the callback inside the call, before any frame runs.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(launch.log.Has(engine::LogLevel::Warning,
                             "Tracker data disabled because in level edit mode"));
}

TEST(AdServerTools, RandomStringsUseOnlyTheAllowedCharactersAndRefuseBadArguments) {
  std::string drawn = AdServerTools::RandomString(2000, "abca");
  EXPECT_EQ(drawn.size(), 2000u);
  EXPECT_EQ(drawn.find_first_not_of("abc"), std::string::npos);
  // The a given twice must count once: three equally likely characters come to about 667 each. If
  // the repeat doubled its weight, b and c would average 500 and this check would often fail.
  for (char c : {'a', 'b', 'c'}) EXPECT_GT(std::count(drawn.begin(), drawn.end(), c), 500);
  EXPECT_EQ(AdServerTools::RandomString(0, "a"), "");
  EXPECT_THROW(AdServerTools::RandomString(-1, "a"), std::invalid_argument);
  EXPECT_THROW(AdServerTools::RandomString(3, ""), std::invalid_argument);
  EXPECT_EQ(AdServerTools::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
