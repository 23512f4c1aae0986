// What the X error handler needs to tell a window of the program that another client destroyed.
#pragma once

#include <cstdint>

namespace orvex::platform::native {

// The program's native window with that X id, or 0. Makes no request to the X server.
std::uint32_t window_with_x_id(unsigned long x_window);
// Whether the X id is of a window the program made, destroyed or not. No request either.
bool is_program_x_window(unsigned long x_window);

} // namespace orvex::platform::native
