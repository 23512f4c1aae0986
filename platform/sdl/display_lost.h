// The end of a program whose display went away.
#pragma once

namespace orvex::platform::native {

// Says on standard error that the connection to the display was lost and ends the program at
// once with kExitDisplayLost. Nothing of the program's own clean-up runs: its windows and
// contexts lived on the lost connection. Safe in a signal or Xlib error handler.
[[noreturn]] void end_with_display_lost();

} // namespace orvex::platform::native
