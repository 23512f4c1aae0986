#include "kernel/termination_signal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace orvex::platform {

namespace {

constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The shells' convention for a program ended by signal n.
constexpr int kExitBySignalBase = 128;

volatile std::sig_atomic_t received_signal = 0;
// Set while nothing but the end of the program can follow a signal: a modal box waits, or the
// windows were asked to close once already (a second Ctrl+C does not wait for them).
volatile std::sig_atomic_t end_at_once = 0;
int ending_signal = 0;

void on_termination_signal(int signal) {
  if (end_at_once) _exit(kExitBySignalBase + signal);
  received_signal = signal;
}

// Runs first at exit (it is registered last), after the program's own teardown.
void exit_with_signal_code() {
  std::fflush(nullptr);
  _exit(kExitBySignalBase + ending_signal);
}

} // namespace

void catch_termination_signals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = on_termination_signal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait that the signal interrupts returns, so the program sees it at once.
  action.sa_flags = 0;
  for (int signal : kTerminationSignals) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    // NOTE: a signal ignored when the program started (nohup, a background job's SIGINT) stays
    // ignored, as the shell asked.
    if (previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
  // NOTE: a Windows program never dies of writing to a closed pipe (a launcher's log, `| head`);
  // the write fails and the program goes on.
  std::signal(SIGPIPE, SIG_IGN);
}

int take_termination_signal() {
  if (!received_signal || ending_signal) return 0;
  ending_signal = received_signal;
  end_at_once = 1;
  std::atexit(exit_with_signal_code);
  return ending_signal;
}

void end_by_signal(int signal) {
  std::exit(kExitBySignalBase + signal);
}

ModalWait::ModalWait() {
  catch_termination_signals();
  end_at_once = 1;
  if (received_signal) _exit(kExitBySignalBase + received_signal);
}

ModalWait::~ModalWait() {
  end_at_once = ending_signal != 0;
}

} // namespace orvex::platform
