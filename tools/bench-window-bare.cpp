// bench-window-bare: the least a game window can be, for tools/bench-window to measure
// the game against. It opens the game's kind of window (OpenGL ES 3.0 through the
// engine's own window), clears it, and then presents cleared frames at the game's pace
// until it is closed or sent SIGTERM. With QUIBBLY_LOG=debug it logs each frame shown,
// as the game does.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>

#include "engine/platform/window.h"

namespace {

volatile std::sig_atomic_t stopAsked = 0;

void AskToStop(int) { stopAsked = 1; }

bool ClosedThisFrame() {
  SDL_Event event;
  bool closed = false;
  while (SDL_PollEvent(&event)) closed = closed || event.type == SDL_QUIT;
  return closed;
}

}  // namespace

int main() {
  std::signal(SIGTERM, AskToStop);
  std::string error;
  auto window = engine::Window::Open(engine::WindowOptions{}, error);
  if (!window || SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bench-window-bare: %s\n", window ? SDL_GetError() : error.c_str());
    return 1;
  }
  while (!stopAsked && !ClosedThisFrame()) {
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    window->Present();
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  return 0;
}
