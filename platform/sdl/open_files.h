// The process's limit on open files (ulimit -n): the display connection, a message box and the
// OpenGL driver each need descriptors of their own, and each fails in its own misleading way
// when none is left.
#pragma once

namespace orvex::platform::native {

// Where fewer descriptors are left than the layer needs to show its boxes and windows, says
// so on standard error with the limit and ends the program at once with exit code 2: no box
// can be shown, and a question that was never asked has no answer. Looks once per run.
void end_if_out_of_files();

} // namespace orvex::platform::native
