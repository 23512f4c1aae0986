// Native windows that another client destroyed under the running program.
#pragma once

#include <cstdint>

namespace orvex::platform::native {

// The X id of a window of this program that the X server reported gone since the last call
// (0: none). Requests on such a window fail on the server; they no longer end the program.
unsigned long take_window_destroyed_from_outside();
// The program's native window with that X id, or 0. Makes no request to the X server.
std::uint32_t window_with_x_id(unsigned long x_window);
// From now on the window is left alone: its X window no longer exists, and SDL would wait for
// events about it that never come (hiding it waits for an UnmapNotify).
void mark_window_gone(std::uint32_t window);
// Whether the X id is of a window the program made, destroyed or not. No request either.
bool is_program_x_window(unsigned long x_window);

} // namespace orvex::platform::native
