// The null native side: what a test sees of it and how it steers it. Windows live in a table,
// events are what the test pushes, the clock stands still until the test moves it, message
// boxes give the answer the test chose, and GL contexts are tokens with no GL behind them.
#pragma once

#include "native.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvex::platform::null_native {

struct WindowState {
  native::WindowRequest request; // as created
  std::string title_utf8;        // as set last
  int x = 0, y = 0, width = 0, height = 0;
  bool shown = false;
  bool destroyed = false;
  void* icon_set = nullptr; // non-null once an icon was given
};

struct MessageBoxShown {
  std::string caption_utf8;
  std::string text_utf8;
  std::vector<int> button_ids;
  native::MessageBoxIcon icon;
};

// Forgets every window, event, warp and message box, and sets the clock back to its start.
void reset();

// Events: taken by the next native::pump_events in the order pushed.
void push_event(const native::Event& event);
std::size_t pending_events();

// The clock native::milliseconds() reads.
void set_clock(std::uint32_t ms);
void advance_clock(std::uint32_t ms);
std::uint32_t clock();

// State the native side reports when asked.
void set_focus(native::WindowId window);
void set_modifier_state(std::uint16_t modifiers);
void set_mouse_buttons(std::uint32_t buttons);
void set_global_mouse_position(int x, int y);
void set_screen_size(int width, int height);
void set_borders(int left, int top, int right, int bottom);
// The next create_window fails (returns 0), once.
void fail_next_window();

// What the layer asked for.
const WindowState* window_state(native::WindowId window);
std::vector<native::WindowId> live_windows();
struct Point {
  int x, y;
};
const std::vector<Point>& warps();
bool mouse_captured();
void* current_cursor();
native::WindowId current_gl_window();
void* current_gl_context();
std::size_t live_gl_contexts();

// Message boxes answer with this id (native::kMessageBoxClosed: closed without a button,
// native::kNoMessageBox: none could be shown); each is recorded.
void answer_message_boxes_with(int id);
const std::vector<MessageBoxShown>& message_boxes();

} // namespace orvex::platform::null_native
