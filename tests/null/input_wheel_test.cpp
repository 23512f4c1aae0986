// The wheels: native wheel motion, whole or fine, becomes WM_MOUSEWHEEL and WM_MOUSEHWHEEL in
// WHEEL_DELTA units, for the window with the keyboard focus.
#include "module_state.h"
#include "null/support/native_input.h"
#include "support/message_log.h"

#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

constexpr DWORD kTopLevel = WS_POPUP | WS_CAPTION | WS_VISIBLE;

struct Motion {
  float away, right;
};

std::string describe(const std::vector<Motion>& motions) {
  std::ostringstream text;
  for (const Motion& m : motions) text << (text.tellp() ? ", " : "") << m.away << " / " << m.right;
  return "wheel motions (notches away / right): " + text.str();
}

WPARAM delta(int units, WPARAM keys = 0) {
  return keys | static_cast<WPARAM>(static_cast<WORD>(units)) << 16;
}

// Each case starts on a fresh layer, so that no case inherits another's unposted remainder.
TEST(WheelInput, MotionBecomesDeltasInWheelUnitsWithoutLosingTheRemainder) {
  struct Case {
    std::vector<Motion> motions;
    std::vector<ExpectedMessage> expected;
    bool left_held = false;
  };
  const LPARAM at = MAKELPARAM(15, 20); // the pointer's screen point
  const Case cases[] = {
      {{{1, 0}, {-2, 0}},
       {{WM_MOUSEWHEEL, Came::Posted, delta(120), at},
        {WM_MOUSEWHEEL, Came::Posted, delta(-240), at}}},
      // Sideways motion alone gives the horizontal wheel's message, never a vertical delta 0.
      {{{0, 1}, {0, -3}},
       {{WM_MOUSEHWHEEL, Came::Posted, delta(120), at},
        {WM_MOUSEHWHEEL, Came::Posted, delta(-360), at}}},
      // Both at once: the vertical first.
      {{{-1, 2}},
       {{WM_MOUSEWHEEL, Came::Posted, delta(-120), at},
        {WM_MOUSEHWHEEL, Came::Posted, delta(240), at}}},
      // A fine wheel's quarter and eighth notches arrive as deltas below WHEEL_DELTA.
      {{{0.25f, 0}, {0.25f, 0}, {0, -0.125f}},
       {{WM_MOUSEWHEEL, Came::Posted, delta(30), at},
        {WM_MOUSEWHEEL, Came::Posted, delta(30), at},
        {WM_MOUSEHWHEEL, Came::Posted, delta(-15), at}}},
      // Motion below one unit is kept until it adds up to one; the rest is carried on.
      {{{0.004f, 0}, {0.004f, 0}, {0.004f, 0}, {0.004f, 0}, {0.004f, 0}},
       {{WM_MOUSEWHEEL, Came::Posted, delta(1), at}, {WM_MOUSEWHEEL, Came::Posted, delta(1), at}}},
      // Each wheel keeps its own remainder.
      {{{0.005f, 0.005f}, {0.005f, 0.005f}},
       {{WM_MOUSEWHEEL, Came::Posted, delta(1), at}, {WM_MOUSEHWHEEL, Came::Posted, delta(1), at}}},
      // Motion back before a unit was reached cancels out: nothing at all.
      {{{0.005f, 0}, {-0.005f, 0}, {0, 0}}, {}},
      // The key flags in the low word, as with the other mouse messages.
      {{{0, 0.5f}}, {{WM_MOUSEHWHEEL, Came::Posted, delta(60, MK_LBUTTON), at}}, true},
  };
  for (const Case& c : cases) {
    platform::reset_layer_state();
    platform::null_native::reset();
    HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
    ASSERT_TRUE(wnd);
    PUSHMOTION(wnd, 15, 20);
    if (c.left_held) PUSHBUTTON(wnd, button::Left, true, 15, 20);
    PUMPMESSAGES();
    CLEARLOG();
    for (const Motion& m : c.motions) PUSHWHEEL(wnd, m.away, m.right);
    PUMPMESSAGES();
    EXPECT_TRUE(SAMEMESSAGES(describe(c.motions), c.expected, WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
}

// Both wheels go to the window with the keyboard focus, not to the window under the pointer,
// and never to a child window; with the focus elsewhere, to the top-level window under it.
TEST(WheelInput, BothWheelsGoToTheFocusWindow) {
  HWND focused = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  HWND button = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, focused);
  HWND other = CREATELOGGEDWINDOW(kTopLevel, 400, 0, 320, 240);
  ASSERT_TRUE(focused && button && other);
  struct Case {
    const char* where;
    HWND under_pointer; // the top-level window the native side reports the wheel over
    int x, y;           // client point of that window
    bool program_has_focus;
    HWND expected;
  };
  const Case cases[] = {
      {"over the focus window's child", focused, 30, 30, true, focused},
      {"over another top-level window", other, 30, 30, true, focused},
      {"over another top-level window, the program without the focus", other, 30, 30, false, other},
  };
  for (const Case& c : cases) {
    platform::null_native::set_focus(c.program_has_focus ? NATIVEID(focused) : 0);
    PUSHMOTION(c.under_pointer, c.x, c.y);
    PUMPMESSAGES();
    CLEARLOG();
    PUSHWHEEL(c.under_pointer, 1, -1);
    PUMPMESSAGES();
    const LPARAM screen = MAKELPARAM(c.under_pointer == other ? 400 + c.x : c.x, c.y);
    EXPECT_TRUE(SAMEMESSAGES(c.where,
                             {{WM_MOUSEWHEEL, Came::Posted, delta(120), screen, c.expected},
                              {WM_MOUSEHWHEEL, Came::Posted, delta(-120), screen, c.expected}},
                             WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
}

} // namespace
} // namespace orvex::test
