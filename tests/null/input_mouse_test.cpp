// Mouse messages made from native mouse events: coalescing of moves, key flags, routing to child
// windows, and capture.
#include "framework/core/handle_value.h"
#include "null/support/native_input.h"
#include "support/message_log.h"

#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

constexpr DWORD kTopLevel = WS_POPUP | WS_CAPTION | WS_VISIBLE;

struct Mouse {
  enum Kind { Move, Down, Up, Wheel, Warp } kind;
  int x, y;
  int which = button::Left;
};

std::string describe(const std::vector<Mouse>& events) {
  std::string text;
  for (const Mouse& m : events) {
    if (!text.empty()) text += ", ";
    if (m.kind == Mouse::Wheel) {
      text += "wheel " + std::to_string(m.x);
      continue;
    }
    text += m.kind == Mouse::Move   ? "move"
            : m.kind == Mouse::Warp ? "the program's move"
            : m.kind == Mouse::Down ? "down"
                                    : "up";
    if (m.kind == Mouse::Down || m.kind == Mouse::Up)
      text += m.which == button::Left ? " left" : " right";
    text += " (" + std::to_string(m.x) + ", " + std::to_string(m.y) + ")";
  }
  return text;
}

void push(HWND wnd, const std::vector<Mouse>& events) {
  for (const Mouse& m : events) {
    if (m.kind == Mouse::Wheel)
      PUSHWHEEL(wnd, m.x);
    else if (m.kind == Mouse::Move)
      PUSHMOTION(wnd, m.x, m.y);
    else if (m.kind == Mouse::Warp)
      PUSHWARP(wnd, m.x, m.y);
    else
      PUSHBUTTON(wnd, m.which, m.kind == Mouse::Down, m.x, m.y);
  }
}

TEST(MouseInput, NativeMouseEventsBecomeMouseMessages) {
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  struct Case {
    std::vector<Mouse> events;
    std::vector<ExpectedMessage> expected;
  };
  const Case cases[] = {
      // A burst of moves between two looks at the queue arrives as one, at the last position.
      {{{Mouse::Move, 10, 10}, {Mouse::Move, 11, 12}, {Mouse::Move, 15, 20}},
       {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(15, 20)}}},
      // Moves are not merged across a click.
      {{{Mouse::Move, 10, 10},
        {Mouse::Move, 12, 12},
        {Mouse::Down, 12, 12},
        {Mouse::Up, 12, 12},
        {Mouse::Move, 20, 20},
        {Mouse::Move, 30, 30}},
       {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(12, 12)},
        {WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(12, 12)},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(12, 12)},
        {WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(30, 30)}}},
      // Moves with a button held carry its flag.
      {{{Mouse::Down, 5, 5}, {Mouse::Move, 6, 6}, {Mouse::Move, 7, 9}, {Mouse::Up, 7, 9}},
       {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(5, 5)},
        {WM_MOUSEMOVE, Came::Posted, MK_LBUTTON, MAKELPARAM(7, 9)},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(7, 9)}}},
      // The default handling of a right release asks for the context menu at the screen point.
      {{{Mouse::Down, 40, 50, button::Right}, {Mouse::Up, 40, 50, button::Right}},
       {{WM_RBUTTONDOWN, Came::Posted, MK_RBUTTON, MAKELPARAM(40, 50)},
        {WM_RBUTTONUP, Came::Posted, 0, MAKELPARAM(40, 50)},
        {WM_CONTEXTMENU, Came::Default, HANDLEAS<WPARAM>(wnd), MAKELPARAM(40, 50)}}},
      // The wheel carries its delta in the high word and the pointer's screen point.
      {{{Mouse::Move, 15, 20}, {Mouse::Wheel, 1, 0}, {Mouse::Wheel, -2, 0}},
       {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(15, 20)},
        {WM_MOUSEWHEEL, Came::Posted, WPARAM{120} << 16, MAKELPARAM(15, 20)},
        {WM_MOUSEWHEEL, Came::Posted, WPARAM{static_cast<WORD>(-240)} << 16, MAKELPARAM(15, 20)}}},
      {{{Mouse::Down, 1, 2, button::Middle}, {Mouse::Up, 1, 2, button::Middle}},
       {{WM_MBUTTONDOWN, Came::Posted, MK_MBUTTON, MAKELPARAM(1, 2)},
        {WM_MBUTTONUP, Came::Posted, 0, MAKELPARAM(1, 2)}}},
      // A move of the pointer that the program made, where the windowing system reports none,
      // arrives as a move to where the pointer went: alone, merged with a move before it, and
      // with a button held across it.
      {{{Mouse::Warp, 160, 120}}, {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(160, 120)}}},
      {{{Mouse::Move, 10, 10}, {Mouse::Warp, 160, 120}},
       {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(160, 120)}}},
      {{{Mouse::Down, 5, 5}, {Mouse::Warp, 160, 120}, {Mouse::Up, 160, 120}},
       {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(5, 5)},
        {WM_MOUSEMOVE, Came::Posted, MK_LBUTTON, MAKELPARAM(160, 120)},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(160, 120)}}},
  };
  for (const Case& c : cases) {
    PUMPMESSAGES();
    CLEARLOG();
    push(wnd, c.events);
    PUMPMESSAGES();
    EXPECT_TRUE(SAMEMESSAGES(describe(c.events), c.expected, WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
}

TEST(MouseInput, MovesOfOneLoopTurnMergeButNotAcrossTurns) {
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  PUMPMESSAGES();
  CLEARLOG();
  PUSHMOTION(wnd, 1, 1);
  PUSHMOTION(wnd, 2, 2);
  EXPECT_TRUE(PUMPONE());
  PUSHMOTION(wnd, 3, 3);
  PUSHMOTION(wnd, 4, 4);
  EXPECT_TRUE(PUMPONE());
  EXPECT_FALSE(PUMPONE());
  EXPECT_TRUE(SAMEMESSAGES("moves to (1, 1), (2, 2); one turn; moves to (3, 3), (4, 4); one turn",
                           {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(2, 2)},
                            {WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(4, 4)}},
                           MESSAGELOG()));
}

TEST(MouseInput, ChildWindowsGetTheMessagesOverThem) {
  HWND top = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  HWND child = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 30, 40, 100, 80, top);
  HWND hidden = CREATELOGGEDWINDOW(WS_CHILD, 200, 10, 50, 50, top);
  ASSERT_TRUE(top && child && hidden);
  PUMPMESSAGES();
  CLEARLOG();
  PUSHMOTION(top, 35, 50);
  PUSHBUTTON(top, button::Left, true, 35, 50);
  PUSHBUTTON(top, button::Left, false, 210, 20);
  PUMPMESSAGES();
  EXPECT_TRUE(SAMEMESSAGES("move (35, 50), left down (35, 50) over the child; left up (210, 20) "
                           "over a hidden child",
                           {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(5, 10), child},
                            {WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(5, 10), child},
                            {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(210, 20), top}},
                           MESSAGELOG()));
}

