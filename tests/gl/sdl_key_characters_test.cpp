// The characters SDL's key events carry into the layer: what TranslateMessage posts for a key
// depends on the modifiers held when it was pressed, and only the SDL side knows the layout.
#include "gl/support/sdl_input.h"
#include "support/message_log.h"

#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

namespace orvex::test {
namespace {

TEST(SdlKeyCharacters, FollowTheModifiersHeldAtThePress) {
  struct Case {
    const char* what;
    SDL_Scancode key;
    Uint16 modifiers;
    UINT message; // WM_CHAR, WM_SYSCHAR, or 0 for no character
    WPARAM character;
  };
  const Case cases[] = {
      {"a", SDL_SCANCODE_A, KMOD_NONE, WM_CHAR, 'a'},
      {"shift a", SDL_SCANCODE_A, KMOD_LSHIFT, WM_CHAR, 'A'},
      {"caps lock a", SDL_SCANCODE_A, KMOD_CAPS, WM_CHAR, 'A'},
      {"1", SDL_SCANCODE_1, KMOD_NONE, WM_CHAR, '1'},
      {"space", SDL_SCANCODE_SPACE, KMOD_NONE, WM_CHAR, ' '},
      {"escape", SDL_SCANCODE_ESCAPE, KMOD_NONE, WM_CHAR, 0x1B},
      {"return", SDL_SCANCODE_RETURN, KMOD_NONE, WM_CHAR, '\r'},
      {"alt a", SDL_SCANCODE_A, KMOD_LALT, WM_SYSCHAR, 'a'},
      {"right arrow", SDL_SCANCODE_RIGHT, KMOD_NONE, 0, 0},
      {"f1", SDL_SCANCODE_F1, KMOD_NONE, 0, 0},
  };
  HWND wnd = CREATELOGGEDWINDOW(WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  for (const Case& c : cases) {
    PUMPMESSAGES();
    CLEARLOG();
    PUSHKEY(wnd, c.key, true, c.modifiers);
    PUSHKEY(wnd, c.key, false, c.modifiers);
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
