// The thread's message queue: posted messages, the quit flag and input messages, with paint
// and timer messages made on demand, retrieved in Win32's order.
#pragma once

#include <platform/win32.h>

namespace orvex::platform {

// Queues an input message; a mouse move replaces a mouse move for the same window queued last.
void post_input_message(const MSG& msg);
// Queues the release of a button whose press still waits in the queue, made outside the window
// while nothing held the capture. As Win32 assigns mouse input to a window only when the
// program takes it, the release goes to the window that holds the capture by then (the press's
// handling may take it), in that window's coordinates; with no capture it goes to none.
void post_release_awaiting_capture(const MSG& msg);
// Whether an input message of that kind waits for the top-level window or one inside it.
bool input_waiting(HWND top, UINT message);
// Drops the queued messages of a window that is being destroyed.
void forget_window_messages(HWND wnd);
// Number of posted messages a queue holds before PostMessageA fails.
constexpr std::size_t kPostedMessageLimit = 10000;
// How many posted messages wait now.
std::size_t posted_message_count();

} // namespace orvex::platform
