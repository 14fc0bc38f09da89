// The allocator's side of memory use. Memory the game frees stays with the C library,
// ready for the next allocation, until it is asked to give it back: the scratch of a
// load is worth giving back once the load is done.
#pragma once

namespace engine {

// Gives the heap's free pages back to the system, where the C library can. It takes
// under a millisecond: call it when a screen has finished opening, not every frame.
void ReturnFreeHeap();

}  // namespace engine
