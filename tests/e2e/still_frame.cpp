// The demo's scene stood still, for comparing screenshots across window systems: the demo's
// set-up with the start-up question answered No (the 800 x 600 window), a fixed number of
// frames, then no more drawing; the last frame stays on the screen until Escape or a close
// request ends the program, or the file STOP_FILE, when named, appears (for a screenshot taken
// where no input can be relied on). Prints "still" once the last frame is presented.
//
// Usage: still_frame [FRAMES [STOP_FILE]]   (default 30 frames)
#include "app/demo.h"
#include "app/scene.h"
#include "framework/render/gl.h"
#include "framework/window/message_pump.h"
#include "framework/window/ogl_window.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <platform/win32/wgl.h>

using namespace orvex;

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 30;
  const char* stop_file = argc > 2 ? argv[2] : nullptr;
  app::DEMOSTARTUP(false);
  for (long i = 0; i < frames; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    app::OPENGL_DRAW();
    SwapBuffers(DCWINDOW);
  }
  std::printf("still\n");
  std::fflush(stdout);
  while (ACTIVE && !(stop_file && access(stop_file, F_OK) == 0)) {
    SETGLMSG();
    usleep(10000);
  }
  DELETEOGLWINDOW();
  return 0;
}
