/*
 * Sends real HTTP requests through engine::WebSystem to a LoopbackServer and checks both ends:
 * what the operation reports and what the server heard. Send hands back an operation, and the
 * tests then call Poll over and over until that operation is done. Each server is declared before
 * its web system, so the system goes first and drops its connections while the server still
 * stands. The handlers run on the server's threads and work only from the request they are given.
 */
#include "engine/platform/web.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "web/loopback_server.h"

namespace {

using test_web::Answer;
using test_web::HeardRequest;
using test_web::LoopbackServer;

using Clock = std::chrono::steady_clock;

// Drives the web system until the operation is done; false means the limit ran out. Callers assert
// on it, because status and text are worth checking only after that.
bool Await(engine::WebSystem& web, const engine::WebOperation& op,
           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  return test_web::PollUntil([&] { web.Poll(); }, [&] { return op.Done(); }, limit);
}

engine::WebRequest Get(std::string url) {
  engine::WebRequest request;
  request.url = std::move(url);
  return request;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Web, AddressesThatAreNotWebAddressesFailAtOnceWithoutTheNetwork) {
  engine::WebSystem web;
  // The list mixes other schemes, an address with no scheme and one with no host. Done() is asked
  // straight after Send with no Poll between, which is how the test shows that the refusal is
  // immediate.
  for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "127.0.0.1/x",
                          "gopher://127.0.0.1", "http://"}) {
    engine::WebOperation op = web.Send(Get(url));
    EXPECT_TRUE(op.Done()) << url;
    EXPECT_FALSE(op.Error().empty()) << url;
  }
  EXPECT_EQ(web.Running(), 0u);
  EXPECT_EQ(engine::SendWebRequest(Get("")).Error(), "Empty address");
  // Without a running engine there is no web system to carry a request.
  EXPECT_TRUE(engine::SendWebRequest(Get("http://127.0.0.1:9/")).Done());
}

TEST(Web, GetsAReplyAndPostsARawBodyAsAFormEncodedBody) {
  LoopbackServer server([](const HeardRequest& heard) {
    return Answer{.body = heard.method == "GET" ? "hello" : "got " + heard.body};
  });
  engine::WebSystem web;
  engine::WebOperation get = web.Send(Get(server.Url("/data/a")));
  engine::WebRequest post = Get(server.Url("/track/x"));
  post.method = engine::WebRequest::Method::Post;
  post.headers = {{"X-Key", "xabc"}};
  // The body already holds an escaped plus. Getting "got a%2bb" back shows that it was neither
  // escaped a second time nor decoded on the way.
  post.body = Bytes("a%2bb");
  engine::WebOperation posted = web.Send(post);
  // Both requests are under way together; polling for the first also moves the second along.
  ASSERT_TRUE(Await(web, get) && Await(web, posted));

  EXPECT_TRUE(get.Succeeded()) << get.Error();
  EXPECT_EQ(get.Status(), 200);
  EXPECT_EQ(get.Text(), "hello");
  EXPECT_TRUE(posted.Succeeded()) << posted.Error();
  EXPECT_EQ(posted.Text(), "got a%2bb");
  EXPECT_FLOAT_EQ(posted.UploadProgress(), 1);
  auto heard = server.Heard();
  ASSERT_EQ(heard.size(), 2u);
  // Each connection has its own thread, so either request may be recorded first; the POST is found
  // by its method.
  const HeardRequest& tracked = heard[0].method == "POST" ? heard[0] : heard[1];
  EXPECT_EQ(tracked.path, "/track/x");
  // The server stores header names in lower case, so "X-Key" is looked up as "x-key"; the value
  // keeps its case.
  EXPECT_EQ(tracked.headers.at("x-key"), "xabc");
  EXPECT_EQ(tracked.headers.at("content-type"), "application/x-www-form-urlencoded");
  // An Expect header asks for an interim go-ahead before the body is sent. LoopbackServer never
  // gives one, so a client that waited for it would stall.
  EXPECT_EQ(tracked.headers.count("expect"), 0u);
}

TEST(Web, AFileFieldWithoutAFileNameGoesOutAsTheFieldNamePlusDat) {
  LoopbackServer server([](const HeardRequest&) { return Answer{.body = "{}"}; });
  engine::WebSystem web;
  engine::WebRequest request = Get(server.Url("/v1/gifs"));
  request.method = engine::WebRequest::Method::Post;
  request.form = {{.name = "api_key", .value = "k1"},
                  {.name = "file", .isFile = true, .bytes = Bytes("GIF89a")}};
  engine::WebOperation op = web.Send(request);
  ASSERT_TRUE(Await(web, op));
  ASSERT_TRUE(op.Succeeded()) << op.Error();
  const HeardRequest heard = server.Heard().at(0);
  EXPECT_NE(heard.headers.at("content-type").find("multipart/form-data"), std::string::npos);
  // The blank line straight after the name shows that a plain field carries no file name or
  // content type of its own.
  EXPECT_NE(heard.body.find("name=\"api_key\"\r\n\r\nk1"), std::string::npos) << heard.body;
  EXPECT_NE(heard.body.find("name=\"file\"; filename=\"file.dat\"\r\n"
                            "Content-Type: application/octet-stream\r\n\r\nGIF89a"),
            std::string::npos)
      << heard.body;
}

