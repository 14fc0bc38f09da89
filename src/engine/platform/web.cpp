#include "engine/platform/web.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/scene/log.h"

namespace engine {

struct WebOperation::State {
  WebRequest request;
  bool done = false;
  std::string error;
  long status = 0;
  std::vector<std::uint8_t> body;
  float uploadProgress = 0;
  bool tooLarge = false;
  WebSystem::Impl* owner = nullptr;  // cleared once the request is over
};

namespace {

using StatePtr = std::shared_ptr<WebOperation::State>;

constexpr double kConnectTimeoutSeconds = 10;
constexpr long kMaxRedirects = 5;
constexpr long kFirstHttpError = 400;
constexpr const char* kWebProtocols = "http,https";
constexpr const char* kRawBodyType = "Content-Type: application/x-www-form-urlencoded";

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

void Finish(WebOperation::State& state, std::string error, long status = 0) {
  state.done = true;
  state.error = std::move(error);
  state.status = status;
  state.owner = nullptr;
}

bool HasWebScheme(std::string_view url) {
  auto starts = [&](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
      return a == std::tolower(static_cast<unsigned char>(b));
    });
  };
  return starts("http://") || starts("https://");
}

std::size_t OnReplyBytes(char* data, std::size_t size, std::size_t count, void* user) {
  auto& state = *static_cast<WebOperation::State*>(user);
  std::size_t bytes = size * count;
  if (state.body.size() + bytes > state.request.maxReplyBytes) {
    state.tooLarge = true;
    return 0;  // ends the transfer
  }
  state.body.insert(state.body.end(), data, data + bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
  auto& state = *static_cast<WebOperation::State*>(user);
  if (uploadTotal > 0) state.uploadProgress = static_cast<float>(uploaded) / uploadTotal;
  return 0;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct WebSystem::Impl {
  struct Transfer {
    StatePtr state;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_mime, MimeDeleter> mime;
    std::unique_ptr<curl_slist, ListDeleter> headers;
  };

  std::unique_ptr<CURLM, MultiDeleter> multi;
  std::vector<Transfer> transfers;

  // The library starts with the first request, not with the game: starting it loads the
  // certificate stores and the ciphers, some megabytes that a game offline never needs.
  bool Ready();
  bool Start(const StatePtr& state, std::string& error);
  void Complete(CURL* easy, CURLcode result);
  void Remove(WebOperation::State* state, std::string error);
  void SetBody(Transfer& transfer);
};

void WebSystem::Impl::SetBody(Transfer& transfer) {
  const WebRequest& request = transfer.state->request;
  CURL* easy = transfer.easy.get();
  if (!request.form.empty()) {
    transfer.mime.reset(curl_mime_init(easy));
    for (const WebFormField& field : request.form) {
      curl_mimepart* part = curl_mime_addpart(transfer.mime.get());
      curl_mime_name(part, field.name.c_str());
      if (field.isFile) {
        curl_mime_data(part, reinterpret_cast<const char*>(field.bytes.data()), field.bytes.size());
        std::string fileName = field.fileName.empty() ? field.name + ".dat" : field.fileName;
        curl_mime_filename(part, fileName.c_str());
        curl_mime_type(part, field.contentType.c_str());
      } else {
        curl_mime_data(part, field.value.data(), field.value.size());
      }
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime.get());
    return;
  }
  transfer.headers.reset(curl_slist_append(transfer.headers.release(), kRawBodyType));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS,
                   reinterpret_cast<const char*>(request.body.data()));
}

bool WebSystem::Impl::Start(const StatePtr& state, std::string& error) {
  const WebRequest& request = state->request;
  Transfer transfer{state, std::unique_ptr<CURL, EasyDeleter>(curl_easy_init()), {}, {}};
  CURL* easy = transfer.easy.get();
  if (!easy) {
    error = "Could not start the request";
    return false;
  }
  double timeout = std::max(request.timeoutSeconds, 0.001);
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, state.get());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::min(timeout, kConnectTimeoutSeconds) * 1000));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnReplyBytes);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, state.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (request.method == WebRequest::Method::Post) SetBody(transfer);
  // No "Expect: 100-continue" round trip before a body.
  transfer.headers.reset(curl_slist_append(transfer.headers.release(), "Expect:"));
  for (const auto& [name, value] : request.headers) {
    std::string line = name + ": " + value;
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) {
    error = "Could not start the request";
    return false;
  }
  state->owner = this;
  transfers.push_back(std::move(transfer));
  return true;
}

