// Message boxes of the null native side: recorded, and answered as the test chose.
#include "null_state.h"

namespace orvex::platform::null_native {

void answer_message_boxes_with(int id) {
  state().message_box_answer = id;
}

const std::vector<MessageBoxShown>& message_boxes() {
  return state().message_boxes;
}

} // namespace orvex::platform::null_native

namespace orvex::platform::native {

int show_message_box(const std::string& caption_utf8, const std::string& text_utf8,
                     const std::vector<MessageBoxButton>& buttons, MessageBoxIcon icon) {
  null_native::MessageBoxShown shown{caption_utf8, text_utf8, {}, icon};
  for (const MessageBoxButton& b : buttons) shown.button_ids.push_back(b.id);
  null_native::state().message_boxes.push_back(shown);
  return null_native::state().message_box_answer;
}

} // namespace orvex::platform::native