TEST(Web, FailuresOfTheServerAreErrorsAndNeverStallAFrame) {
  LoopbackServer server([](const HeardRequest& heard) {
    if (heard.path == "/missing") return Answer{.status = 404, .body = "no"};
    // The delay of 3 s is far beyond the case's timeout of 0.3 s and also beyond the 2.5 s allowed
    // below, so a timeout that did not work would fail the test.
    if (heard.path == "/slow") return Answer{.body = "late", .delay = std::chrono::seconds(3)};
    if (heard.path == "/big") return Answer{.body = std::string(5000, 'b')};
    if (heard.path == "/nonsense") return Answer{.raw = "THIS IS NOT HTTP\r\n\r\n"};
    if (heard.path == "/hangup") return Answer{.hangUp = true};
    // A web server must not be able to send the client on to a local file; the redirect has to end
    // in an error about the protocol.
    if (heard.path == "/tofile")
      return Answer{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    return Answer{.body = "fine"};
  });
  engine::WebSystem web;
  struct Case {
    std::string url;
    double timeout;
    std::string errorPart;
  };
  std::string dead = "http://127.0.0.1:" + std::to_string(LoopbackServer::DeadPort()) + "/";
  for (const Case& c :
       {Case{server.Url("/missing"), 5, "HTTP error 404"}, Case{server.Url("/slow"), 0.3, "imeout"},
        Case{server.Url("/big"), 5, "Reply too large"}, Case{server.Url("/nonsense"), 5, ""},
        Case{server.Url("/hangup"), 5, ""}, Case{server.Url("/tofile"), 5, "rotocol"},
        Case{dead, 5, ""}}) {
    engine::WebRequest request = Get(c.url);
    request.timeoutSeconds = c.timeout;
    // The /big reply of 5000 bytes goes over this limit, while the other replies stay well under
    // it.
    request.maxReplyBytes = 1000;
    engine::WebOperation op = web.Send(request);
    double slowestPoll = 0;
    auto began = Clock::now();
    bool finished = test_web::PollUntil(
        [&] {
          // Times Poll alone, without the sleep between polls, and keeps the worst case. A Poll
          // that waited on the network would show up here, though the total time might still look
          // fine.
          auto before = Clock::now();
          web.Poll();
          slowestPoll =
              std::max(slowestPoll, std::chrono::duration<double>(Clock::now() - before).count());
        },
        [&] { return op.Done(); });
    ASSERT_TRUE(finished) << c.url;
    EXPECT_FALSE(op.Error().empty()) << c.url;
    // "imeout" and "rotocol" lack their first letter so that the match holds whether the message
    // writes it large or small.
    EXPECT_NE(op.Error().find(c.errorPart), std::string::npos) << c.url << ": " << op.Error();
    EXPECT_LE(op.Body().size(), 1000u) << c.url;
    EXPECT_LT(slowestPoll, 0.05) << c.url;
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - began).count(), 2.5) << c.url;
  }
}

TEST(Web, FollowsRedirectsToWebAddresses) {
  LoopbackServer server([&](const HeardRequest& heard) {
    // The Location is only a path, so the client must resolve it against the server it came from.
    // The final text names the path of the second request, which proves that one was made.
    if (heard.path == "/moved") return Answer{.status = 302, .headers = {{"Location", "/here"}}};
    return Answer{.body = "arrived at " + heard.path};
  });
  engine::WebSystem web;
  engine::WebOperation op = web.Send(Get(server.Url("/moved")));
  ASSERT_TRUE(Await(web, op));
  EXPECT_EQ(op.Text(), "arrived at /here");
}

TEST(Web, RequestsStillRunningAreCancelledWhenTheSystemGoesOrWhenAsked) {
  LoopbackServer server(
      [](const HeardRequest&) { return Answer{.body = "late", .delay = std::chrono::seconds(5)}; });
  // The handles are declared outside the block so that they outlive the web system and can still
  // be asked for their result after it is gone.
  engine::WebOperation kept;
  engine::WebOperation cancelled;
  {
    engine::WebSystem web;
    kept = web.Send(Get(server.Url("/a")));
    cancelled = web.Send(Get(server.Url("/b")));
    web.Poll();
    // Cancelling takes effect without another Poll, and only on this operation: the count falls to
    // 1 and the other request stays unfinished.
    cancelled.Cancel();
    EXPECT_TRUE(cancelled.Done());
    EXPECT_EQ(web.Running(), 1u);
    EXPECT_FALSE(kept.Done());
  }
  EXPECT_TRUE(kept.Done());
  EXPECT_EQ(kept.Error(), "Cancelled");
  EXPECT_EQ(cancelled.Error(), "Cancelled");
}

TEST(Web, EscapesWithLowerCaseHexAndSpacesAsPlus) {
  struct Case {
    std::string in, out;
  };
  // A real plus must become "%2b" because a bare "+" stands for a space. Escaping goes byte by
  // byte, so the two-byte "\xc3\xa9" gives two escapes.
  for (const Case& c : {Case{"aZ09-_.", "aZ09-_."}, Case{"a+b/c=", "a%2bb%2fc%3d"},
                        Case{"two words", "two+words"}, Case{"\xc3\xa9", "%c3%a9"}, Case{"", ""}}) {
    EXPECT_EQ(engine::EscapeUrl(c.in), c.out);
  }
}

}  // namespace
