// Reporting of failed run-time checks: an "Error" message box naming the failure, then the
// program ends with a non-zero exit code (documented in the README).
#pragma once

namespace orvex {

// A fatal set-up error (no display, no window, no pixel format, no context): a code of its own,
// so that a script or a launcher can tell a failed start from a normal end.
constexpr int EXIT_SETUP_ERROR = 2;
constexpr int EXIT_RANGE_CHECK = 3;
constexpr int EXIT_OVERFLOW_CHECK = 4;
// A file that is there but cannot be read as far as the reader must read (a picture's headers).
constexpr int EXIT_INPUT_OUTPUT_CHECK = 6;

// Shows "Error" with the text, then hands the failure to the fatal handler, which ends the
// program with the given exit code unless it was replaced.
[[noreturn]] void FAILEDCHECK(const char* text, int exit_code);

// What follows the message box of a failed check. It must not return: it ends the program, or
// leaves FAILEDCHECK by an exception (a test's handler does, to go on in the same process). A
// handler that returns all the same is followed by the default end.
using FATALHANDLER = void (*)(const char* text, int exit_code);
// Installs the handler and returns the one it replaces; null restores the default, which ends
// the program with the exit code.
FATALHANDLER SETFATALHANDLER(FATALHANDLER handler);

} // namespace orvex
