/*
 * Runs HTTP requests on libcurl's multi interface without blocking the caller. Send checks the
 * address, loads the library if needed and queues a transfer; each Poll then drives all transfers,
 * and libcurl's callbacks fill the shared State that WebOperation handles read. A request leaves
 * the queue through Complete when libcurl reports it over, or through Remove when it is cancelled,
 * and both end in Finish. Callbacks run inside Poll and State has no lock, so sending, polling,
 * cancelling and reading belong on one thread.
 */
#include "engine/platform/web.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/scene/log.h"

namespace engine {

// Shared by the caller's handles and, while it runs, by the transfer. libcurl holds plain pointers
// to it, so the transfer's share must last as long as its easy handle.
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

// The web library, loaded with the first request rather than linked: it brings its
// TLS, Kerberos and directory libraries along, some megabytes that a game played
// offline never needs. Its soname has stood since 2006.
constexpr const char* kCurlLibrary = "libcurl.so.4";

// The parentheses keep the library's type-checking macros out of the names.
struct Curl {
  decltype(&(curl_global_init)) global_init;
  decltype(&(curl_easy_init)) easy_init;
  decltype(&(curl_easy_cleanup)) easy_cleanup;
  decltype(&(curl_easy_setopt)) easy_setopt;
  decltype(&(curl_easy_getinfo)) easy_getinfo;
  decltype(&(curl_easy_strerror)) easy_strerror;
  decltype(&(curl_mime_init)) mime_init;
  decltype(&(curl_mime_addpart)) mime_addpart;
  decltype(&(curl_mime_name)) mime_name;
  decltype(&(curl_mime_data)) mime_data;
  decltype(&(curl_mime_filename)) mime_filename;
  decltype(&(curl_mime_type)) mime_type;
  decltype(&(curl_mime_free)) mime_free;
  decltype(&(curl_slist_append)) slist_append;
  decltype(&(curl_slist_free_all)) slist_free_all;
  decltype(&(curl_multi_init)) multi_init;
  decltype(&(curl_multi_cleanup)) multi_cleanup;
  decltype(&(curl_multi_add_handle)) multi_add_handle;
  decltype(&(curl_multi_remove_handle)) multi_remove_handle;
  decltype(&(curl_multi_perform)) multi_perform;
  decltype(&(curl_multi_info_read)) multi_info_read;
};

// Loaded and started once, on the first call; none, with the reason logged, when the
// library can't be loaded.
const Curl* LoadCurl() {
  // A failure is remembered too: later calls return none without trying again. The library is
  // never closed, so the pointers hold until the process ends.
  static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      LogError("The web library could not be loaded: {}", dlerror());
      return std::nullopt;
    }
    bool complete = true;
    auto find = [&]<typename F>(F& function, const char* name) {
      function = reinterpret_cast<F>(dlsym(library, name));
      // Keeps looking after a miss; the single check below then rejects the whole table, so no
      // caller meets a null entry.
      complete = complete && function != nullptr;
    };
    Curl curl{};
    find(curl.global_init, "curl_global_init");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.mime_init, "curl_mime_init");
    find(curl.mime_addpart, "curl_mime_addpart");
    find(curl.mime_name, "curl_mime_name");
    find(curl.mime_data, "curl_mime_data");
    find(curl.mime_filename, "curl_mime_filename");
    find(curl.mime_type, "curl_mime_type");
    find(curl.mime_free, "curl_mime_free");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_info_read, "curl_multi_info_read");
    if (!complete) {
      LogError("The web library {} lacks a function the game calls", kCurlLibrary);
      return std::nullopt;
    }
    // Must come before any other call into the library; the static's one-time initialisation keeps
    // it to a single run.
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
  }();
  return loaded ? &*loaded : nullptr;
}

// Only ever called on what the loaded library made.
const Curl& Lib() { return *LoadCurl(); }

