// Web requests: GET and POST with headers and a byte body, multipart forms with
// upload progress, and downloads of text and images. Requests run in the background
// and the web system polls them once a frame, so nothing waits on the main thread;
// a routine awaits one with `co_await Until([op] { return op.Done(); })`.
//
// Only http and https addresses are fetched (redirects included), certificates are
// checked, every request has a time limit and a reply has a size limit. An empty or
// otherwise unusable address fails at once without touching the network.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/engine.h"

namespace engine {

// One field of a multipart form. A file field without a file name goes out as the
// field's name plus ".dat".
struct WebFormField {
  std::string name;
  std::string value;  // a text field's value
  bool isFile = false;
  std::vector<std::uint8_t> bytes;  // a file field's content
  std::string fileName;
  std::string contentType = "application/octet-stream";
};

struct WebRequest {
  enum class Method { Get, Post };
  static constexpr double kDefaultTimeoutSeconds = 30;
  static constexpr std::size_t kDefaultMaxReplyBytes = 8u << 20;  // 8 MiB

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // A raw POST body, sent as "application/x-www-form-urlencoded".
  std::vector<std::uint8_t> body;
  // A multipart form; when not empty it is sent in place of the body.
  std::vector<WebFormField> form;
  double timeoutSeconds = kDefaultTimeoutSeconds;
  std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

// A request under way, shared by whoever holds it. It is done once it has a reply,
// failed or was cancelled; a failure has an error text, a success none.
class WebOperation {
 public:
  struct State;

  WebOperation() = default;
  explicit WebOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool Valid() const { return static_cast<bool>(state_); }
  bool Done() const;
  bool Succeeded() const { return Done() && Error().empty(); }
  // Empty while running and after a success. An HTTP status of 400 or more is an error.
  const std::string& Error() const;
  long Status() const;
  const std::vector<std::uint8_t>& Body() const;
  std::string Text() const;
  // 0 to 1 of the request body sent so far.
  float UploadProgress() const;
  // Ends the request now; it is then done with the error "Cancelled".
  void Cancel();

 private:
  std::shared_ptr<State> state_;
};

// The engine's part that owns every request, polled at the start of each frame.
// Requests still running when it goes are cancelled.
class WebSystem : public System {
 public:
  WebSystem();
  ~WebSystem() override;
  WebSystem(const WebSystem&) = delete;
  WebSystem& operator=(const WebSystem&) = delete;

  WebOperation Send(WebRequest request);
  // Moves every request on as far as it can go without waiting, and finishes those
  // that are over.
  void Poll();
  void BeginFrame() override { Poll(); }
  std::size_t Running() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Sends through the running engine's web system. With no engine or no web system the
// request fails at once.
WebOperation SendWebRequest(WebRequest request);

// Escapes text for a URL or a form body: letters, digits and "-", "_", "." stay, a
// space becomes "+", every other byte "%" and two lower-case hexadecimal digits.
std::string EscapeUrl(std::string_view text);

}  // namespace engine
