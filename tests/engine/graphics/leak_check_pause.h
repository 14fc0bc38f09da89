// The software GL driver keeps a block or two from its first context for the life of
// the process, reached only through code it compiles at run time, so the leak checker
// can't tell it from a leak of ours. Contexts are opened inside this pause.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define QUIBBLY_LEAK_CHECKED 1
#endif

namespace engine::testing {

class LeakCheckPause {
 public:
#if defined(QUIBBLY_LEAK_CHECKED)
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#else
  LeakCheckPause() {}   // NOLINT(modernize-use-equals-default): a user-provided pair keeps
  ~LeakCheckPause() {}  // NOLINT(modernize-use-equals-default): the scope variable "used"
#endif
  LeakCheckPause(const LeakCheckPause&) = delete;
  LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace engine::testing
