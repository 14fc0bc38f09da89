/*
 * Adds up, for each thread separately, the processor time between a `Scope`'s construction and its
 * destruction.
 */
#include "engine/platform/driver_time.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {

std::atomic<bool> counting = false;
thread_local double inDriver = 0;

}  // namespace

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void DriverTime::SetCounting(bool on) { counting = on; }

double DriverTime::Seconds() { return inDriver; }

DriverTime::Scope::Scope() {
  if (counting.load(std::memory_order_relaxed)) start_ = ThreadSeconds();
}

DriverTime::Scope::~Scope() {
  // A start of -1 marks a scope opened while counting was off; switching it on midway adds
  // nothing.
  if (start_ >= 0) inDriver += ThreadSeconds() - start_;
}

}  // namespace engine
