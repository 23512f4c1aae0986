// Window creation and destruction as message sequences, the native close request, and calls
// on handles that are no longer live.
#include "null/support/native_input.h"
#include "support/message_log.h"

#include "gdi/gdi_dc.h"
#include "wgl/compositor.h"
#include "windowing/window.h"

#include <platform/win32/gdi.h>
#include <platform/win32/kernel.h>
#include <platform/win32/messages.h>
#include <platform/win32/wgl.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

constexpr DWORD kTopLevel = WS_POPUP | WS_CAPTION | WS_SYSMENU;

bool native_window_closed(platform::native::WindowId native) {
  const platform::null_native::WindowState* w = platform::null_native::window_state(native);
  return w && w->destroyed;
}

// A handle of one kind forged from the id of another: the call must still tell them apart.
template <class To, class From> To same_bits(From handle) {
  return To{static_cast<std::uint32_t>(handle)};
}

TEST(WindowLifecycle, CreationSendsNcCreateThenCreateThenShow) {
  HWND parent = CREATELOGGEDWINDOW(kTopLevel | WS_VISIBLE, 0, 0, 400, 300);
  ASSERT_TRUE(parent);
  struct Case {
    const char* name;
    DWORD style;
    HWND parent;
    std::vector<ExpectedMessage> expected;
  };
  const Case cases[] = {
      {"visible top-level window",
       kTopLevel | WS_VISIBLE,
       0,
       {{WM_NCCREATE, Came::Sent, 0, ANY},
        {WM_CREATE, Came::Sent, 0, ANY},
        {WM_SHOWWINDOW, Came::Sent, TRUE, 0}}},
      {"hidden top-level window",
       kTopLevel,
       0,
       {{WM_NCCREATE, Came::Sent, 0, ANY}, {WM_CREATE, Came::Sent, 0, ANY}}},
      {"visible child window",
       WS_CHILD | WS_VISIBLE,
       parent,
       {{WM_NCCREATE, Came::Sent, 0, ANY},
        {WM_CREATE, Came::Sent, 0, ANY},
        {WM_SHOWWINDOW, Came::Sent, TRUE, 0}}},
  };
  for (const Case& c : cases) {
    CLEARLOG();
    HWND wnd = CREATELOGGEDWINDOW(c.style, 10, 20, 200, 100, c.parent);
    ASSERT_TRUE(wnd) << c.name;
    EXPECT_TRUE(SAMEMESSAGES(c.name, c.expected, MESSAGELOG()));
    EXPECT_EQ(IsWindowVisible(wnd), (c.style & WS_VISIBLE) ? TRUE : FALSE) << c.name;
  }
}

TEST(WindowLifecycle, CreationRefusedByTheProcedureYieldsNoWindow) {
  struct Case {
    const char* name;
    UINT refused;
    LRESULT answer;
    std::vector<ExpectedMessage> expected;
  };
  const Case cases[] = {
      {"WM_CREATE answers -1",
       WM_CREATE,
       -1,
       {{WM_NCCREATE, Came::Sent, 0, ANY},
        {WM_CREATE, Came::Sent, 0, ANY},
        {WM_DESTROY, Came::Sent, 0, 0},
        {WM_NCDESTROY, Came::Sent, 0, 0}}},
      {"WM_NCCREATE answers FALSE",
       WM_NCCREATE,
       FALSE,
       {{WM_NCCREATE, Came::Sent, 0, ANY}, {WM_NCDESTROY, Came::Sent, 0, 0}}},
  };
  for (const Case& c : cases) {
    HWND seen = 0;
    platform::native::WindowId native = 0;
    SETREPLY([&](HWND wnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      seen = wnd;
      if (platform::Window* w = platform::lookup_window(wnd)) native = w->native;
      if (message == c.refused) return c.answer;
      return std::nullopt;
    });
    CLEARLOG();
    HWND wnd = CREATELOGGEDWINDOW(kTopLevel | WS_VISIBLE, 0, 0, 200, 100);
    SETREPLY(nullptr);
    EXPECT_EQ(wnd, nullptr) << c.name;
    EXPECT_TRUE(SAMEMESSAGES(c.name, c.expected, MESSAGELOG()));
    EXPECT_FALSE(IsWindow(seen)) << c.name;
    ASSERT_NE(native, 0u) << c.name;
    EXPECT_TRUE(native_window_closed(native)) << c.name << ": the native window stays open";
  }
}

