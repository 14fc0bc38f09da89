#include "engine/scene/service_store.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
ServiceStore* g_current = nullptr;
}

ServiceStore::~ServiceStore() { Clear(); }

void ServiceStore::Clear() {
  // Later services may use earlier ones while they shut down, so go backwards.
  while (!order_.empty()) {
    services_.erase(order_.back());
    order_.pop_back();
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
  store_.Clear();
  g_current = previous_;
}

}  // namespace engine
