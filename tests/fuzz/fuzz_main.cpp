// One libFuzzer program for one reader: the build makes fuzz_NAME for each target,
// naming it by QUIBBLY_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/scene/log.h"
#include "fuzz_targets.h"

namespace {

const fuzz::Target& Chosen() {
  static const fuzz::Target* chosen = [] {
    for (const fuzz::Target& target : fuzz::Targets()) {
      if (target.name == QUIBBLY_FUZZ_TARGET) return &target;
    }
    std::abort();
  }();
  return *chosen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The readers log every fault they meet; only a crash is news here.
  engine::SetLogEchoLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Run(Chosen(), std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
