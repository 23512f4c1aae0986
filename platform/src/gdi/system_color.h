// The system colours (COLOR_WINDOW, COLOR_BTNFACE, ...): one fixed light theme.
#pragma once

#include <platform/win32/base.h>

#include <cstddef>

namespace orvex::platform {

// The number of system colour indices, COLOR_SCROLLBAR (0) .. COLOR_MENUBAR (30).
inline constexpr std::size_t kSystemColorCount = 31;

// The colour of a system colour index; 0 for an unknown one.
COLORREF system_color(int index);

} // namespace orvex::platform