TEST(WindowLifecycle, DestroyGoesParentFirstThenChildrenFirst) {
  HWND parent = CREATELOGGEDWINDOW(kTopLevel | WS_VISIBLE, 0, 0, 400, 300);
  HWND child = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 10, 10, 200, 200, parent);
  HWND grandchild = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, child);
  ASSERT_TRUE(parent && child && grandchild);
  platform::native::WindowId native = NATIVEID(parent);
  SetCapture(grandchild);
  PUMPMESSAGES();
  CLEARLOG();

  EXPECT_TRUE(DestroyWindow(parent));

  // The capture ends with the window that holds it, without WM_CAPTURECHANGED.
  const std::vector<ExpectedMessage> expected = {
      {WM_DESTROY, Came::Sent, 0, 0, parent},     {WM_DESTROY, Came::Sent, 0, 0, child},
      {WM_DESTROY, Came::Sent, 0, 0, grandchild}, {WM_NCDESTROY, Came::Sent, 0, 0, grandchild},
      {WM_NCDESTROY, Came::Sent, 0, 0, child},    {WM_NCDESTROY, Came::Sent, 0, 0, parent},
  };
  EXPECT_TRUE(SAMEMESSAGES("DestroyWindow(parent) with the grandchild holding the capture",
                           expected, MESSAGELOG()));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(native_window_closed(native));
  CLEARLOG();
  EXPECT_EQ(PUMPMESSAGES(), 0) << "messages left for destroyed windows";
}

// What a window keeps in other modules (timers, queued messages, the capture, DCs, a child's
// surface) is still there while its procedure handles WM_DESTROY and WM_NCDESTROY, and all of
// it is gone once DestroyWindow returns, for the parent and for the child alike.
TEST(WindowLifecycle, PerWindowStateLastsThroughTheDestroyMessagesAndGoesWithTheWindow) {
  HWND parent = CREATELOGGEDWINDOW(kTopLevel | WS_VISIBLE, 0, 0, 400, 300);
  HWND child = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 10, 10, 200, 200, parent);
  ASSERT_TRUE(parent && child);
  platform::native::WindowId native = NATIVEID(parent);
  PUMPMESSAGES();
  ASSERT_TRUE(MoveWindow(child, 10, 10, 80, 40, FALSE));
  const std::size_t dcs_before = platform::live_dcs();

  struct Kept {
    HWND window;
    UINT posted; // the message posted to it, and no other window
    UINT_PTR timer;
    bool input_queued; // a key press waits in the input queue for it
    bool holds_capture;
    int surface_width, surface_height; // 0 x 0: no surface (a top-level window has none)
  };
  const Kept kept[] = {
      {parent, WM_USER + 1, 1, true, false, 0, 0},
      {child, WM_USER + 2, 2, false, true, 80, 40},
  };
  for (const Kept& k : kept) {
    ASSERT_TRUE(PostMessageA(k.window, k.posted, 0, 0));
    ASSERT_EQ(SetTimer(k.window, k.timer, 10, nullptr), k.timer);
  }
  SetCapture(child);
  PUSHKEY(parent, key::A, true);
  ADVANCECLOCK(20); // the timers are due
  MSG m;
  // Takes the native key event into the input queue and removes nothing.
  ASSERT_FALSE(PeekMessageA(&m, 0, WM_USER + 100, WM_USER + 100, PM_NOREMOVE));

  struct Seen {
    HWND window;
    UINT message;
    bool posted, timer, input, capture;
    int surface_width, surface_height;
    HDC dc;
  };
  std::vector<Seen> seen;
  SETREPLY([&](HWND wnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_DESTROY && message != WM_NCDESTROY) return std::nullopt;
    for (const Kept& k : kept) {
      if (k.window != wnd) continue;
      Seen s{wnd, message, false, false, false, GetCapture() == wnd, 0, 0, GetDC(wnd)};
      MSG peeked;
      s.posted = PeekMessageA(&peeked, wnd, k.posted, k.posted, PM_NOREMOVE);
      s.timer = PeekMessageA(&peeked, wnd, WM_TIMER, WM_TIMER, PM_NOREMOVE) && peeked.hwnd == wnd &&
                peeked.wParam == k.timer;
      s.input =
          PeekMessageA(&peeked, wnd, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && peeked.hwnd == wnd;
      platform::PixelView view{};
      if (platform::child_surface_view(wnd, &view)) {
        s.surface_width = view.width;
        s.surface_height = view.height;
      }
      seen.push_back(s);
    }
    return std::nullopt;
  });
  EXPECT_TRUE(DestroyWindow(parent));
  SETREPLY(nullptr);

  ASSERT_EQ(seen.size(), 4u) << "WM_DESTROY and WM_NCDESTROY of both windows";
  for (const Seen& s : seen) {
    const Kept& k = s.window == parent ? kept[0] : kept[1];
    std::string at =
        MESSAGENAME(s.message) + (s.window == parent ? " of the parent" : " of the child");
    EXPECT_TRUE(s.posted) << at << ": its posted message";
    EXPECT_TRUE(s.timer) << at << ": its due timer";
    EXPECT_EQ(s.input, k.input_queued) << at << ": its queued key press";
    EXPECT_EQ(s.capture, k.holds_capture) << at << ": the capture";
    EXPECT_EQ(s.surface_width, k.surface_width) << at << ": its surface's width";
    EXPECT_EQ(s.surface_height, k.surface_height) << at << ": its surface's height";
    EXPECT_NE(s.dc, nullptr) << at << ": GetDC";
  }

  EXPECT_EQ(platform::live_dcs(), dcs_before) << "DCs handed out during destruction are released";
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(platform::null_native::mouse_captured());
  EXPECT_TRUE(native_window_closed(native));
  ADVANCECLOCK(20);
  CLEARLOG();
  EXPECT_EQ(PUMPMESSAGES(), 0) << "timers, posted and input messages left for destroyed windows";
}

