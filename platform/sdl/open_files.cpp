#include "sdl/open_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvex::platform::native {

namespace {

// NOTE: measured on X11 with Mesa's software driver: the demo runs with 4 descriptors free
// besides the standard three (the display probe, the message box: a pipe to the process that
// shows it, which opens a display connection of its own; then the window and its GL context).
// With 3, the box cannot open its display and then the window is made unasked; with 1 or 2 the
// display connection itself fails, which looks like a busy or lost display.
constexpr int kFilesNeeded = 4;

// The program's exit code for a fatal set-up error.
constexpr int kExitSetUpFailed = 2;

} // namespace

void end_if_out_of_files() {
  static bool looked = false;
  if (looked) return;
  looked = true;
  int opened[kFilesNeeded];
  int count = 0, error = 0;
  for (; count < kFilesNeeded; ++count) {
    opened[count] = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (opened[count] < 0) {
      error = errno;
      break;
    }
  }
  for (int i = 0; i < count; ++i) close(opened[i]);
  if (count == kFilesNeeded || (error != EMFILE && error != ENFILE)) return;
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (error == ENFILE)
    std::fprintf(stderr, "The program cannot start: the system has too many open files (%s)\n",
                 std::strerror(error));
  else
    std::fprintf(stderr,
                 "The program cannot start: too many open files (the limit of open files is "
                 "%llu, ulimit -n; the display, its boxes and OpenGL need %d more than are free)\n",
                 static_cast<unsigned long long>(limit.rlim_cur), kFilesNeeded - count);
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(kExitSetUpFailed);
}

} // namespace orvex::platform::native
