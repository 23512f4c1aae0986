// The framework's message pump and frame-rate timer on the null native side: the clock moves
// only by the steps the test takes, so a wait shows as time passed.
#include "null/support/native_input.h"
#include "support/failed_check.h"
#include "support/main_window.h"
#include "support/message_log.h"

#include "framework/core/fatal.h"
#include "framework/window/fps_title.h"
#include "framework/window/message_pump.h"
#include "framework/window/ogl_window.h"
#include "framework/window/window_state.h"

#include "module_state.h"

#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvex::test {
namespace {

std::string window_title(HWND wnd) {
  char text[128];
  GetWindowTextA(wnd, text, sizeof text);
  return text;
}

TEST(FatalHandler, AReplacedHandlerTakesTheFailureAfterTheMessageBox) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* text;
  };
  const Case cases[] = {
      {"no native window", [] { platform::null_native::fail_next_window(); },
       "Impossibile creare la finestra per la rispettiva applicazione!"},
      // The main window's class is registered already: a program may open its window once.
      {"a second main window", [] { OPENMAINWINDOW(); },
       "Errore di registro per la rispettiva applicazione!"},
  };
  for (const Case& c : cases) {
    platform::reset_layer_state();
    platform::null_native::reset();
    platform::null_native::answer_message_boxes_with(IDOK);
    c.prepare();
    const std::optional<FailedCheck> failed = CATCHFAILEDCHECK([] {
      OGLWINDOWSETTING(ARROW, "", GENERIC, "");
      CREATEOGLWINDOW("Reflection map", 800, 600, 32, false);
    });
    ASSERT_TRUE(failed) << c.what << ": CREATEOGLWINDOW returned";
    EXPECT_EQ(failed->text, c.text) << c.what;
    EXPECT_EQ(failed->exit_code, EXIT_SETUP_ERROR) << c.what;
    const auto& boxes = platform::null_native::message_boxes();
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes.front().caption_utf8, "Error") << c.what;
    EXPECT_EQ(boxes.front().text_utf8, c.text) << c.what;
  }
}

TEST(MessagePump, ReturnsAtOnceWhenNothingWaits) {
  OPENMAINWINDOW();
  // A blocking wait would last until this timer expires, and move the clock that far.
  ASSERT_TRUE(SetTimer(HWINDOW, 99, 10000, nullptr));
  MSG_ = MSG{HWINDOW, WM_USER + 77, 1, 2, 3, {4, 5}};
  std::uint32_t start = platform::null_native::clock();
  for (int i = 0; i < 100; ++i) SETGLMSG();
  EXPECT_EQ(platform::null_native::clock(), start) << "SETGLMSG waited";
  EXPECT_EQ(MSG_.message, WM_USER + 77) << "SETGLMSG took " << MESSAGENAME(MSG_.message);
  EXPECT_EQ(MSG_.wParam, 1u);
  KillTimer(HWINDOW, 99);
}

TEST(WindowProcedure, FrameRateTimerSetsTheTitle) {
  OPENMAINWINDOW();
  struct Case {
    bool view_fps;
    UINT_PTR timer;
    std::int32_t frames;
    const char* title;
    std::int32_t count_after;
  };
  const Case cases[] = {
      {true, FPS_TIMER, 300, "Reflection map - FPS [60]", 0},
      {true, FPS_TIMER, 2, "Reflection map - FPS [1]", 0},
      {true, FPS_TIMER, 7, "Reflection map - FPS [1]", 0},
      {true, FPS_TIMER, 13, "Reflection map - FPS [3]", 0},
      {true, 2, 300, "Reflection map", 300},
      {false, FPS_TIMER, 300, "Reflection map", 300},
  };
  for (const Case& c : cases) {
    SetWindowTextA(HWINDOW, "Reflection map");
    VIEWFPS = c.view_fps;
    FORCEFPS = 1;
    FPSCOUNT = c.frames;
    ASSERT_TRUE(SetTimer(HWINDOW, c.timer, 20, nullptr));
    ADVANCECLOCK(40);
    MSG waiting;
    ASSERT_TRUE(PeekMessageA(&waiting, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(waiting.message, WM_TIMER);
    SETGLMSG();
    KillTimer(HWINDOW, c.timer);
    std::string inputs = "VIEWFPS " + std::to_string(c.view_fps) + ", timer " +
                         std::to_string(c.timer) + ", " + std::to_string(c.frames) + " frames";
    EXPECT_EQ(window_title(HWINDOW), c.title) << inputs;
    const platform::null_native::WindowState* native =
        platform::null_native::window_state(NATIVEID(HWINDOW));
    ASSERT_TRUE(native);
    EXPECT_EQ(native->title_utf8, c.title) << inputs << ": the native window's title";
    EXPECT_EQ(FPSCOUNT, c.count_after) << inputs;
  }
}

} // namespace
} // namespace orvex::test
