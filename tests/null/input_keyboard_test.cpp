// Key messages made from native key events: virtual-key codes, the lParam bits, system keys and
// the characters TranslateMessage posts.
#include "null/support/native_input.h"
#include "support/message_log.h"

#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

constexpr DWORD kTopLevel = WS_POPUP | WS_CAPTION | WS_VISIBLE;

// lParam of a key message: repeat count 1, the scan code, and the flag bits.
constexpr LPARAM key_bits(int scan, bool extended, bool alt, bool was_down, bool released) {
  return static_cast<LPARAM>(1u | (static_cast<DWORD>(scan) << 16) | (extended ? 1u << 24 : 0u) |
                             (alt ? 1u << 29 : 0u) | (was_down ? 1u << 30 : 0u) |
                             (released ? 1u << 31 : 0u));
}

struct Key {
  int key;
  bool down;
  std::uint16_t modifiers = 0;
  bool repeat = false;
};

const char* key_name(int usage) {
  switch (usage) {
  case key::A: return "A";
  case key::LeftShift: return "Left Shift";
  case key::LeftAlt: return "Left Alt";
  case key::F10: return "F10";
  case key::Right: return "Right";
  case key::Escape: return "Escape";
  default: return "?";
  }
}

std::string describe(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& k : keys) {
    if (!text.empty()) text += ", ";
    text += key_name(k.key);
    text += k.down ? (k.repeat ? " repeat" : " down") : " up";
    if (k.modifiers) text += " (modifiers " + std::to_string(k.modifiers) + ")";
  }
  return text;
}