TEST(MouseInput, CaptureKeepsMovesOutsideTheWindowComing) {
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  HWND other = CREATELOGGEDWINDOW(kTopLevel, 400, 0, 100, 100);
  HWND child = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 30, 40, 100, 80, wnd);
  ASSERT_TRUE(wnd && other && child);
  PUMPMESSAGES();

  struct Step {
    const char* input;
    std::function<void()> act;
    std::vector<ExpectedMessage> expected;
  };
  const Step steps[] = {
      {"no capture: a move left of the window", [&] { PUSHMOTION(wnd, -20, 30); }, {}},
      {"SetCapture(window); moves left of and above the window",
       [&] {
         EXPECT_EQ(SetCapture(wnd), nullptr);
         PUSHMOTION(wnd, -20, 30);
         PUSHBUTTON(wnd, button::Left, true, 900, -5);
       },
       {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(-20, 30), wnd},
        {WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(900, -5), wnd}}},
      {"capture moves to the other window",
       [&] {
         EXPECT_EQ(SetCapture(other), wnd);
         PUSHBUTTON(wnd, button::Left, false, 10, 20);
       },
       {{WM_CAPTURECHANGED, Came::Sent, 0, static_cast<LPARAM>(other), wnd},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(10 - 400, 20), other}}},
      {"capture moves to the child: it gets what happens over its parent",
       [&] {
         EXPECT_EQ(SetCapture(child), other);
         PUSHMOTION(wnd, 10, 10);
       },
       {{WM_CAPTURECHANGED, Came::Sent, 0, static_cast<LPARAM>(child), other},
        {WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(10 - 30, 10 - 40), child}}},
      {"ReleaseCapture; a move left of the window",
       [&] {
         EXPECT_TRUE(ReleaseCapture());
         EXPECT_EQ(GetCapture(), nullptr);
         PUSHMOTION(wnd, -20, 30);
       },
       {{WM_CAPTURECHANGED, Came::Sent, 0, 0, child}}},
      {"ReleaseCapture without a capture", [&] { EXPECT_TRUE(ReleaseCapture()); }, {}},
  };
  for (const Step& s : steps) {
    CLEARLOG();
    s.act();
    PUMPMESSAGES();
    EXPECT_TRUE(SAMEMESSAGES(s.input, s.expected, WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
}

// A press and its release outside the window come before the program has taken the press:
// the release is the window's if handling the press takes the capture, as Win32 decides where
// mouse input goes only when the program takes it; without a capture it goes elsewhere.
TEST(MouseInput, ReleaseBeforeThePressIsTakenFollowsTheCaptureTheHandlingTakes) {
  struct Case {
    const char* handling;
    bool captures;
    std::vector<ExpectedMessage> expected;
  };
  for (const Case& c : {
           Case{"the press takes the capture",
                true,
                {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(50, 60)},
                 {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(-30, 400)}}},
           Case{"the press takes no capture",
                false,
                {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(50, 60)}}},
       }) {
    HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
    ASSERT_TRUE(wnd);
    PUMPMESSAGES();
    SETREPLY([&c](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_LBUTTONDOWN && c.captures) SetCapture(w);
      if (message == WM_LBUTTONUP) ReleaseCapture();
      return std::nullopt;
    });
    CLEARLOG();
    PUSHBUTTON(wnd, button::Left, true, 50, 60);
    PUSHMOTION(wnd, -30, 400);
    PUSHBUTTON(wnd, button::Left, false, -30, 400);
    PUMPMESSAGES();
    SETREPLY(nullptr);
    EXPECT_TRUE(SAMEMESSAGES(
        std::string("left down (50, 60), move and up at (-30, 400), one turn; ") + c.handling,
        c.expected, WITHOUT(MESSAGELOG(), {WM_PAINT, WM_CAPTURECHANGED, WM_MOUSEMOVE})));
    EXPECT_EQ(GetCapture(), nullptr) << c.handling;
    DestroyWindow(wnd);
  }
}

