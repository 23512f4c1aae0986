// The layer's reset, as the test listener runs it before each test: what a test leaves behind is
// gone, and what the layer hands out from then on is as valid as in a program that just started.
#include "null/support/native_input.h"
#include "support/message_log.h"

#include "module_state.h"

#include <platform/win32/gdi.h>
#include <platform/win32/kernel.h>
#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvex::test {
namespace {

namespace null_native = platform::null_native;

LRESULT CALLBACK plain_procedure(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(wnd, message, wParam, lParam);
}

bool register_plain_class() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = plain_procedure;
  wc.lpszClassName = "PlainWindow";
  return RegisterClassA(&wc) != 0;
}

TEST(LayerReset, LeavesNothingOfTheTestBeforeAndHandsOutValidObjectsAgain) {
  // What a test leaves behind.
  ASSERT_TRUE(register_plain_class());
  HWND top = CreateWindowExA(0, "PlainWindow", "left behind", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100,
                             0, 0, nullptr, nullptr);
  ASSERT_TRUE(top);
  HWND child = CreateWindowExA(0, "PlainWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 0,
                               nullptr, nullptr);
  ASSERT_TRUE(child);
  const platform::native::WindowId native = NATIVEID(top);
  // Handed out before the reset: the same handles must not stay cached past it.
  ASSERT_TRUE(GetStockObject(WHITE_BRUSH) && GetSysColorBrush(COLOR_BTNFACE) &&
              GetStockObject(DEFAULT_PALETTE));
  ASSERT_TRUE(SetTimer(top, 7, 100, nullptr));
  ASSERT_TRUE(PostMessageA(top, WM_USER, 1, 2));
  PostQuitMessage(3);
  SetCapture(child);
  SetLastError(ERROR_INVALID_HANDLE);

  platform::reset_layer_state();

  struct Check {
    const char* what;
    std::function<bool()> holds;
  };
  const Check checks[] = {
      {"the windows are gone", [&] { return !IsWindow(top) && !IsWindow(child); }},
      {"the native window was closed",
       [&] {
         const null_native::WindowState* w = null_native::window_state(native);
         return w && w->destroyed && null_native::live_windows().empty();
       }},
      {"no capture", [] { return GetCapture() == 0; }},
      {"no message, quit or timer waits",
       [] {
         MSG m{};
         null_native::advance_clock(1000);
         return !PeekMessageA(&m, 0, 0, 0, PM_NOREMOVE);
       }},
      {"the last error is cleared", [] { return GetLastError() == 0; }},
      {"the class is no longer registered",
       [] {
         WNDCLASSEXA wc{};
         wc.cbSize = sizeof wc;
         return !GetClassInfoExA(nullptr, "PlainWindow", &wc);
       }},
      {"the class can be registered again", [] { return register_plain_class(); }},
      {"the stock brush, the system brush and the default palette are valid objects",
       [&] {
         LOGBRUSH brush{};
         WORD entries = 0;
         HBRUSH stock = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
         HBRUSH system = GetSysColorBrush(COLOR_BTNFACE);
         HPALETTE palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
         return GetObjectA(stock, sizeof brush, &brush) == sizeof brush &&
                brush.lbColor == RGB(255, 255, 255) &&
                GetObjectA(system, sizeof brush, &brush) == sizeof brush &&
                brush.lbColor == GetSysColor(COLOR_BTNFACE) &&
                GetObjectA(palette, sizeof entries, &entries) == sizeof entries && entries == 20;
       }},
  };
  for (const Check& c : checks) EXPECT_TRUE(c.holds()) << c.what;
}

} // namespace
} // namespace orvex::test