struct EasyDeleter {
  void operator()(CURL* easy) const { Lib().easy_cleanup(easy); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { Lib().mime_free(mime); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { Lib().slist_free_all(list); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { Lib().multi_cleanup(multi); }
};

// The one place where a request becomes done. Received bytes stay in the body, so a failed request
// can still have one, such as the page sent with a 404. Clearing the owner keeps a later Cancel
// from reaching a WebSystem that may be gone.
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
  // The limit is inclusive: with a limit of 10 and 6 bytes held, 4 more are kept but 5 end the
  // transfer. The flag lets Complete tell this from an ordinary write error.
  if (state.body.size() + bytes > state.request.maxReplyBytes) {
    state.tooLarge = true;
    return 0;  // ends the transfer
  }
  state.body.insert(state.body.end(), data, data + bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
  auto& state = *static_cast<WebOperation::State*>(user);
  // The total is 0 until libcurl knows it and when nothing is uploaded; the check avoids dividing
  // by it. 512 of 2,048 bytes gives 0.25.
  if (uploadTotal > 0) state.uploadProgress = static_cast<float>(uploaded) / uploadTotal;
  // Any other value would abort the transfer.
  return 0;
}

}  // namespace

struct WebSystem::Impl {
  struct Transfer {
    // Declared first and so destroyed last, after the easy handle whose callbacks point at it.
    StatePtr state;
    std::unique_ptr<CURL, EasyDeleter> easy;
    // libcurl keeps pointers to the form and the header list without copying them, so they are
    // owned here for as long as the request runs.
    std::unique_ptr<curl_mime, MimeDeleter> mime;
    std::unique_ptr<curl_slist, ListDeleter> headers;
  };

  // Declared before the transfers, so it is destroyed after them.
  std::unique_ptr<CURLM, MultiDeleter> multi;
  std::vector<Transfer> transfers;

  // The library is loaded and started with the first request, not with the game.
  bool Ready();
  bool Start(const StatePtr& state, std::string& error);
  void Complete(CURL* easy, CURLcode result);
  void Remove(WebOperation::State* state, std::string error);
  void SetBody(Transfer& transfer);
};

// Chooses between form and raw body, and either option also makes the request a POST. For a form,
// libcurl writes the multipart Content-Type with its boundary, so no type header is added.
void WebSystem::Impl::SetBody(Transfer& transfer) {
  const WebRequest& request = transfer.state->request;
  CURL* easy = transfer.easy.get();
  if (!request.form.empty()) {
    transfer.mime.reset(Lib().mime_init(easy));
    for (const WebFormField& field : request.form) {
      curl_mimepart* part = Lib().mime_addpart(transfer.mime.get());
      Lib().mime_name(part, field.name.c_str());
      if (field.isFile) {
        // The library copies the bytes, and the explicit size lets them contain zeros.
        Lib().mime_data(part, reinterpret_cast<const char*>(field.bytes.data()),
                        field.bytes.size());
        std::string fileName = field.fileName.empty() ? field.name + ".dat" : field.fileName;
        Lib().mime_filename(part, fileName.c_str());
        Lib().mime_type(part, field.contentType.c_str());
      } else {
        Lib().mime_data(part, field.value.data(), field.value.size());
      }
    }
    Lib().easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime.get());
    return;
  }
  // Append may start a new list and returns its head, so ownership is given up for the call and
  // taken back from the result.
  transfer.headers.reset(Lib().slist_append(transfer.headers.release(), kRawBodyType));
  // The size must be set before the copy below, which otherwise measures the body as a
  // zero-terminated string.
  Lib().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                    static_cast<curl_off_t>(request.body.size()));
  Lib().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS,
                    reinterpret_cast<const char*>(request.body.data()));
}

// On failure the local transfer frees its handles and only the error text is set; Send then
// finishes the state. Success only queues the request: Poll does the network work.
bool WebSystem::Impl::Start(const StatePtr& state, std::string& error) {
  const WebRequest& request = state->request;
  Transfer transfer{state, std::unique_ptr<CURL, EasyDeleter>(Lib().easy_init()), {}, {}};
  CURL* easy = transfer.easy.get();
  if (!easy) {
    error = "Could not start the request";
    return false;
  }
  // libcurl reads a timeout of 0 as no limit, so zero and negative values become 1 ms. A timeout
  // of 30 s gives 10 s to connect, and one of 4 s gives 4 s for both.
  double timeout = std::max(request.timeoutSeconds, 0.001);
  Lib().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  Lib().easy_setopt(easy, CURLOPT_PRIVATE, state.get());
  Lib().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  Lib().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  // Holds redirects to the same schemes; the check in Send sees only the first address.
  Lib().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  Lib().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  Lib().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  Lib().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  Lib().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  Lib().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  Lib().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                    static_cast<long>(std::min(timeout, kConnectTimeoutSeconds) * 1000));
  // Refuses early when the server announces a larger size. Replies of unannounced length are
  // caught by OnReplyBytes.
  Lib().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                    static_cast<curl_off_t>(request.maxReplyBytes));
  Lib().easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnReplyBytes);
  Lib().easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  Lib().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  Lib().easy_setopt(easy, CURLOPT_XFERINFODATA, state.get());
  Lib().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (request.method == WebRequest::Method::Post) SetBody(transfer);
  // No "Expect: 100-continue" round trip before a body.
  transfer.headers.reset(Lib().slist_append(transfer.headers.release(), "Expect:"));
  for (const auto& [name, value] : request.headers) {
    std::string line = name + ": " + value;
    transfer.headers.reset(Lib().slist_append(transfer.headers.release(), line.c_str()));
  }
  // Set once the list is complete, so that libcurl gets its final head.
  Lib().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  if (Lib().multi_add_handle(multi.get(), easy) != CURLM_OK) {
    error = "Could not start the request";
    return false;
  }
  // Only a queued request has an owner. Moving the transfer is fine, as the objects libcurl points
  // at stay where they are.
  state->owner = this;
  transfers.push_back(std::move(transfer));
  return true;
}