// Two buttons that take the capture when pressed and report a click when released holding it
// (and, hovering, take it while the pointer is over them, as the framework's image buttons do).
// A quick click on one, a move to the other and a click there: the second click is the other
// button's, however much of the burst waits in the queue when the first press is taken, since
// each message goes where the capture puts it as it is taken.
TEST(MouseInput, EachMessageOfABurstFollowsTheCaptureAsItIsTaken) {
  struct Case {
    const char* input;
    bool hover_captures;
    bool press_taken_first; // the first press is taken before the rest of the burst arrives
  };
  for (const Case& c : {
           Case{"press on A taken, then release, move to B, press, release", false, true},
           Case{"A holds the capture from hovering; the whole click, move, click at once", true,
                false},
           Case{"A holds the capture from hovering; press taken, then the rest", true, true},
           Case{"no capture before; the whole click, move, click at once", false, false},
       }) {
    HWND top = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
    HWND a = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, top);
    HWND b = CREATELOGGEDWINDOW(WS_CHILD | WS_VISIBLE, 100, 10, 40, 40, top);
    ASSERT_TRUE(top && a && b);
    std::vector<HWND> clicks;
    SETREPLY([&](HWND w, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (w != a && w != b) return std::nullopt;
      POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      bool over = p.x >= 0 && p.y >= 0 && p.x < 40 && p.y < 40;
      switch (message) {
      case WM_MOUSEMOVE:
        if (c.hover_captures && over && GetCapture() != w) SetCapture(w);
        if (c.hover_captures && !over && GetCapture() == w) ReleaseCapture();
        return 0;
      case WM_LBUTTONDOWN: SetCapture(w); return 0;
      case WM_LBUTTONUP:
        if (GetCapture() == w && over) clicks.push_back(w);
        ReleaseCapture();
        return 0;
      default: return std::nullopt;
      }
    });
    PUSHMOTION(top, 30, 30);
    PUMPMESSAGES();
    CLEARLOG();
    PUSHBUTTON(top, button::Left, true, 30, 30);
    if (c.press_taken_first) PUMPMESSAGES();
    PUSHBUTTON(top, button::Left, false, 30, 30);
    PUSHMOTION(top, 120, 30);
    PUSHBUTTON(top, button::Left, true, 120, 30);
    PUSHBUTTON(top, button::Left, false, 120, 30);
    PUMPMESSAGES();
    SETREPLY(nullptr);
    EXPECT_TRUE(SAMEMESSAGES(c.input,
                             {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(20, 20), a},
                              {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(20, 20), a},
                              {WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(20, 20), b},
                              {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(20, 20), b}},
                             WITHOUT(MESSAGELOG(), {WM_PAINT, WM_CAPTURECHANGED, WM_MOUSEMOVE})));
    EXPECT_EQ(clicks, (std::vector<HWND>{a, b})) << c.input;
    DestroyWindow(top);
  }
}

