#include "sdl/address_limit.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace orvex::platform::native {

namespace {

constexpr unsigned long long kMegabyte = 1024 * 1024;
// NOTE: room the software OpenGL driver (llvmpipe, with LLVM compiling its shaders and a thread
// per core) needs beyond what the process has mapped when it makes its first context (some
// 30 MB for the demo). Measured on the demo: limits of 250 and 300 MB crash in the driver
// every time, 450 MB ran and 550 MB crashed (the driver's need varies from run to run), the
// running demo maps some 640 MB. Only a limit plainly too low is refused in advance; above it a
// crash says what happened.
constexpr unsigned long long kDriverRoom = 320 * kMegabyte;

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE};

// Written by the handler as it stands: made before any crash, since a handler may not format.
char crash_text[160];
std::size_t crash_text_length = 0;

void on_crash(int signal) {
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, crash_text, crash_text_length);
  // The crash goes on as it would have: the default action of the same signal.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

// What the process has mapped now, in bytes.
unsigned long long mapped_now() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  unsigned long long pages = 0;
  if (std::fscanf(statm, "%llu", &pages) != 1) pages = 0;
  std::fclose(statm);
  return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

} // namespace

unsigned long long address_space_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return limit.rlim_cur;
}

void report_crashes_under_address_limit() {
  static bool installed = false;
  unsigned long long limit = address_space_limit();
  if (installed || limit == 0) return;
  installed = true;
  int length = std::snprintf(crash_text, sizeof crash_text,
                             "The program crashed while its address space was limited to %llu MB "
                             "(ulimit -v): the OpenGL driver most likely ran out of memory.\n",
                             limit / kMegabyte);
  crash_text_length =
      length > 0 ? std::min(static_cast<std::size_t>(length), sizeof crash_text - 1) : 0;
  // A crash from a stack that has no room left still gets its line.
  static char alternate_stack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof alternate_stack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = on_crash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (int signal : kCrashSignals) sigaction(signal, &action, nullptr);
}

bool address_limit_too_low_for_gl(std::string* why) {
  unsigned long long limit = address_space_limit();
  if (limit == 0) return false;
  unsigned long long mapped = mapped_now();
  if (limit > mapped && limit - mapped >= kDriverRoom) return false;
  char text[200];
  std::snprintf(text, sizeof text,
                "the address space is limited to %llu MB (ulimit -v), %llu MB of it in use: too "
                "little for the OpenGL driver, which needs some %llu MB more",
                limit / kMegabyte, mapped / kMegabyte, kDriverRoom / kMegabyte);
  *why = text;
  return true;
}

} // namespace orvex::platform::native
