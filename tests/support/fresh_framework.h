// The framework's variables as a program finds them when it starts.
#pragma once

namespace orvex::test {

// Gives every variable of the framework the value it had before the first test ran, so that a
// test sees what the tests before it set no more than a program would.
void RESTOREFRAMEWORKSTART();

} // namespace orvex::test
