// The demo's frame rate with nothing but Win32 names, the framework and the standard library,
// so that one source measures the Linux build on our layer and the Windows build on the genuine
// API: the demo's own set-up (the start-up question answered No: the 800 x 600 window) and
// frame, WARMUP frames, then N timed ones.
//
// Usage: demo_rate WARMUP N      prints "fps <frames per second>"
#include "app/demo.h"
#include "framework/window/ogl_window.h"
#include "framework/window/window_state.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace orvex;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: demo_rate WARMUP N\n");
    return 2;
  }
  const long warmup = std::strtol(argv[1], nullptr, 10);
  const long frames = std::strtol(argv[2], nullptr, 10);
  if (warmup < 0 || frames <= 0) {
    std::fprintf(stderr, "demo_rate: WARMUP must be 0 or more and N more than 0\n");
    return 2;
  }

  app::DEMOSTARTUP(false);
  for (long i = 0; i < warmup && ACTIVE; ++i) app::DEMOFRAME();
  const auto start = std::chrono::steady_clock::now();
  long drawn = 0;
  for (; drawn < frames && ACTIVE; ++drawn) app::DEMOFRAME();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  DELETEOGLWINDOW();
  if (drawn < frames) {
    std::fprintf(stderr, "demo_rate: the demo ended after %ld of %ld frames\n", drawn, frames);
    return 1;
  }
  std::printf("fps %.3f\n", static_cast<double>(drawn) / elapsed.count());
  return 0;
}
