// The display going away under the running program: the X server stops or the connection to it
// breaks.
#include "native.h"
#include "sdl/outside_destroy.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace orvex::platform::native {

namespace {

// NOTE: Xlib calls this once it finds the connection broken, from inside whatever call found it
// (event pumping, a buffer swap), and ends the process if it returns. Nothing of the program's
// own clean-up may run from here: every window and context it would release lives on the
// display that is gone, so the process ends at once.
int on_display_lost(Display*) {
  std::fflush(stdout);
  static const char kText[] = "The connection to the display was lost; the program ends.\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
  _exit(kExitDisplayLost);
}

XErrorHandler default_error_handler = nullptr;

// NOTE: another client may destroy the program's window (xdotool windowclose, a session
// tool); every later request on it fails, and Xlib's default handler ends the process with
// its own message. Nor can the program go on drawing: the GL driver asks the server for the
// window's size, and when that request fails it renders into a buffer of a size it never got
// (its rasteriser threads then write outside it). So an error about a live window of the
// program ends the program at once, as closing the window would end it, with exit code 0;
// an error about a window the program destroyed itself is late news and is ignored; every
// other error keeps its default handling.
int on_x_error(Display* display, XErrorEvent* error) {
  if (window_with_x_id(error->resourceid)) {
    std::fflush(stdout);
    static const char kText[] = "The window was destroyed by another program; the program ends.\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
    _exit(0);
  }
  if (is_program_x_window(error->resourceid)) return 0;
  return default_error_handler ? default_error_handler(display, error) : 0;
}

} // namespace

void end_on_display_loss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  XSetIOErrorHandler(on_display_lost);
  XErrorHandler previous = XSetErrorHandler(on_x_error);
  if (previous != on_x_error) default_error_handler = previous;
}

} // namespace orvex::platform::native
