// A limit on the process's address space (ulimit -v): the OpenGL driver allocates far more than
// the program itself, and fails in ways the program cannot catch.
#pragma once

#include <string>

namespace orvex::platform::native {

// The limit in bytes, or 0 for none.
unsigned long long address_space_limit();

// Where a limit is set: a crash from now on (SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE) first
// says on standard error that it happened while the address space was limited, and to how
// many MB, and then goes on as the crash it is (the same signal, a core dump where enabled).
// Does nothing without a limit, and only once.
void report_crashes_under_address_limit();

// Whether the limit leaves the OpenGL driver too little room to make a context, judged before
// it tries (its failure there is a crash); *why then says so in one line.
bool address_limit_too_low_for_gl(std::string* why);

} // namespace orvex::platform::native