void WebSystem::Impl::Complete(CURL* easy, CURLcode result) {
  auto it = std::find_if(transfers.begin(), transfers.end(),
                         [&](const Transfer& t) { return t.easy.get() == easy; });
  if (it == transfers.end()) return;
  Transfer transfer = std::move(*it);
  transfers.erase(it);
  curl_multi_remove_handle(multi.get(), easy);
  WebOperation::State& state = *transfer.state;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  if (state.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    Finish(state, "Reply too large", status);
  } else if (result != CURLE_OK) {
    Finish(state, curl_easy_strerror(result), status);
  } else if (status >= kFirstHttpError) {
    Finish(state, fmt::format("HTTP error {}", status), status);
  } else {
    state.uploadProgress = 1;
    Finish(state, "", status);
  }
}

void WebSystem::Impl::Remove(WebOperation::State* state, std::string error) {
  auto it = std::find_if(transfers.begin(), transfers.end(),
                         [&](const Transfer& t) { return t.state.get() == state; });
  if (it == transfers.end()) return;
  curl_multi_remove_handle(multi.get(), it->easy.get());
  StatePtr keep = it->state;
  transfers.erase(it);
  Finish(*keep, std::move(error));
}

bool WebSystem::Impl::Ready() {
  if (!multi) {
    GlobalInit();
    multi.reset(curl_multi_init());
  }
  return multi != nullptr;
}

WebSystem::WebSystem() : impl_(std::make_unique<Impl>()) {}

WebSystem::~WebSystem() {
  while (!impl_->transfers.empty()) {
    Impl::Transfer& first = impl_->transfers.front();
    impl_->Remove(first.state.get(), "Cancelled");
  }
}

WebOperation WebSystem::Send(WebRequest request) {
  auto state = std::make_shared<WebOperation::State>();
  state->request = std::move(request);
  const std::string& url = state->request.url;
  std::string error;
  if (url.empty()) {
    error = "Empty address";
  } else if (!HasWebScheme(url)) {
    error = "Not a web address: only http and https are fetched";
  } else if (!impl_->Ready()) {
    error = "The web layer could not start";
  } else {
    impl_->Start(state, error);
  }
  if (!error.empty()) Finish(*state, std::move(error));
  return WebOperation(state);
}

void WebSystem::Poll() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi.get(), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE) impl_->Complete(message->easy_handle, message->data.result);
  }
}

std::size_t WebSystem::Running() const { return impl_->transfers.size(); }

bool WebOperation::Done() const { return !state_ || state_->done; }

const std::string& WebOperation::Error() const {
  static const std::string kNoRequest = "No request";
  return state_ ? state_->error : kNoRequest;
}

long WebOperation::Status() const { return state_ ? state_->status : 0; }

const std::vector<std::uint8_t>& WebOperation::Body() const {
  static const std::vector<std::uint8_t> kNone;
  return state_ ? state_->body : kNone;
}

std::string WebOperation::Text() const {
  const auto& bytes = Body();
  return std::string(bytes.begin(), bytes.end());
}

float WebOperation::UploadProgress() const { return state_ ? state_->uploadProgress : 0; }

void WebOperation::Cancel() {
  if (!state_ || state_->done) return;
  if (state_->owner) {
    state_->owner->Remove(state_.get(), "Cancelled");
  } else {
    Finish(*state_, "Cancelled");
  }
}

WebOperation SendWebRequest(WebRequest request) {
  WebSystem* web = Engine::Running() ? Engine::Current().FindSystem<WebSystem>() : nullptr;
  if (web && !request.url.empty()) return web->Send(std::move(request));
  auto state = std::make_shared<WebOperation::State>();
  Finish(*state, request.url.empty() ? "Empty address" : "No web system is running");
  return WebOperation(state);
}

std::string EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                 (byte >= 'A' && byte <= 'Z');
    if (alnum || c == '-' || c == '_' || c == '.') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

}  // namespace engine
