// Message retrieval in Win32's order: posted messages; WM_QUIT once none is posted; input
// messages; WM_PAINT for a window with a pending update; WM_TIMER for an expired timer.
#include "windowing/message_queue.h"

#include "kernel/termination_signal.h"
#include "module_state.h"
#include "windowing/cursor.h"
#include "windowing/input.h"
#include "windowing/timer.h"
#include "windowing/window.h"
#include "windowing/window_hooks.h"

#include <deque>
#include <platform/win32/kernel.h>
#include <platform/win32/messages.h>

namespace orvex::platform {

namespace {

struct QueuedInput {
  MSG msg;
  // A mouse message: msg.hwnd is the top-level window it came to and `client` the point in that
  // window's client area; its window is chosen when it is taken (see post_mouse_message).
  bool mouse = false;
  bool ends_drag = false;
  POINT client{};
};

struct QueueState {
  std::deque<MSG> posted;
  std::deque<QueuedInput> input;
  bool quit_pending = false;
  int quit_code = 0;
  DWORD last_message_time = 0;
};

QueueState& state() {
  return module_state<QueueState>();
}

constexpr HWND kThreadMessagesOnly = static_cast<HWND>(-1);

bool matches(const MSG& m, HWND wnd, UINT lo, UINT hi) {
  if (wnd == kThreadMessagesOnly) {
    if (m.hwnd != 0) return false;
  } else if (wnd && !window_matches(m.hwnd, wnd)) {
    return false;
  }
  return (lo == 0 && hi == 0) || (m.message >= lo && m.message <= hi);
}

bool take_from(std::deque<MSG>& queue, HWND wnd, UINT lo, UINT hi, bool remove, MSG* out) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!matches(*it, wnd, lo, hi)) continue;
    *out = *it;
    if (remove) queue.erase(it);
    return true;
  }
  return false;
}

// The message as the program would take it now: a mouse message goes to the window that the
// capture or the point gives it at this moment. False when it goes to no window of the program.
bool routed(const QueuedInput& q, MSG* out) {
  *out = q.msg;
  if (!q.mouse) return true;
  POINT local;
  HWND target = route_mouse_message(q.msg.hwnd, q.client, q.ends_drag, &local);
  if (!target) return false;
  out->hwnd = target;
  out->lParam = MAKELPARAM(local.x, local.y);
  return true;
}

bool take_input(HWND wnd, UINT lo, UINT hi, bool remove, MSG* out) {
  for (auto it = state().input.begin(); it != state().input.end();) {
    MSG m;
    if (!routed(*it, &m)) {
      it = state().input.erase(it);
      continue;
    }
    if (!matches(m, wnd, lo, hi)) {
      ++it;
      continue;
    }
    *out = m;
    if (remove) {
      bool move = it->mouse && m.message == WM_MOUSEMOVE;
      state().input.erase(it);
      if (move)
        if (Window* w = lookup_window(m.hwnd)) apply_cursor(w->cursor);
    }
    return true;
  }
  return false;
}

void stamp(MSG* msg) {
  msg->time = GetTickCount();
  msg->pt = last_cursor_position();
}

// A terminal's interrupt or a request to end: the windows close as through their close buttons,
// so that the program's own window procedures tear it down.
void close_on_signal(int signal) {
  std::vector<HWND> windows = top_level_windows();
  if (windows.empty()) end_by_signal(signal);
  for (HWND w : windows) PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// One look at the queue, without waiting. The native events are drained first when asked.
bool peek(MSG* out, HWND wnd, UINT lo, UINT hi, bool remove, bool drain_native) {
  if (drain_native) {
    if (int signal = take_termination_signal()) close_on_signal(signal);
    native::pump_events(&handle_native_event);
  }
  if (take_from(state().posted, wnd, lo, hi, remove, out)) return true;
  if (state().quit_pending && (lo == 0 || (WM_QUIT >= lo && WM_QUIT <= hi))) {
    *out = MSG{0, WM_QUIT, static_cast<WPARAM>(state().quit_code), 0, 0, {}};
    stamp(out);
    if (remove) state().quit_pending = false;
    return true;
  }
  if (take_input(wnd, lo, hi, remove, out)) return true;
  if (lo == 0 || (WM_PAINT >= lo && WM_PAINT <= hi)) {
    if (HWND paint = next_window_to_paint(wnd == kThreadMessagesOnly ? 0 : wnd)) {
      if (wnd != kThreadMessagesOnly) {
        *out = MSG{paint, WM_PAINT, 0, 0, 0, {}};
        stamp(out);
        return true;
      }
    }
  }
  if ((lo == 0 || (WM_TIMER >= lo && WM_TIMER <= hi)) && next_timer_message(wnd, remove, out)) {
    stamp(out);
    return true;
  }
  return false;
}

} // namespace

