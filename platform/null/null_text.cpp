// The user-interface font of the null native side: a fixed cell per character, drawn as a
// filled box, so that layout and clipping can be seen without any font.
#include "native_text.h"

#include <algorithm>

namespace orvex::platform::native {

namespace {

constexpr int kCellWidth = 7, kLineHeight = 13, kGlyphTop = 3, kGlyphBottom = 11;

// Characters, not bytes: UTF-8 continuation bytes take no cell.
int cells(const std::string& utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

int ui_font_height() {
  return kLineHeight;
}

int ui_text_width(const std::string& utf8) {
  return cells(utf8) * kCellWidth;
}

void draw_ui_text(const PixelTarget& target, const ClipBox& clip, int x, int y,
                  const std::string& utf8, std::uint32_t rgb) {
  int left = std::max(clip.left, 0), right = std::min(clip.right, target.width);
  int top = std::max(clip.top, 0), bottom = std::min(clip.bottom, target.height);
  int cell = 0;
  for (char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;
    int x0 = x + cell++ * kCellWidth;
    if (c == ' ') continue;
    for (int py = std::max(y + kGlyphTop, top); py < std::min(y + kGlyphBottom, bottom); ++py)
      for (int px = std::max(x0 + 1, left); px < std::min(x0 + kCellWidth - 1, right); ++px)
        target.pixels[static_cast<std::size_t>(py) * target.stride + px] = rgb;
  }
}

} // namespace orvex::platform::native