TEST(WindowLifecycle, NativeCloseRequestPostsTheCloseCommand) {
  struct Case {
    const char* name;
    bool procedure_keeps_the_window; // the procedure answers WM_CLOSE itself
    std::vector<ExpectedMessage> expected;
  };
  const Case cases[] = {
      {"default handling",
       false,
       {{WM_SYSCOMMAND, Came::Posted, SC_CLOSE, 0},
        {WM_CLOSE, Came::Default, 0, 0},
        {WM_DESTROY, Came::Default, 0, 0},
        {WM_NCDESTROY, Came::Default, 0, 0}}},
      {"the procedure answers WM_CLOSE",
       true,
       {{WM_SYSCOMMAND, Came::Posted, SC_CLOSE, 0}, {WM_CLOSE, Came::Default, 0, 0}}},
  };
  for (const Case& c : cases) {
    HWND wnd = CREATELOGGEDWINDOW(kTopLevel | WS_VISIBLE, 0, 0, 300, 200);
    ASSERT_TRUE(wnd);
    PUMPMESSAGES();
    if (c.procedure_keeps_the_window)
      SETREPLY([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CLOSE) return 0;
        return std::nullopt;
      });
    CLEARLOG();
    PUSHCLOSE(wnd);
    PUMPMESSAGES();
    SETREPLY(nullptr);
    EXPECT_TRUE(
        SAMEMESSAGES(std::string("native close request, ") + c.name, c.expected, MESSAGELOG()));
    EXPECT_EQ(IsWindow(wnd), c.procedure_keeps_the_window ? TRUE : FALSE) << c.name;
    DestroyWindow(wnd);
  }
}

