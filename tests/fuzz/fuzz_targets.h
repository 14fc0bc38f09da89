// The game's readers of outside bytes, each as a fuzz target: one input, read as the
// game reads it, with nothing expected of the result but that reading it is safe.
// tests/fuzz/fuzz_main.cpp makes one fuzzer of each; the kept cases replay them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

struct Target {
  std::string_view name;  // also the folder of its kept cases, tests/fuzz/cases/NAME
  void (*read)(std::string_view bytes);
};

std::span<const Target> Targets();

// Reads `bytes` with `target` as a fresh launch would: in an engine of its own.
void Run(const Target& target, std::string_view bytes);

}  // namespace fuzz
