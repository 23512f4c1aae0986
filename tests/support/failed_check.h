// A failed check caught in the test's own process: while the action runs, the fatal handler
// throws what FAILEDCHECK was given instead of ending the program, so that a test can read the
// text and the exit code and go on.
#pragma once

#include "framework/core/fatal.h"

#include <optional>
#include <string>
#include <utility>

namespace orvex::test {

struct FailedCheck {
  std::string text;
  int exit_code;
};

[[noreturn]] inline void THROWFAILEDCHECK(const char* text, int exit_code) {
  throw FailedCheck{text, exit_code};
}

// Runs the action; the failed check that ended it, or nothing when it returned.
template <class Action> std::optional<FailedCheck> CATCHFAILEDCHECK(Action&& action) {
  const FATALHANDLER previous = SETFATALHANDLER(THROWFAILEDCHECK);
  std::optional<FailedCheck> failed;
  try {
    std::forward<Action>(action)();
  } catch (const FailedCheck& f) {
    failed = f;
  }
  SETFATALHANDLER(previous);
  return failed;
}

} // namespace orvex::test
