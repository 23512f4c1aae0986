// The null native side's one state, shared by its files.
#pragma once

#include "null_backend.h"

#include <deque>
#include <map>
#include <memory>

namespace orvex::platform::null_native {

struct State {
  std::map<native::WindowId, WindowState> windows;
  native::WindowId next_window = 1;
  bool fail_next_window = false;
  native::WindowId focus = 0;
  std::deque<native::Event> events;
  std::uint32_t clock = 0;
  std::uint16_t modifiers = 0;
  std::uint32_t mouse_buttons = 0;
  Point mouse{0, 0};
  int screen_width = 1920, screen_height = 1080;
  int border_left = 0, border_top = 0, border_right = 0, border_bottom = 0;
  std::vector<Point> warps;
  bool captured = false;
  void* cursor = nullptr;
  // GL contexts are heap tokens so that each is distinct and a sanitizer sees a leak.
  std::vector<std::unique_ptr<char>> gl_contexts;
  native::WindowId gl_window = 0;
  void* gl_context = nullptr;
  int message_box_answer = -1;
  std::vector<MessageBoxShown> message_boxes;
};

State& state();

} // namespace orvex::platform::null_native
