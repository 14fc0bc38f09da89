// The remote-settings fetch: its state, its watchdog and the splitting of the reply.
// Nothing in this edition starts it; GetDataFromServer reports failure at once.
#include <fmt/format.h>

#include "engine/platform/web.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "services/server/korv_ad_server.h"

namespace {

// State of the single fetch that may run at a time. A routine id is present only while that
// routine is still to be stopped, and the watchdog takes a missing callGetData to mean that the
// fetch is over.
struct KorvAdServerState {
  std::string serverUrl;
  std::int64_t timeLastGotData = 0;
  bool gettingData = false;
  std::optional<engine::Component::RoutineId> callGetData;
  std::optional<engine::Component::RoutineId> callTakesTooLong;
  engine::WebOperation request;  // the fetch's request, cancelled when the fetch is stopped
};

KorvAdServerState& State() { return engine::Services().Get<KorvAdServerState>(); }

// The fetch and its watchdog share one callback, which hears exactly one answer.
KorvAdServer::Callback Once(KorvAdServer::Callback callback) {
  // Copies of a std::function would each hold their own callback, so the copies share one through
  // the pointer, and whichever routine answers first uses it up for both.
  auto shared = std::make_shared<KorvAdServer::Callback>(std::move(callback));
  return [shared](bool result) {
    if (!*shared) return;
    // The callback is moved out and the shared one cleared before the call, so an answer given
    // from inside the callback finds nothing left to call.
    KorvAdServer::Callback call = std::move(*shared);
    *shared = nullptr;
    call(result);
  };
}

// Without a host there is no routine left to stop, and the id is only forgotten. The id is cleared
// in both cases, so stopping twice does no harm.
void StopHostRoutine(std::optional<engine::Component::RoutineId>& id) {
  if (id && KorvAdServerHost::IsInstantiated()) KorvAdServerHost::Instance().StopRoutine(*id);
  id.reset();
}

}  // namespace

void KorvAdServer::SetServerUrl(std::string url) { State().serverUrl = std::move(url); }
const std::string& KorvAdServer::serverUrl() { return State().serverUrl; }
std::int64_t KorvAdServer::TimeLastGotData() { return State().timeLastGotData; }
void KorvAdServer::SetTimeLastGotData(std::int64_t ticks) { State().timeLastGotData = ticks; }
bool KorvAdServer::gettingData() { return State().gettingData; }

void KorvAdServer::GetDataFromServer(Callback onCompleteCallback, bool /*forceUpdate*/) {
  if (onCompleteCallback) onCompleteCallback(false);
}

void KorvAdServer::StartServerDataFetch(Callback onCompleteCallback) {
  KorvAdServerState& state = State();
  // A second caller doesn't join the running fetch; it hears false at once and the first goes on
  // undisturbed.
  if (state.gettingData) {
    engine::LogWarning("Server data is already being fetched");
    if (onCompleteCallback) onCompleteCallback(false);
    return;
  }
  Callback report = Once(std::move(onCompleteCallback));
  // Set before the routines start, because a fetch that ends inside StartRoutine already clears it
  // again.
  state.gettingData = true;
  KorvAdServerHost& host = KorvAdServerHost::Instance();
  // The watchdog is registered first: a request that fails at once stops it again.
  state.callTakesTooLong = host.StartRoutine(ServerCallTookTooLong(report));
  auto fetch = host.StartRoutine(ServerDataCall(report));
  // A fetch that ended inside StartRoutine has cleared its own state, and storing its id now would
  // make a finished fetch look like a running one.
  if (host.RoutineRunning(fetch)) State().callGetData = fetch;
}

engine::Routine KorvAdServer::ServerDataCall(Callback onCompleteCallback) {
  engine::WebRequest request;
  request.url = fmt::format("{}/data/{}/{}", serverUrl(), os(), gameID);
  engine::WebOperation reply = engine::SendWebRequest(std::move(request));
  // The state keeps a handle of its own, so the watchdog can still cancel the request after it has
  // stopped this routine.
  State().request = reply;
  if (!reply.Done())  // A pointer, not a copy: GCC 12 frees a copied capture early inside co_await.
    co_await engine::Until([op = &reply] { return op->Done(); });

  KorvAdServerState& state = State();
  // All state is cleared and the watchdog stopped before the callback is called, so the callback
  // may start a new fetch without being refused.
  state.gettingData = false;
  state.callGetData.reset();
  state.request = {};
  StopHostRoutine(state.callTakesTooLong);
  if (!reply.Error().empty()) {
    engine::LogWarning("Server data could not be fetched: {}", reply.Error());
    if (onCompleteCallback) onCompleteCallback(false);
    co_return;
  }
  std::optional<ServerData> data = SplitServerData(reply.Text());
  // A reply that names a key twice gives no data and is reported as false without applying any of
  // it.
  bool applied = data && ParseServerData(*data);
  if (onCompleteCallback) onCompleteCallback(applied);
}

engine::Routine KorvAdServer::ServerCallTookTooLong(Callback onCompleteCallback) {
  co_await engine::Seconds(kServerCallLimitSeconds);
  KorvAdServerState& state = State();
  // This routine is about to end by itself, so its own id is dropped rather than stopped.
  state.callTakesTooLong.reset();
  if (!state.callGetData) co_return;
  engine::LogError("Server call took too long. Aborting");
  state.gettingData = false;
  // The fetch is stopped before its request is cancelled, so it can't wake to the cancelled
  // request and handle it as a reply.
  StopHostRoutine(state.callGetData);
  state.request.Cancel();
  state.request = {};
  if (onCompleteCallback) onCompleteCallback(false);
}

std::optional<KorvAdServer::ServerData> KorvAdServer::SplitServerData(const std::string& reply) {
  ServerData data;
  std::size_t start = 0;
  while (start <= reply.size()) {
    std::size_t end = reply.find('\n', start);
    if (end == std::string::npos) end = reply.size();
    std::string line = reply.substr(start, end - start);
    start = end + 1;
    // Skips empty lines, including the one after a final "\n", and a lone "\r" from a blank line
    // ending in "\r\n".
    if (line.size() <= 1) continue;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      engine::LogError("### bad KVP structure in server data line: {}", line);
      continue;
    }
    // Only the first colon separates, so "time:2026-03-01T12:00:00Z" gives the key "time" and
    // keeps the colons of the clock time in the value.
    std::string key = line.substr(0, colon);
    if (!data.emplace(key, line.substr(colon + 1)).second) {
      engine::LogError("Server data names the key \"{}\" twice; none of it is used", key);
      return std::nullopt;
    }
  }
  return data;
}
