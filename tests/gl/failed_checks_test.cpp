// A failed range, overflow or read check ends the program after one "Error" box naming the
// failure, with exit code 3 (range), 4 (overflow) or 6 (a picture too short for its headers).
// Headless no box can be shown, so its text goes to standard error.
#include "framework/core/fatal.h"
#include "framework/texture/bmp_texture.h"
#include "framework/window/fps_title.h"
#include "framework/window/window_procedure.h"
#include "gl/support/gl_context.h"
#include "gl/support/texture_bmp_file.h"

#include <platform/win32/messages.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace orvex::test {

namespace {

class FailedCheck : public GlTest {};

struct FailedCheckCase {
  const char* name;
  std::function<void()> run;
  int exit_code;
  std::string text;
};

std::size_t COUNT(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

void WRITEFILE(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST_F(FailedCheck, ShowsOneErrorBoxAndEndsWithItsExitCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* range = "Range check error: array index out of bounds";
  const char* overflow = "Arithmetic overflow";
  // Pictures that stop inside the file header, and inside the information header, named
  // relative to the working directory: the death test's child process writes and names them
  // the same way.
  const std::string ten = "failed_check_10.bmp", forty = "failed_check_40.bmp";
  WRITEFILE(ten, TESTBMPBYTES({2, 2, 24, 40, 0, {}, "BM", 10}));
  WRITEFILE(forty, TESTBMPBYTES({2, 2, 24, 40, 0, {}, "BM", 40}));
  const std::string read = "Input/output error: the picture ";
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
      {"a picture of 10 bytes loaded", [&ten] { TEXTURELOADID(ten.c_str(), 0); },
       EXIT_INPUT_OUTPUT_CHECK,
       read + ten + " is shorter than its 14-byte file header (10 bytes read)"},
      {"a picture beginning with BM, of 40 bytes, loaded",
       [&forty] { TEXTURELOADID(forty.c_str(), 0); }, EXIT_INPUT_OUTPUT_CHECK,
       read + forty + " is shorter than its 54 bytes of headers (40 bytes read)"},
  };
  for (const FailedCheckCase& c : cases) {
    const std::string box = "Error: " + c.text;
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
