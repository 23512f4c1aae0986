#include "sdl/display_lost.h"

#include "native.h"

#include <unistd.h>

#include <cstdio>

namespace orvex::platform::native {

void end_with_display_lost() {
  std::fflush(stdout);
  static const char kText[] = "The connection to the display was lost; the program ends.\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
  _exit(kExitDisplayLost);
}

} // namespace orvex::platform::native