void post_input_message(const MSG& msg) {
  state().input.push_back({msg});
}

void post_mouse_message(const MSG& msg, POINT client, bool ends_drag) {
  if (msg.message == WM_MOUSEMOVE && !state().input.empty() && state().input.back().mouse &&
      state().input.back().msg.message == WM_MOUSEMOVE &&
      state().input.back().msg.hwnd == msg.hwnd) {
    state().input.back().msg = msg;
    state().input.back().client = client;
    return;
  }
  state().input.push_back({msg, true, ends_drag, client});
}

void keep_queued_releases(HWND top) {
  for (QueuedInput& q : state().input)
    if (q.mouse && q.msg.hwnd == top &&
        (q.msg.message == WM_LBUTTONUP || q.msg.message == WM_MBUTTONUP ||
         q.msg.message == WM_RBUTTONUP))
      q.ends_drag = true;
}

std::size_t posted_message_count() {
  return state().posted.size();
}

void forget_window_messages(HWND wnd) {
  std::erase_if(state().posted, [wnd](const MSG& m) { return m.hwnd == wnd; });
  std::erase_if(state().input, [wnd](const QueuedInput& q) { return q.msg.hwnd == wnd; });
}

namespace {
[[maybe_unused]] const bool registered =
    on_window_teardown(WindowTeardown::QueuedMessages, &forget_window_messages);
} // namespace

} // namespace orvex::platform

using namespace orvex::platform;

BOOL PeekMessageA(MSG* msg, HWND wnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (!msg) return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
  if (!peek(msg, wnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0, true)) return FALSE;
  if (removeMsg & PM_REMOVE) state().last_message_time = msg->time;
  return TRUE;
}

BOOL GetMessageA(MSG* msg, HWND wnd, UINT filterMin, UINT filterMax) {
  if (!msg) return SetLastError(ERROR_INVALID_PARAMETER), -1;
  if (wnd && wnd != kThreadMessagesOnly && !window_exists(wnd))
    return SetLastError(ERROR_INVALID_WINDOW_HANDLE), -1;
  // What an immediately preceding peek has seen is taken without draining the native side a
  // second time.
  bool drain = false;
  while (!peek(msg, wnd, filterMin, filterMax, true, drain)) {
    if (drain) native::wait_events(ms_until_next_timer());
    drain = true;
  }
  state().last_message_time = msg->time;
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

// TRUE for every key message (WM_KEYDOWN .. WM_UNICHAR), whether a character follows or not.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return TRUE;
  int character = translated_character(*msg);
  if (!character) return TRUE;
  UINT message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  PostMessageA(msg->hwnd, message, static_cast<WPARAM>(character), msg->lParam);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  Window* w = lookup_window(msg->hwnd);
  if (!w || !w->proc) return SetLastError(ERROR_INVALID_WINDOW_HANDLE), 0;
  return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT SendMessageA(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = lookup_window(wnd);
  if (!w || !w->proc) return SetLastError(ERROR_INVALID_WINDOW_HANDLE), 0;
  return w->proc(wnd, message, wParam, lParam);
}

BOOL PostMessageA(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (wnd && !window_exists(wnd)) return SetLastError(ERROR_INVALID_WINDOW_HANDLE), FALSE;
  if (state().posted.size() >= kPostedMessageLimit)
    return SetLastError(ERROR_NOT_ENOUGH_QUOTA), FALSE;
  MSG m{wnd, message, wParam, lParam, 0, {}};
  stamp(&m);
  state().posted.push_back(m);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  state().quit_pending = true;
  state().quit_code = exitCode;
}

// NOTE: every send here comes from the same thread, which Win32 does not count as a send.
BOOL InSendMessage() {
  return FALSE;
}

DWORD GetMessageTime() {
  return state().last_message_time;
}