void WebSystem::Impl::Complete(CURL* easy, CURLcode result) {
  auto it = std::find_if(transfers.begin(), transfers.end(),
                         [&](const Transfer& t) { return t.easy.get() == easy; });
  if (it == transfers.end()) return;
  // Taken out of the list first; the local then keeps the state and handles alive until the end of
  // the function.
  Transfer transfer = std::move(*it);
  transfers.erase(it);
  // A handle must leave the multi handle before it is cleaned up.
  Lib().multi_remove_handle(multi.get(), easy);
  WebOperation::State& state = *transfer.state;
  long status = 0;
  Lib().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // Tested first, because a transfer stopped by OnReplyBytes arrives here as a write error and
  // would get a less useful text.
  if (state.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    Finish(state, "Reply too large", status);
  } else if (result != CURLE_OK) {
    // The status is 0 when no reply came at all, as after a failed connection.
    Finish(state, Lib().easy_strerror(result), status);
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
  Lib().multi_remove_handle(multi.get(), it->easy.get());
  // Erasing drops the transfer's share of the state, which may be the last one; this copy keeps it
  // for Finish.
  StatePtr keep = it->state;
  transfers.erase(it);
  Finish(*keep, std::move(error));
}

bool WebSystem::Impl::Ready() {
  // The multi handle is made once and reused. If making it fails, the next request tries again.
  if (!multi && LoadCurl()) multi.reset(Lib().multi_init());
  return multi != nullptr;
}

WebSystem::WebSystem() : impl_(std::make_unique<Impl>()) {}

WebSystem::~WebSystem() {
  // Each Remove takes out the front transfer, so the loop ends. Operations that outlive the system
  // read as done, with the error "Cancelled".
  while (!impl_->transfers.empty()) {
    Impl::Transfer& first = impl_->transfers.front();
    impl_->Remove(first.state.get(), "Cancelled");
  }
}

// The returned operation always has a state: every refusal becomes an error on it, so callers
// handle one kind of failure. The address is checked before Ready, so a bad one doesn't load the
// library.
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
  // Also keeps Lib from being used before the library is loaded, since a transfer exists only
  // after Ready succeeded.
  if (impl_->transfers.empty()) return;
  int running = 0;
  Lib().multi_perform(impl_->multi.get(), &running);
  int left = 0;
  while (CURLMsg* message = Lib().multi_info_read(impl_->multi.get(), &left)) {
    // Both values are read before Complete runs, because removing the handle there invalidates the
    // message.
    if (message->msg == CURLMSG_DONE) impl_->Complete(message->easy_handle, message->data.result);
  }
}

std::size_t WebSystem::Running() const { return impl_->transfers.size(); }

// An operation without a request counts as done, so waiting on it ends at once; its error text
// keeps it from counting as a success.
bool WebOperation::Done() const { return !state_ || state_->done; }

const std::string& WebOperation::Error() const {
  // Static, because the caller gets a reference that must outlive this call.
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
  // Cancelling after the end changes nothing, so a finished reply keeps its result.
  if (!state_ || state_->done) return;
  if (state_->owner) {
    state_->owner->Remove(state_.get(), "Cancelled");
  } else {
    Finish(*state_, "Cancelled");
  }
}

// Without a web system, an empty address is still reported as such, but any other address gets the
// missing-system error without its scheme being checked.
WebOperation SendWebRequest(WebRequest request) {
  WebSystem* web = Engine::Running() ? Engine::Current().FindSystem<WebSystem>() : nullptr;
  if (web && !request.url.empty()) return web->Send(std::move(request));
  auto state = std::make_shared<WebOperation::State>();
  Finish(*state, request.url.empty() ? "Empty address" : "No web system is running");
  return WebOperation(state);
}

// Works byte by byte with plain ASCII ranges, so the locale has no effect. "a b/é" in UTF-8
// becomes "a+b%2f%c3%a9".
std::string EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative, and the shift below would index
    // outside the digits.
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
