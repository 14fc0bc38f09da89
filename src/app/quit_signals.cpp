/*
 * The handler only stores the signal's number, as little else is allowed inside one; the watch
 * acts on it at the next frame.
 */
#include "app/quit_signals.h"

#include <atomic>
#include <csignal>

#include "engine/scene/log.h"

namespace app {
namespace {
std::atomic<int> g_caught{0};
extern "C" void OnQuitSignal(int signal) { g_caught.store(signal); }
}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void QuitSignalWatch::BeginFrame() {
  // Reads and clears in one step, so a signal arriving meanwhile isn't lost.
  int signal = g_caught.exchange(0);
  if (signal == 0) return;
  engine::LogInfo("Signal {} caught; saving and quitting", signal);
  engine::Engine::Current().Quit(0);
}

}  // namespace app
