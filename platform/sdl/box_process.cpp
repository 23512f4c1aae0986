#include "sdl/box_process.h"

#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace orvex::platform::native {

namespace {

volatile bool tied = false;
pid_t parent = 0;

// Runs in every new child process, right after the fork.
void tie_child_to_parent() {
  if (!tied) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have ended before the tie was made.
  if (getppid() != parent) _exit(1);
}

} // namespace

BoxProcessTiedToProgram::BoxProcessTiedToProgram() {
  static bool registered = pthread_atfork(nullptr, nullptr, tie_child_to_parent) == 0;
  (void)registered;
  parent = getpid();
  tied = true;
}

BoxProcessTiedToProgram::~BoxProcessTiedToProgram() {
  tied = false;
}

EnvironmentOverride::EnvironmentOverride(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) {
    had_value_ = true;
    saved_ = old;
  }
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

EnvironmentOverride::~EnvironmentOverride() {
  if (had_value_)
    setenv(name_, saved_.c_str(), 1);
  else
    unsetenv(name_);
}

bool environment_locale_is_utf8() {
  locale_t named = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
  if (!named) return false;
  bool utf8 = std::strcmp(nl_langinfo_l(CODESET, named), "UTF-8") == 0;
  freelocale(named);
  return utf8;
}

} // namespace orvex::platform::native