TEST(WindowLifecycle, StaleHandlesFailCleanly) {
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel | WS_VISIBLE, 0, 0, 300, 200);
  ASSERT_TRUE(wnd);
  HDC dc = GetDC(wnd);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  ASSERT_TRUE(SetPixelFormat(dc, ChoosePixelFormat(dc, &pfd), &pfd));
  HGLRC rc = wglCreateContext(dc);
  ASSERT_TRUE(rc);
  ASSERT_TRUE(SetTimer(wnd, 1, 10, nullptr));
  PostMessageA(wnd, WM_USER, 0, 0);
  MSG stale_msg{wnd, WM_USER, 0, 0, 0, {}};
  ASSERT_TRUE(DestroyWindow(wnd));
  // The next window may take the same slot; the old handle must stay dead all the same.
  HWND next = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 300, 200);
  ASSERT_TRUE(next);
  EXPECT_NE(next, wnd);

  struct Call {
    const char* call;
    std::function<long long()> run;
    long long result;
    DWORD error; // ERROR_SUCCESS: the error is not examined
  };
  RECT r;
  const Call calls[] = {
      {"IsWindow(window)", [&] { return IsWindow(wnd); }, FALSE, ERROR_SUCCESS},
      {"DestroyWindow(window)", [&] { return DestroyWindow(wnd); }, FALSE,
       ERROR_INVALID_WINDOW_HANDLE},
      {"SendMessageA(window)", [&] { return SendMessageA(wnd, WM_USER, 0, 0); }, 0,
       ERROR_INVALID_WINDOW_HANDLE},
      {"PostMessageA(window)", [&] { return PostMessageA(wnd, WM_USER, 0, 0); }, FALSE,
       ERROR_INVALID_WINDOW_HANDLE},
      {"DispatchMessageA(message of the window)", [&] { return DispatchMessageA(&stale_msg); }, 0,
       ERROR_INVALID_WINDOW_HANDLE},
      {"ShowWindow(window)", [&] { return ShowWindow(wnd, SW_SHOW); }, FALSE,
       ERROR_INVALID_WINDOW_HANDLE},
      {"SetWindowTextA(window)", [&] { return SetWindowTextA(wnd, "x"); }, FALSE,
       ERROR_INVALID_WINDOW_HANDLE},
      {"GetClientRect(window)", [&] { return GetClientRect(wnd, &r); }, FALSE,
       ERROR_INVALID_WINDOW_HANDLE},
      {"SetCapture(window)", [&] { return static_cast<long long>(SetCapture(wnd)); }, 0,
       ERROR_INVALID_WINDOW_HANDLE},
      {"GetCapture()", [&] { return static_cast<long long>(GetCapture()); }, 0, ERROR_SUCCESS},
      {"SetTimer(window)", [&] { return SetTimer(wnd, 2, 10, nullptr); }, 0,
       ERROR_INVALID_WINDOW_HANDLE},
      {"KillTimer(window)", [&] { return KillTimer(wnd, 1); }, FALSE, ERROR_SUCCESS},
      {"GetDC(window)", [&] { return static_cast<long long>(GetDC(wnd)); }, 0,
       ERROR_INVALID_WINDOW_HANDLE},
      {"CreateWindowExA(a child of window)",
       [&] {
         return static_cast<long long>(
             CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, wnd));
       },
       0, ERROR_INVALID_WINDOW_HANDLE},
      {"ReleaseDC(window, dc)", [&] { return ReleaseDC(wnd, dc); }, 0, ERROR_SUCCESS},
      {"ChoosePixelFormat(dc)", [&] { return ChoosePixelFormat(dc, &pfd); }, 0,
       ERROR_INVALID_HANDLE},
      {"SetPixelFormat(dc)", [&] { return SetPixelFormat(dc, 1, &pfd); }, FALSE,
       ERROR_INVALID_HANDLE},
      {"wglCreateContext(dc)", [&] { return static_cast<long long>(wglCreateContext(dc)); }, 0,
       ERROR_INVALID_HANDLE},
      {"wglMakeCurrent(dc, rc)", [&] { return wglMakeCurrent(dc, rc); }, FALSE,
       ERROR_INVALID_HANDLE},
      {"SwapBuffers(dc)", [&] { return SwapBuffers(dc); }, FALSE, ERROR_INVALID_HANDLE},
      {"IsWindow(dc), the id of another kind", [&] { return IsWindow(same_bits<HWND>(dc)); }, FALSE,
       ERROR_SUCCESS},
      {"SendMessageA(rc), the id of another kind",
       [&] { return SendMessageA(same_bits<HWND>(rc), WM_USER, 0, 0); }, 0,
       ERROR_INVALID_WINDOW_HANDLE},
      // The context outlives its window until it is deleted, once.
      {"wglDeleteContext(rc)", [&] { return wglDeleteContext(rc); }, TRUE, ERROR_SUCCESS},
      {"wglDeleteContext(rc) again", [&] { return wglDeleteContext(rc); }, FALSE,
       ERROR_INVALID_HANDLE},
      {"IsWindow(next window)", [&] { return IsWindow(next); }, TRUE, ERROR_SUCCESS},
  };
  for (const Call& c : calls) {
    SetLastError(ERROR_SUCCESS);
    long long result = c.run();
    DWORD error = GetLastError();
    EXPECT_EQ(result, c.result) << c.call;
    if (c.error != ERROR_SUCCESS) {
      EXPECT_EQ(error, c.error) << c.call;
    }
  }
  // Destruction flushes the window's messages: the posted one and the timer's are gone.
  EXPECT_EQ(PUMPMESSAGES(), 0) << "messages left for the destroyed window";
}

} // namespace
} // namespace orvex::test
