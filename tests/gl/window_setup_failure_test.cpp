// A failing step of CREATEOGLWINDOW reports the failure once and ends the program with the
// set-up error's exit code, never with the code of a normal end. Headless no message box can be
// shown, so the message goes to standard error, in UTF-8.
#include "framework/core/fatal.h"
#include "framework/window/ogl_window.h"
#include "framework/window/window_state.h"

#include <platform/win32/messages.h>
#include <platform/win32/wgl.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace orvex::test {
namespace {

LRESULT CALLBACK plain_procedure(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(wnd, message, wParam, lParam);
}

struct Failure {
  const char* step;
  std::function<void()> prepare;
  const char* message; // as it reaches standard error
};

std::ostream& operator<<(std::ostream& out, const Failure& f) {
  return out << f.step;
}

class CreateOglWindowFails : public ::testing::TestWithParam<Failure> {};

// The ways a box may be tried where none can appear: the desktop's zenity program installed,
// hidden from the program, and a Wayland display named that nobody serves.
struct Surroundings {
  const char* name;
  const char* path;            // the program search path; null: the caller's
  const char* wayland_display; // null: none named
};
constexpr Surroundings kSurroundings[] = {
    {"zenity installed", nullptr, nullptr},
    {"zenity hidden", "/nonexistent", nullptr},
    {"zenity installed, a Wayland display without compositor", nullptr, "orvex-nobody-serves"},
};

bool zenity_installed() {
  return std::system("command -v zenity >/dev/null 2>&1") == 0;
}

TEST_P(CreateOglWindowFails, WithOneMessageAndTheSetUpErrorsExitCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_TRUE(zenity_installed()) << "zenity is not installed (scripts/deps installs it)";
  const Failure& f = GetParam();
  for (const Surroundings& s : kSurroundings) {
    // The whole of standard error: why no box appeared, then the box's text, once.
    std::string expected =
        std::string("^\\(no message box: [^)]*\\)\n") + "Error: " + f.message + "\n$";
    EXPECT_EXIT(
        {
          // No X display: the box cannot appear and wait for an answer.
          unsetenv("DISPLAY");
          unsetenv("WAYLAND_DISPLAY");
          if (s.path) setenv("PATH", s.path, 1);
          if (s.wayland_display) setenv("WAYLAND_DISPLAY", s.wayland_display, 1);
          f.prepare();
          OGLWINDOWSETTING(ARROW, "", GENERIC, "");
          CREATEOGLWINDOW("Reflection map", 800, 600, 32, false);
          std::fputs("CREATEOGLWINDOW returned\n", stderr);
          std::exit(1);
        },
        ::testing::ExitedWithCode(EXIT_SETUP_ERROR), expected)
        << s.name;
  }
}

std::string name(const ::testing::TestParamInfo<Failure>& info) {
  return info.param.step;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CreateOglWindowFails,
    ::testing::Values(
        Failure{"Registration",
                [] {
                  WNDCLASSA taken{};
                  taken.lpfnWndProc = plain_procedure;
                  taken.lpszClassName = "GLWindow";
                  RegisterClassA(&taken);
                },
                "Errore di registro per la rispettiva applicazione!"},
        // A request for a bitmap surface finds no pixel format, and so no context either.
        Failure{"PixelFormat", [] { PIXEL_FORMAT_FLAGS = PFD_DRAW_TO_BITMAP; },
                "la rispettiva applicazione non \u00e8 stata inizilizata!"}),
    name);

} // namespace
} // namespace orvex::test