// A button released over no window of the program (the window it was pressed in is gone) is
// up: a move over another window later does not end it a second time.
TEST(MouseInput, ReleaseAfterTheWindowIsGoneEndsTheDragThere) {
  HWND first = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(first);
  platform::native::WindowId gone = NATIVEID(first);
  PUMPMESSAGES();
  PUSHBUTTON(first, button::Left, true, 50, 60);
  PUMPMESSAGES();
  DestroyWindow(first);
  platform::native::Event release{};
  release.type = platform::native::Event::Type::ButtonUp;
  release.window = gone;
  release.button = button::Left;
  PUSHRELEASEDELSEWHERE(button::Left);
  platform::null_native::push_event(release);
  PUMPMESSAGES();

  HWND second = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(second);
  PUMPMESSAGES();
  CLEARLOG();
  PUSHMOTION(second, 30, 40);
  PUMPMESSAGES();
  EXPECT_TRUE(SAMEMESSAGES("left down in a window, window destroyed, left up over it; a move "
                           "over another window",
                           {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(30, 40), second}},
                           WITHOUT(MESSAGELOG(), {WM_PAINT})));
}

// Focus loss in the middle of a drag: WM_CANCELMODE, whose default handling releases the
// capture, then the button-up of the held button; a move showing a button up that was
// released elsewhere ends it first, where that move is.
TEST(MouseInput, FocusLossAndAButtonSeenUpEndTheDrag) {
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  PUMPMESSAGES();
  struct Step {
    const char* input;
    std::function<void()> act;
    std::vector<ExpectedMessage> expected;
  };
  const Step steps[] = {
      {"left down (50, 60), captured",
       [&] {
         PUSHBUTTON(wnd, button::Left, true, 50, 60);
         SetCapture(wnd);
       },
       {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(50, 60), wnd}}},
      {"focus lost",
       [&] { PUSHFOCUSLOST(wnd); },
       {{WM_CANCELMODE, Came::Sent, 0, 0, wnd},
        {WM_CAPTURECHANGED, Came::Default, 0, 0, wnd},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(50, 60), wnd}}},
      {"the release reaches nobody; a move",
       [&] {
         PUSHRELEASEDELSEWHERE(button::Left);
         PUSHMOTION(wnd, 70, 80);
       },
       {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(70, 80), wnd}}},
      {"right down (10, 20), no capture",
       [&] { PUSHBUTTON(wnd, button::Right, true, 10, 20); },
       {{WM_RBUTTONDOWN, Came::Posted, MK_RBUTTON, MAKELPARAM(10, 20), wnd}}},
      {"released elsewhere; the next move shows it up",
       [&] {
         PUSHRELEASEDELSEWHERE(button::Right);
         PUSHMOTION(wnd, 30, 40);
       },
       {{WM_RBUTTONUP, Came::Posted, 0, MAKELPARAM(30, 40), wnd},
        {WM_CONTEXTMENU, Came::Default, HANDLEAS<WPARAM>(wnd), MAKELPARAM(30, 40), wnd},
        {WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(30, 40), wnd}}},
      // The focus loss cancels the capture before the program takes the release made under it.
      {"right down (10, 20), captured; move and release left of the window; focus lost; all "
       "before the program looks",
       [&] {
         PUSHBUTTON(wnd, button::Right, true, 10, 20);
         SetCapture(wnd);
         PUSHMOTION(wnd, -30, 20);
         PUSHBUTTON(wnd, button::Right, false, -30, 20);
         PUSHFOCUSLOST(wnd);
       },
       {{WM_CANCELMODE, Came::Sent, 0, 0, wnd},
        {WM_CAPTURECHANGED, Came::Default, 0, 0, wnd},
        {WM_RBUTTONDOWN, Came::Posted, MK_RBUTTON, MAKELPARAM(10, 20), wnd},
        {WM_RBUTTONUP, Came::Posted, 0, MAKELPARAM(-30, 20), wnd},
        {WM_CONTEXTMENU, Came::Default, HANDLEAS<WPARAM>(wnd), MAKELPARAM(-30, 20), wnd}}},
  };
  for (const Step& s : steps) {
    CLEARLOG();
    s.act();
    PUMPMESSAGES();
    EXPECT_TRUE(SAMEMESSAGES(s.input, s.expected, WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
}

// The focus a window loses because the program itself shows another of its windows is no
// deactivation from outside: the drag in the first window goes on. Lost to another program,
// the same focus ends the drag.
TEST(MouseInput, FocusTakenByTheProgramsOwnShownWindowEndsNoDrag) {
  struct Case {
    const char* name;
    bool show_second_window;
    std::vector<ExpectedMessage> expected; // what the dragging window receives
  };
  const Case cases[] = {
      {"focus lost to another program",
       false,
       {{WM_CANCELMODE, Came::Sent, 0, 0},
        {WM_CAPTURECHANGED, Came::Default, 0, 0},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(50, 60)}}},
      {"focus taken by the program's second window, shown during the drag", true, {}},
  };
  for (const Case& c : cases) {
    HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
    HWND second = CREATELOGGEDWINDOW(WS_POPUP | WS_CAPTION, 400, 0, 200, 100);
    ASSERT_TRUE(wnd && second);
    PUMPMESSAGES();
    PUSHBUTTON(wnd, button::Left, true, 50, 60);
    SetCapture(wnd);
    PUMPMESSAGES();
    CLEARLOG();
    if (c.show_second_window) ShowWindow(second, SW_SHOW);
    PUSHFOCUSLOST(wnd);
    PUMPMESSAGES();
    std::vector<LoggedMessage> received;
    for (const LoggedMessage& m : WITHOUT(MESSAGELOG(), {WM_PAINT}))
      if (m.window == wnd) received.push_back(m);
    EXPECT_TRUE(SAMEMESSAGES(c.name, c.expected, received));
    ReleaseCapture();
    PUSHBUTTON(wnd, button::Left, false, 50, 60);
    PUMPMESSAGES();
    DestroyWindow(second);
    DestroyWindow(wnd);
  }
}

// A drag cut short by a focus loss whose release the native side never hears of: it keeps
// reporting the left button held. The next press it reports (the window system's, which SDL
// itself would drop) starts a drag as any press does, and the moves of that drag carry the
// button; the moves before it do not, whatever the native side still counts.
TEST(MouseInput, ThePressAfterADragCutShortByAFocusLossStartsADrag) {
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  PUMPMESSAGES();
  SETREPLY([](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_LBUTTONDOWN) SetCapture(w);
    if (message == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  });
  struct Step {
    const char* input;
    std::function<void()> act;
    std::vector<ExpectedMessage> expected;
  };
  const Step steps[] = {
      {"left down (50, 60), the handling takes the capture",
       [&] { PUSHBUTTON(wnd, button::Left, true, 50, 60); },
       {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(50, 60), wnd}}},
      {"focus lost; the release goes elsewhere and the native side still counts the button held",
       [&] { PUSHFOCUSLOST(wnd); },
       {{WM_CANCELMODE, Came::Sent, 0, 0, wnd},
        {WM_CAPTURECHANGED, Came::Default, 0, 0, wnd},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(50, 60), wnd}}},
      {"back over the window",
       [&] { PUSHMOTION(wnd, 100, 100); },
       {{WM_MOUSEMOVE, Came::Posted, 0, MAKELPARAM(100, 100), wnd}}},
      {"left down (100, 100), a drag to (150, 110) and the release there",
       [&] {
         PUSHBUTTON(wnd, button::Left, true, 100, 100);
         PUMPMESSAGES();
         PUSHMOTION(wnd, 150, 110);
         PUMPMESSAGES();
         PUSHBUTTON(wnd, button::Left, false, 150, 110);
       },
       {{WM_LBUTTONDOWN, Came::Posted, MK_LBUTTON, MAKELPARAM(100, 100), wnd},
        {WM_MOUSEMOVE, Came::Posted, MK_LBUTTON, MAKELPARAM(150, 110), wnd},
        {WM_LBUTTONUP, Came::Posted, 0, MAKELPARAM(150, 110), wnd},
        {WM_CAPTURECHANGED, Came::Sent, 0, 0, wnd}}},
  };
  for (const Step& s : steps) {
    CLEARLOG();
    s.act();
    PUMPMESSAGES();
    EXPECT_TRUE(SAMEMESSAGES(s.input, s.expected, WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
  SETREPLY(nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace orvex::test
