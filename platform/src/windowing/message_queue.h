// The thread's message queue: posted messages, the quit flag and input messages, with paint
// and timer messages made on demand, retrieved in Win32's order.
#pragma once

#include <platform/win32/messages.h>

namespace orvex::platform {

// Queues a keyboard or wheel message for the window it names.
void post_input_message(const MSG& msg);
// Queues a mouse message made at a client point of the top-level window msg.hwnd names (its
// lParam is filled in later). As Win32 assigns mouse input to a window only when the program
// takes it, the window it goes to, and the point in that window's coordinates, follow from the
// capture as it stands then (route_mouse_message); a move replaces a move of the same top-level
// window queued last. A message that ends a drag (`ends_drag`) goes to a window even where
// others would go to none.
void post_mouse_message(const MSG& msg, POINT client, bool ends_drag);
// The button releases queued for the top-level window will reach a window of the program
// wherever they happened, as messages that end a drag do (see post_mouse_message).
void keep_queued_releases(HWND top);
// Drops the queued messages of a window that is being destroyed.
void forget_window_messages(HWND wnd);
// Number of posted messages a queue holds before PostMessageA fails.
constexpr std::size_t kPostedMessageLimit = 10000;
// How many posted messages wait now.
std::size_t posted_message_count();

} // namespace orvex::platform
