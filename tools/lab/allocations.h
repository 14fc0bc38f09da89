// Counts the heap allocations the lab's process makes, so that the benchmark can tell
// a frame that allocates from one that doesn't. The count covers every thread.
#pragma once

#include <cstdint>

namespace lab {

std::int64_t HeapAllocations();

}  // namespace lab
