// MessageBoxA on the null native side: which answer a program gets for each way a box can end,
// and where the text goes when no box appears.
#include "null_backend.h"

#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex::test {
namespace {

namespace null_native = platform::null_native;
namespace native = platform::native;

TEST(MessageBox, TheAnswerFollowsHowTheBoxEnded) {
  struct Case {
    const char* what;
    UINT type;
    int native_answer; // a button id, or how the box ended without one
    int result;
    std::vector<int> buttons; // in display order
    bool text_on_stderr;
  };
  const Case cases[] = {
      {"OK pressed", MB_OK, IDOK, IDOK, {IDOK}, false},
      {"OK box closed", MB_OK, native::kMessageBoxClosed, IDOK, {IDOK}, false},
      {"Yes pressed", MB_YESNO, IDYES, IDYES, {IDYES, IDNO}, false},
      {"No pressed", MB_YESNO, IDNO, IDNO, {IDYES, IDNO}, false},
      {"Yes/No box closed: the Escape key's No",
       MB_YESNO,
       native::kMessageBoxClosed,
       IDNO,
       {IDYES, IDNO},
       false},
      {"OK/Cancel box closed: the Escape key's Cancel",
       MB_OKCANCEL | MB_ICONQUESTION,
       native::kMessageBoxClosed,
       IDCANCEL,
       {IDOK, IDCANCEL},
       false},
      {"no box could be shown", MB_YESNO, native::kNoMessageBox, 0, {IDYES, IDNO}, true},
      {"no box could be shown for an error",
       MB_OK | MB_ICONERROR,
       native::kNoMessageBox,
       0,
       {IDOK},
       true},
  };
  for (const Case& c : cases) {
    null_native::reset();
    null_native::answer_message_boxes_with(c.native_answer);
    ::testing::internal::CaptureStderr();
    int result = MessageBoxA(0, "Continue?", "Question", c.type);
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, c.result) << c.what;
    ASSERT_EQ(null_native::message_boxes().size(), 1u) << c.what;
    EXPECT_EQ(null_native::message_boxes().front().button_ids, c.buttons) << c.what;
    EXPECT_EQ(errors, c.text_on_stderr ? "Question: Continue?\n" : "") << c.what;
  }
}

} // namespace
} // namespace orvex::test
