/*
 * Tracks which service store is current and hands out slot numbers, which are shared by all stores
 * in the process. Scoped stores nest by remembering the previous one, so they must end in the
 * reverse order of their making.
 */
#include "engine/scene/service_store.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
ServiceStore* g_current = nullptr;
std::atomic<std::size_t> g_slots = 0;
}  // namespace

std::size_t detail::NextServiceSlot() { return g_slots.fetch_add(1); }

ServiceStore::~ServiceStore() { Clear(); }

void ServiceStore::Clear() {
  // Later services may use earlier ones while they shut down, so go backwards.
  while (!order_.empty()) {
    // A replaced service leaves its slot in order_ twice; the second visit finds an empty pointer
    // and does nothing.
    std::unique_ptr<HolderBase> gone = std::move(services_[order_.back()]);
    order_.pop_back();
    gone.reset();
  }
  services_.clear();
}

ServiceStore& Services() {
  if (!g_current) {
    std::fprintf(stderr, "fatal: a game service was used with no engine running\n");
    std::abort();
  }
  return *g_current;
}

bool HasServices() { return g_current != nullptr; }

ScopedServiceStore::ScopedServiceStore() : previous_(g_current) { g_current = &store_; }

ScopedServiceStore::~ScopedServiceStore() {
  // Cleared while still current, so that services shutting down can still reach it through
  // Services().
  store_.Clear();
  g_current = previous_;
}

}  // namespace engine
