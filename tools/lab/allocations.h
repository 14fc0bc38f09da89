// Counts the heap allocations the lab's process makes, so that the benchmark can tell
// a frame that allocates from one that doesn't. The count covers every thread; in a
// sanitizer build it stays at 0.
#pragma once

#include <cstdint>

namespace lab {

std::int64_t HeapAllocations();
// False where nothing is counted (a sanitizer build).
bool CountsAllocations();

}  // namespace lab
