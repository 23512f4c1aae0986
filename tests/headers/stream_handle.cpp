// Handles written to streams: a standard stream and a test framework's message, which has an
// operator<< template of its own. Compiled alone by each compiler the machine has, as C++17 and
// as C++20 (tests/headers/CMakeLists.txt), and run once in the unit suite.
#include <gtest/gtest.h>

#include <sstream>

#include <platform/win32.h>

TEST(StreamHandle, IntoTheTestFrameworksMessages) {
  HWND wnd{};
  HBRUSH brush{};
  HGDIOBJ object = brush;
  SCOPED_TRACE(testing::Message() << "window " << wnd);
  EXPECT_FALSE(wnd) << "window " << wnd << ", brush " << brush << ", object " << object;
}

TEST(StreamHandle, IntoStandardStreams) {
  std::ostringstream narrow;
  narrow << HWND(7) << ' ' << HBITMAP(9);
  EXPECT_EQ(narrow.str(), "7 9");
  std::wostringstream wide;
  wide << HDC(3);
  EXPECT_EQ(wide.str(), L"3");
}
