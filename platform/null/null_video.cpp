// Windows, the screen, the pointer, cursors and GL contexts of the null native side.
#include "null_state.h"

#include <algorithm>

namespace orvex::platform::null_native {

State& state() {
  static State s;
  return s;
}

void reset() {
  state() = State{};
}

void set_focus(native::WindowId window) {
  state().focus = window;
}
void set_modifier_state(std::uint16_t modifiers) {
  state().modifiers = modifiers;
}
void set_mouse_buttons(std::uint32_t buttons) {
  state().mouse_buttons = buttons;
}
void set_global_mouse_position(int x, int y) {
  state().mouse = Point{x, y};
}
void set_screen_size(int width, int height) {
  state().screen_width = width;
  state().screen_height = height;
}
void set_borders(int left, int top, int right, int bottom) {
  State& s = state();
  s.border_left = left;
  s.border_top = top;
  s.border_right = right;
  s.border_bottom = bottom;
}
void fail_next_window() {
  state().fail_next_window = true;
}

const WindowState* window_state(native::WindowId window) {
  auto it = state().windows.find(window);
  return it == state().windows.end() ? nullptr : &it->second;
}

std::vector<native::WindowId> live_windows() {
  std::vector<native::WindowId> live;
  for (const auto& [id, w] : state().windows)
    if (!w.destroyed) live.push_back(id);
  return live;
}

const std::vector<Point>& warps() {
  return state().warps;
}
bool mouse_captured() {
  return state().captured;
}
void* current_cursor() {
  return state().cursor;
}
native::WindowId current_gl_window() {
  return state().gl_window;
}
void* current_gl_context() {
  return state().gl_context;
}
std::size_t live_gl_contexts() {
  return state().gl_contexts.size();
}

} // namespace orvex::platform::null_native

namespace orvex::platform::native {

using null_native::state;

namespace {

null_native::WindowState* live(WindowId window) {
  auto it = state().windows.find(window);
  return it == state().windows.end() || it->second.destroyed ? nullptr : &it->second;
}

// Cursors are tokens too: the shape or the image is not looked at.
char cursor_tokens[16];

} // namespace

bool ensure_video() {
  return true;
}

void end_on_display_loss() {}

WindowId create_window(const WindowRequest& request) {
  null_native::State& s = state();
  if (s.fail_next_window) {
    s.fail_next_window = false;
    return 0;
  }
  WindowId id = s.next_window++;
  null_native::WindowState w;
  w.request = request;
  w.title_utf8 = request.title_utf8;
  w.x = request.x;
  w.y = request.y;
  w.width = request.width;
  w.height = request.height;
  s.windows[id] = w;
  return id;
}

void destroy_window(WindowId window) {
  if (null_native::WindowState* w = live(window)) {
    w->destroyed = true;
    w->shown = false;
    if (state().focus == window) state().focus = 0;
  }
}

void show_window(WindowId window, bool show) {
  null_native::WindowState* w = live(window);
  if (!w) return;
  w->shown = show;
  // As on a real desktop here, a shown window takes the keyboard; a hidden one gives it up.
  if (show)
    state().focus = window;
  else if (state().focus == window)
    state().focus = 0;
}

void set_window_title(WindowId window, const std::string& title_utf8) {
  if (null_native::WindowState* w = live(window)) w->title_utf8 = title_utf8;
}

void set_window_bounds(WindowId window, int x, int y, int width, int height) {
  if (null_native::WindowState* w = live(window)) {
    w->x = x;
    w->y = y;
    w->width = width;
    w->height = height;
  }
}

bool window_bounds(WindowId window, int* x, int* y, int* width, int* height) {
  null_native::WindowState* w = live(window);
  if (!w) return false;
  *x = w->x;
  *y = w->y;
  *width = w->width;
  *height = w->height;
  return true;
}

void window_borders(WindowId window, int* left, int* top, int* right, int* bottom) {
  *left = *top = *right = *bottom = 0;
  null_native::WindowState* w = live(window);
  if (!w || !w->request.decorated || w->request.full_screen) return;
  *left = state().border_left;
  *top = state().border_top;
  *right = state().border_right;
  *bottom = state().border_bottom;
}

WindowId keyboard_focus() {
  return state().focus;
}

bool screen_size(int* width, int* height) {
  *width = state().screen_width;
  *height = state().screen_height;
  return true;
}

void warp_mouse_global(int x, int y) {
  state().warps.push_back({x, y});
  state().mouse = {x, y};
}

bool global_mouse_position(int* x, int* y) {
  *x = state().mouse.x;
  *y = state().mouse.y;
  return true;
}

void capture_mouse(bool capture) {
  state().captured = capture;
}

void* create_gl_context(WindowId window) {
  null_native::WindowState* w = live(window);
  if (!w || !w->request.opengl) return nullptr;
  state().gl_contexts.push_back(std::make_unique<char>());
  return state().gl_contexts.back().get();
}

bool make_current(WindowId window, void* context) {
  null_native::State& s = state();
  if (!context) {
    s.gl_window = 0;
    s.gl_context = nullptr;
    return true;
  }
  bool known = std::any_of(s.gl_contexts.begin(), s.gl_contexts.end(),
                           [context](const auto& c) { return c.get() == context; });
  if (!known || !live(window)) return false;
  s.gl_window = window;
  s.gl_context = context;
  return true;
}

void delete_gl_context(void* context) {
  null_native::State& s = state();
  if (s.gl_context == context) {
    s.gl_context = nullptr;
    s.gl_window = 0;
  }
  std::erase_if(s.gl_contexts, [context](const auto& c) { return c.get() == context; });
}

void swap_window(WindowId) {}

void wait_while_unseen(WindowId) {}

void* create_system_cursor(SystemCursor shape) {
  return &cursor_tokens[static_cast<int>(shape)];
}

void* create_image_cursor(const std::uint32_t*, int, int, int, int) {
  return new char;
}

void set_cursor(void* cursor) {
  state().cursor = cursor;
}

void destroy_cursor(void* cursor) {
  if (state().cursor == cursor) state().cursor = nullptr;
  char* c = static_cast<char*>(cursor);
  if (c < cursor_tokens || c >= cursor_tokens + sizeof cursor_tokens) delete c;
}

void set_window_icon(WindowId window, const std::uint32_t* argb, int, int) {
  if (null_native::WindowState* w = live(window)) w->icon_set = const_cast<std::uint32_t*>(argb);
}

std::uint16_t modifier_state() {
  return state().modifiers;
}

std::uint32_t mouse_buttons() {
  return state().mouse_buttons;
}

} // namespace orvex::platform::native
