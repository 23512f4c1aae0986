// The null native side's event queue and clock: events come only from the test, and time
// passes only when the test moves it or the layer waits.
#include "null_state.h"

#include <cstdio>
#include <cstdlib>

namespace orvex::platform::null_native {

void push_event(const native::Event& event) {
  state().events.push_back(event);
}

std::size_t pending_events() {
  return state().events.size();
}

void set_clock(std::uint32_t ms) {
  state().clock = ms;
}
void advance_clock(std::uint32_t ms) {
  state().clock += ms;
}
std::uint32_t clock() {
  return state().clock;
}

} // namespace orvex::platform::null_native

namespace orvex::platform::native {

using null_native::state;

std::uint32_t milliseconds() {
  return state().clock;
}

void pump_events(void (*sink)(const Event&)) {
  // The sink may lead to more events (a window destroyed, a capture dropped): take them one at
  // a time from the front.
  while (!state().events.empty()) {
    Event e = state().events.front();
    state().events.pop_front();
    sink(e);
  }
}

void wait_events(int timeout_ms) {
  if (!state().events.empty()) return;
  if (timeout_ms < 0) {
    // Nothing could ever arrive: a real system would wait forever, a test would hang.
    std::fputs("null native side: waiting for an event that nothing will push\n", stderr);
    std::abort();
  }
  state().clock += static_cast<std::uint32_t>(timeout_ms);
}

} // namespace orvex::platform::native
