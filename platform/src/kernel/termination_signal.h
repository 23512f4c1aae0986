// Signals that ask the program to end (SIGINT, SIGTERM, SIGHUP): the frame loop ends through its
// windows' close requests, a modal box ends the program at once, and either way the exit code
// is 128 plus the signal's number, as shells report an interrupted program.
#pragma once

namespace orvex::platform {

// Installs the handlers, once; later calls do nothing. Writing to a closed pipe then fails
// instead of ending the program.
void catch_termination_signals();

// The signal received since the last call, or 0. Once one is taken the program's exit code is
// 128 plus its number, however the program then ends, and a second signal ends it at once.
int take_termination_signal();

// Ends the program now, with the exit code of the signal.
[[noreturn]] void end_by_signal(int signal);

// While one exists, a modal box is waiting for its answer and nothing else runs: a signal ends
// the program at once (and the box with it).
class ModalWait {
public:
  ModalWait();
  ~ModalWait();
  ModalWait(const ModalWait&) = delete;
  ModalWait& operator=(const ModalWait&) = delete;
};

} // namespace orvex::platform
