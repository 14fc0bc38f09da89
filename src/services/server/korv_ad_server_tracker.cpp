// The tracker post: one POST for each counter of a run.
#include <fmt/format.h>

#include "core/encryptor.h"
#include "core/game_settings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/web.h"
#include "engine/scene/log.h"
#include "services/server/ad_server_tools.h"
#include "services/server/korv_ad_server.h"

namespace {
// Wider than the largest accepted value, 999999, so the field keeps a fixed width for each value
// SendTrackerData lets through.
constexpr int kChecksumValueDigits = 8;
}  // namespace

void KorvAdServer::SendTrackerData(const std::string& trackerRef, std::int32_t value,
                                   Callback onCompleteCallback) {
  // In level edit mode nothing is posted, and the callback hears false before this returns.
  if (GameSettings::DisableScoringAndProgress()) {
    engine::LogWarning("Tracker data disabled because in level edit mode");
    if (onCompleteCallback) onCompleteCallback(false);
    return;
  }
  // The range starts at 1, so a counter that stayed at zero is not posted.
  if (value < kMinTrackerValue || value > kMaxTrackerValue) {
    engine::LogError("Tracker value outside valid range");
    return;
  }
  KorvAdServerHost::Instance().StartRoutine(
      TrackerDataCall(trackerRef, value, std::move(onCompleteCallback)));
}

// Counter "jumps" with value 42 and key "xAb3" gives "jumps|00000042|xAb3".
std::string KorvAdServer::TrackerChecksum(const std::string& trackerRef, std::int32_t value,
                                          const std::string& requestKey) {
  return fmt::format("{}|{:0{}}|{}", trackerRef, value, kChecksumValueDigits, requestKey);
}

std::optional<std::string> KorvAdServer::TrackerBody(const std::string& checksum) {
  std::optional<Encryptor::Bytes> enciphered = Encryptor::EncryptToBytes(checksum, "");
  if (!enciphered) return std::nullopt;
  // Base64 text may hold "+", "/" and "=", which have meanings of their own in URL-encoded data,
  // so it is escaped after encoding.
  return engine::EscapeUrl(engine::crypto::Base64Encode(*enciphered));
}

// The strings are taken by value because the routine can outlive the call that started it;
// references would dangle after the first wait.
engine::Routine KorvAdServer::TrackerDataCall(std::string trackerRef, std::int32_t value,
                                              Callback onCompleteCallback) {
  std::string url =
      fmt::format("{}/track/{}/{}/{}/{}", serverUrl(), os(), gameID, trackerRef, value);
  // The same 13 characters go into the checksum and the X-Key header. Both must come from this one
  // draw, or the header would no longer match the enciphered text.
  std::string requestKey = "x" + AdServerTools::RandomString(kRequestKeyLength, kRequestKeyChars);
  std::optional<std::string> body = TrackerBody(TrackerChecksum(trackerRef, value, requestKey));
  // When the cipher fails nothing is sent, as the post would have no checksum.
  if (!body) {
    if (onCompleteCallback) onCompleteCallback(false);
    co_return;
  }
  engine::WebRequest request;
  request.method = engine::WebRequest::Method::Post;
  request.url = std::move(url);
  request.headers = {{"X-Key", requestKey}};
  request.body.assign(body->begin(), body->end());
  engine::WebOperation post = engine::SendWebRequest(std::move(request));
  // Without a callback the post finishes on its own and nobody reads the outcome.
  if (!onCompleteCallback) co_return;
  // A pointer, not a copy: GCC 12 frees a copied capture early inside co_await.
  co_await engine::Until([op = &post] { return op->Done(); });
  // Success means that the request ended without an error; the text of the reply is not looked at.
  onCompleteCallback(post.Error().empty());
}
