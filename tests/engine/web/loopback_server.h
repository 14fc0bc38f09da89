// A tiny HTTP server on 127.0.0.1 for the web tests: it listens on a free port,
// answers each request on its own thread with what the test's handler says (after a
// delay, or not at all), records what it heard, and stops when it goes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_web {

// One request as the server read it. ParseHead fills in the method, path and headers, Serve adds
// the body, and a copy stays in heard_.
struct HeardRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

// What a handler returns. Tests build it with designated initializers, which must follow the order
// the fields are declared in, so moving a field can break them.
struct Answer {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};
  bool hangUp = false;  // close without a word
  // When this has text, the status, headers and body above go unused; the delay and hangUp still
  // count.
  std::string raw;      // sent as it stands in place of a reply
};

class LoopbackServer {
 public:
  using Handler = std::function<Answer(const HeardRequest&)>;

  // The thread starts last because AcceptLoop needs a listener that is ready. The socket already
  // listens by then, so a client may connect as soon as the constructor returns.
  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~LoopbackServer() {
    // The order matters. The flag ends the accept loop, and joining that thread first means nobody
    // adds to workers_ while it is walked. The workers watch the same flag, so a long delay is cut
    // short. The listener closes once no thread can poll it.
    stopping_ = true;
    acceptor_.join();
    for (auto& worker : workers_) worker.join();
    close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Returns a copy taken under the lock, since workers may still be adding. The order is that in
  // which requests were read whole, which can differ from the order they were sent in.
  std::vector<HeardRequest> Heard() const {
    std::lock_guard lock(mutex_);
    return heard_;
  }

  // A port on which nothing listens.
  static int DeadPort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
  }

 private:
  void AcceptLoop() {
    while (!stopping_) {
      // The 20 ms limit brings the loop back to look at stopping_. A bare accept would block, and
      // the destructor would wait for a client that may never come.
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 20) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      workers_.emplace_back([this, client] { Serve(client); });
    }
  }

  // Reads until `enough` says the text is whole, the peer closes or the server stops.
  bool ReadUntil(int client, std::string& text, const std::function<bool()>& enough) {
    char buffer[4096];
    // The check comes before the read: a body that arrived together with its head is already in
    // the text, and waiting for more would hang.
    while (!enough()) {
      if (stopping_) return false;
      pollfd waiting{client, POLLIN, 0};
      if (poll(&waiting, 1, 20) <= 0) continue;
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

  // Handles one request on one connection and closes the socket on each way out. The request is
  // recorded before the handler runs, so a client that has its reply can count on finding the
  // request in Heard().
  void Serve(int client) {
    std::string text;
    HeardRequest heard;
    std::size_t headEnd = std::string::npos;
    // The check itself sets headEnd, so it holds a real position only when ReadUntil returns true.
    if (ReadUntil(client, text, [&] { return (headEnd = text.find("\r\n\r\n")) != text.npos; })) {
      std::size_t bodyLength = ParseHead(text.substr(0, headEnd), heard);
      std::size_t bodyStart = headEnd + 4;
      if (ReadUntil(client, text, [&] { return text.size() >= bodyStart + bodyLength; })) {
        heard.body = text.substr(bodyStart, bodyLength);
        {
          std::lock_guard lock(mutex_);
          heard_.push_back(heard);
        }
        Reply(client, handler_(heard));
      }
    }
    close(client);
  }

  static std::size_t ParseHead(const std::string& head, HeardRequest& heard) {
    std::size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    std::size_t space = first.find(' ');
    heard.method = first.substr(0, space);
    // For "GET /a HTTP/1.1" the first space is at 3 and the last at 6, so 2 characters from 4 give
    // "/a".
    heard.path = first.substr(space + 1, first.rfind(' ') - space - 1);
    std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
      std::size_t end = head.find("\r\n", at);
      if (end == std::string::npos) end = head.size();
      std::string line = head.substr(at, end - at);
      std::size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
        heard.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
      }
      at = end + 2;
    }
    auto length = heard.headers.find("content-length");
    return length == heard.headers.end() ? 0 : std::stoul(length->second);
  }

  void Reply(int client, const Answer& answer) {
    auto until = std::chrono::steady_clock::now() + answer.delay;
    // Sleeps in short steps so that a stopping server need not sit out the whole delay.
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (stopping_ || answer.hangUp) return;
    std::string out = answer.raw;
    if (out.empty()) {
      out = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\n";
      for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
      out += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
      out += "Connection: close\r\n\r\n" + answer.body;
    }
    std::size_t sent = 0;
    while (sent < out.size()) {
      // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that has
      // already left into an error return; otherwise SIGPIPE could end the test process.
      ssize_t wrote = send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) return;
      sent += static_cast<std::size_t>(wrote);
    }
  }

  // Workers call this at the same time and without a lock, so a handler that changes shared state
  // must guard it itself.
  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::vector<std::thread> workers_;  // only the acceptor adds to it
  mutable std::mutex mutex_;
  std::vector<HeardRequest> heard_;
};

// Runs `poll` until `done` or the real-time limit; false when the limit came first.
inline bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto until = std::chrono::steady_clock::now() + limit;
  // Asks before the first poll and again before looking at the clock, so work that finishes in the
  // last poll still counts as done.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace test_web
