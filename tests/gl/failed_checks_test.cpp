// A failed range or overflow check ends the program after one "Error" box naming the failure,
// with exit code 3 (range) or 4 (overflow). Headless no box can be shown, so its text goes to
// standard error.
#include "framework/core/fatal.h"
#include "framework/texture/bmp_texture.h"
#include "framework/window/fps_title.h"
#include "framework/window/window_procedure.h"
#include "gl/support/gl_context.h"

#include <platform/win32/messages.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace orvex::test {

namespace {

class FailedCheck : public GlTest {};

struct FailedCheckCase {
  const char* name;
  std::function<void()> run;
  int exit_code;
  const char* text;
};

std::size_t COUNT(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST_F(FailedCheck, ShowsOneErrorBoxAndEndsWithItsExitCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* range = "Range check error: array index out of bounds";
  const char* overflow = "Arithmetic overflow";
  const FailedCheckCase cases[] = {
      {"texture number 501 selected", [] { TEXTURESELECTID(501); }, EXIT_RANGE_CHECK, range},
      {"texture number -1 selected", [] { TEXTURESELECTID(-1); }, EXIT_RANGE_CHECK, range},
      {"a picture loaded as texture number 501",
       [] {
         std::filesystem::current_path(
             std::filesystem::read_symlink("/proc/self/exe").parent_path());
         TEXTURELOADID("wall.bmp", 501);
       },
       EXIT_RANGE_CHECK, range},
      // 2,147,484 frames in an interval: 1,000 times as many no longer fit 32 bits.
      {"frame-rate product at the title timer",
       [] {
         VIEWFPS = true;
         FORCEFPS = 1;
         FPSCOUNT = 2147484;
         GLWNDPROC(0, WM_TIMER, FPS_TIMER, 0);
       },
       EXIT_OVERFLOW_CHECK, overflow},
      {"frame-rate speed factor", [] { FPSRATE(1, 2147484); }, EXIT_OVERFLOW_CHECK, overflow},
  };
  for (const FailedCheckCase& c : cases) {
    const std::string box = std::string("Error: ") + c.text;
    EXPECT_EXIT(
        {
          // No display: the box cannot appear and wait for an answer.
          unsetenv("DISPLAY");
          unsetenv("WAYLAND_DISPLAY");
          c.run();
          std::fputs("the check let the program go on\n", stderr);
          std::exit(1);
        },
        ::testing::ExitedWithCode(c.exit_code), ::testing::Truly([&box](const std::string& err) {
          return COUNT(err, box) == 1 && COUNT(err, "Error: ") == 1;
        }))
        << c.name << ": expected exit code " << c.exit_code << " after one \"" << box << "\"";
  }
}

} // namespace

} // namespace orvex::test
