// SDL's wheel events into the layer: the precise values carry a fine wheel's fractions, the
// horizontal wheel has its own message, and an event SDL marks as flipped ("natural"
// scrolling) is turned back before it becomes a delta.
#include "gl/support/sdl_input.h"
#include "support/message_log.h"

#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <gtest/gtest.h>

#include <SDL.h>

#include <iostream>
#include <vector>

namespace orvex::test {
namespace {

// Whether SDL's queue hands a pushed wheel event back with its precise values. The SDL 2 API
// over SDL 3 does not: it carries a pushed event's whole steps only, so a pushed fraction
// arrives as no motion, while a real fine wheel's fractions still reach the layer.
bool queue_keeps_pushed_fractions() {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.timestamp = SDL_GetTicks();
  e.wheel.preciseY = 0.25f;
  if (SDL_PushEvent(&e) != 1) return false;
  SDL_Event back{};
  if (SDL_PeepEvents(&back, 1, SDL_GETEVENT, SDL_MOUSEWHEEL, SDL_MOUSEWHEEL) != 1) return false;
  return back.wheel.preciseY == 0.25f;
}

TEST(SdlWheel, PreciseAndFlippedMotionBecomesDeltas) {
  struct Case {
    const char* what;
    Sint32 x, y; // the whole steps SDL fills in
    float precise_x, precise_y;
    bool flipped;
    std::vector<ExpectedMessage> expected;
  };
  const Case cases[] = {
      {"a quarter notch away",
       0,
       0,
       0.0f,
       0.25f,
       false,
       {{WM_MOUSEWHEEL, Came::Posted, WPARAM{30} << 16, ANY}}},
      {"one notch to the left",
       -1,
       0,
       -1.0f,
       0.0f,
       false,
       {{WM_MOUSEHWHEEL, Came::Posted, WPARAM{static_cast<WORD>(-120)} << 16, ANY}}},
      {"one notch away, flipped",
       0,
       1,
       0.0f,
       1.0f,
       true,
       {{WM_MOUSEWHEEL, Came::Posted, WPARAM{static_cast<WORD>(-120)} << 16, ANY}}},
      {"half a notch to the right, flipped",
       0,
       0,
       0.5f,
       0.0f,
       true,
       {{WM_MOUSEHWHEEL, Came::Posted, WPARAM{static_cast<WORD>(-60)} << 16, ANY}}},
  };
  HWND wnd = CREATELOGGEDWINDOW(WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 320, 240);
  ASSERT_TRUE(wnd);
  PUMPMESSAGES();
  const bool fractions = queue_keeps_pushed_fractions();
  for (const Case& c : cases) {
    if (!fractions &&
        (c.precise_x != static_cast<float>(c.x) || c.precise_y != static_cast<float>(c.y))) {
      std::cout << "NOTE: \"" << c.what
                << "\" not tried: this SDL drops a pushed wheel event's fractions\n";
      continue;
    }
    PUMPMESSAGES();
    CLEARLOG();
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.timestamp = SDL_GetTicks();
    e.wheel.windowID = NATIVEID(wnd);
    e.wheel.x = c.x;
    e.wheel.y = c.y;
    e.wheel.preciseX = c.precise_x;
    e.wheel.preciseY = c.precise_y;
    e.wheel.direction = c.flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    PUMPMESSAGES();
    EXPECT_TRUE(SAMEMESSAGES(c.what, c.expected, WITHOUT(MESSAGELOG(), {WM_PAINT})));
  }
}

} // namespace
} // namespace orvex::test