TEST(KeyboardInput, NativeKeyEventsBecomeKeyMessages) {
  constexpr int kA = 0x1E, kShift = 0x2A, kAlt = 0x38, kF10 = 0x44, kRight = 0x4D, kEsc = 0x01;
  const LPARAM a_down = key_bits(kA, false, false, false, false);
  const LPARAM a_repeat = key_bits(kA, false, false, true, false);
  const LPARAM a_up = key_bits(kA, false, false, true, true);
  struct Case {
    std::vector<Key> keys;
    std::vector<ExpectedMessage> expected;
  };
  const Case cases[] = {
      {{{key::A, true}, {key::A, false}},
       {{WM_KEYDOWN, Came::Posted, 'A', a_down},
        {WM_CHAR, Came::Posted, 'a', a_down},
        {WM_KEYUP, Came::Posted, 'A', a_up}}},
      {{{key::A, true}, {key::A, true, 0, true}, {key::A, false}},
       {{WM_KEYDOWN, Came::Posted, 'A', a_down},
        {WM_CHAR, Came::Posted, 'a', a_down},
        {WM_KEYDOWN, Came::Posted, 'A', a_repeat},
        {WM_CHAR, Came::Posted, 'a', a_repeat},
        {WM_KEYUP, Came::Posted, 'A', a_up}}},
      {{{key::LeftShift, true, mods::Shift},
        {key::A, true, mods::Shift},
        {key::A, false, mods::Shift},
        {key::LeftShift, false}},
       {{WM_KEYDOWN, Came::Posted, VK_SHIFT, key_bits(kShift, false, false, false, false)},
        {WM_KEYDOWN, Came::Posted, 'A', a_down},
        {WM_CHAR, Came::Posted, 'A', a_down},
        {WM_KEYUP, Came::Posted, 'A', a_up},
        {WM_KEYUP, Came::Posted, VK_SHIFT, key_bits(kShift, false, false, true, true)}}},
      // Typed faster than the queue is read: each press keeps the character of its own moment.
      {{{key::A, true},
        {key::A, false},
        {key::LeftShift, true, mods::Shift},
        {key::A, true, mods::Shift},
        {key::A, false, mods::Shift},
        {key::LeftShift, false},
        {key::A, true},
        {key::A, false}},
       {{WM_KEYDOWN, Came::Posted, 'A', a_down},
        {WM_CHAR, Came::Posted, 'a', a_down},
        {WM_KEYUP, Came::Posted, 'A', a_up},
        {WM_KEYDOWN, Came::Posted, VK_SHIFT, key_bits(kShift, false, false, false, false)},
        {WM_KEYDOWN, Came::Posted, 'A', a_down},
        {WM_CHAR, Came::Posted, 'A', a_down},
        {WM_KEYUP, Came::Posted, 'A', a_up},
        {WM_KEYUP, Came::Posted, VK_SHIFT, key_bits(kShift, false, false, true, true)},
        {WM_KEYDOWN, Came::Posted, 'A', a_down},
        {WM_CHAR, Came::Posted, 'a', a_down},
        {WM_KEYUP, Came::Posted, 'A', a_up}}},
      {{{key::LeftAlt, true, mods::Alt}, {key::A, true, mods::Alt}, {key::A, false, mods::Alt}},
       {{WM_SYSKEYDOWN, Came::Posted, VK_MENU, key_bits(kAlt, false, true, false, false)},
        {WM_SYSKEYDOWN, Came::Posted, 'A', key_bits(kA, false, true, false, false)},
        {WM_SYSCHAR, Came::Posted, 'a', key_bits(kA, false, true, false, false)},
        {WM_SYSKEYUP, Came::Posted, 'A', key_bits(kA, false, true, true, true)}}},
      {{{key::F10, true}, {key::F10, false}},
       {{WM_SYSKEYDOWN, Came::Posted, VK_F10, key_bits(kF10, false, false, false, false)},
        {WM_SYSKEYUP, Came::Posted, VK_F10, key_bits(kF10, false, false, true, true)}}},
      {{{key::Right, true}, {key::Right, false}},
       {{WM_KEYDOWN, Came::Posted, VK_RIGHT, key_bits(kRight, true, false, false, false)},
        {WM_KEYUP, Came::Posted, VK_RIGHT, key_bits(kRight, true, false, true, true)}}},
      {{{key::Escape, true}, {key::Escape, false}},
       {{WM_KEYDOWN, Came::Posted, VK_ESCAPE, key_bits(kEsc, false, false, false, false)},
        {WM_CHAR, Came::Posted, 0x1B, key_bits(kEsc, false, false, false, false)},
        {WM_KEYUP, Came::Posted, VK_ESCAPE, key_bits(kEsc, false, false, true, true)}}},
  };
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  for (const Case& c : cases) {
    PUMPMESSAGES();
    CLEARLOG();
    for (const Key& k : c.keys) PUSHKEY(wnd, k.key, k.down, k.modifiers, k.repeat);
    PUMPMESSAGES();
    EXPECT_TRUE(SAMEMESSAGES(describe(c.keys), c.expected, WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
}

TEST(KeyboardInput, TheCharacterFollowsTheLayoutsSymbolAndTheModifiersOfThePress) {
  // Usage ids of keys whose symbol differs between layouts.
  constexpr int kQ = 0x14, kY = 0x1C, kZ = 0x1D, k2 = 0x1F, kSlash = 0x38, kSemicolon = 0x33,
                kKeypadEnter = 0x58, kKeypad1 = 0x59, kF1 = 0x3A;
  struct Case {
    const char* what;
    int key;
    int symbol; // as the native side reports it for the layout
    std::uint16_t modifiers;
    UINT message; // WM_CHAR, WM_SYSCHAR, or 0 for no character
    WPARAM character;
  };
  const Case cases[] = {
      {"q", kQ, 'q', 0, WM_CHAR, 'q'},
      {"shift q", kQ, 'q', mods::Shift, WM_CHAR, 'Q'},
      {"caps lock q", kQ, 'q', mods::CapsLock, WM_CHAR, 'Q'},
      {"shift and caps lock q", kQ, 'q', mods::Shift | mods::CapsLock, WM_CHAR, 'q'},
      {"control q", kQ, 'q', mods::Control, WM_CHAR, 0x11},
      {"control shift q", kQ, 'q', mods::Control | mods::Shift, WM_CHAR, 0x11},
      {"alt q", kQ, 'q', mods::Alt, WM_SYSCHAR, 'q'},
      {"the layout's a on the q key (AZERTY)", kQ, 'a', 0, WM_CHAR, 'a'},
      {"the layout's z on the y key (QWERTZ), shifted", kY, 'z', mods::Shift, WM_CHAR, 'Z'},
      {"the layout's y on the z key (QWERTZ)", kZ, 'y', 0, WM_CHAR, 'y'},
      {"2", k2, '2', 0, WM_CHAR, '2'},
      {"shift 2", k2, '2', mods::Shift, WM_CHAR, '@'},
      {"caps lock 2", k2, '2', mods::CapsLock, WM_CHAR, '2'},
      {"control 2", k2, '2', mods::Control, 0, 0},
      {"shift /", kSlash, '/', mods::Shift, WM_CHAR, '?'},
      {"shift ;", kSemicolon, ';', mods::Shift, WM_CHAR, ':'},
      {"a layout's symbol outside ASCII", kSemicolon, 0xF6, 0, 0, 0},
      {"return", 0x28, '\r', 0, WM_CHAR, '\r'},
      {"control return", 0x28, '\r', mods::Control, WM_CHAR, '\r'},
      {"keypad enter, which has no symbol", kKeypadEnter, 0, 0, WM_CHAR, '\r'},
      {"escape", key::Escape, 0x1B, 0, WM_CHAR, 0x1B},
      {"backspace", 0x2A, 0x08, 0, WM_CHAR, 0x08},
      {"tab", 0x2B, '\t', mods::Shift, WM_CHAR, '\t'},
      {"space", 0x2C, ' ', mods::Shift, WM_CHAR, ' '},
      {"keypad 1, which has no symbol", kKeypad1, 0, 0, 0, 0},
      {"f1", kF1, 0, 0, 0, 0},
  };
  HWND wnd = CREATELOGGEDWINDOW(kTopLevel, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  for (const Case& c : cases) {
    PUMPMESSAGES();
    CLEARLOG();
    PUSHKEYSYMBOL(wnd, c.key, c.symbol, true, c.modifiers);
    PUSHKEYSYMBOL(wnd, c.key, c.symbol, false, c.modifiers);
    PUMPMESSAGES();
    UINT message = 0;
    WPARAM character = 0;
    for (const LoggedMessage& m : MESSAGELOG())
      if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
        EXPECT_EQ(message, 0u) << c.what << ": more than one character";
        message = m.message;
        character = m.wParam;
      }
    EXPECT_EQ(MESSAGENAME(message), MESSAGENAME(c.message)) << c.what;
    EXPECT_EQ(character, c.character) << c.what;
  }
}

} // namespace
} // namespace orvex::test
