// A flood of input while the demo runs: 100,000 mixed key and mouse events, pushed into SDL's
// queue in chunks between frames, take the real translation path. Frames keep coming, the
// camera ends where the event sequence puts it, the key flags follow the last press or release
// of each key, and an Escape afterwards ends the loop within a second. The posted-message queue
// stops at 10,000 messages while the demo runs, and takes messages again once it has room.
#include "framework/window/camera.h"
#include "framework/window/input_state.h"
#include "framework/window/window_state.h"
#include "soak/demo_run.h"
#include "windowing/input.h"

#include <platform/win32/kernel.h>
#include <platform/win32/messages.h>
#include <platform/win32/windowing.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace orvex::test {

namespace {

using Clock = std::chrono::steady_clock;

double MILLISECONDS(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

constexpr int kEvents = 100000;
constexpr int kChunk = 1000; // SDL's own queue holds at most 65,535 events
constexpr int kSpeed = 2;    // the demo's SETGLMOUSEMOVE speed
constexpr int kMaxDrainFrames = 20000;

struct FloodEvent {
  enum class Kind { Move, LeftDown, LeftUp, RightDown, RightUp, KeyDown, KeyUp, Wheel } kind;
  int x = 0, y = 0;
  SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
  bool repeat = false;
};

// Keys without a system meaning: letters, digits, space and the arrows.
const std::vector<SDL_Scancode>& FLOODKEYS() {
  static const std::vector<SDL_Scancode> keys = [] {
    std::vector<SDL_Scancode> k;
    for (int s = SDL_SCANCODE_A; s <= SDL_SCANCODE_0; ++s)
      k.push_back(static_cast<SDL_Scancode>(s));
    for (SDL_Scancode s : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT,
                           SDL_SCANCODE_DOWN, SDL_SCANCODE_UP})
      k.push_back(s);
    return k;
  }();
  return keys;
}

// A reproducible mix of drags with either button or both, plain motion, wheel steps and key
// presses with auto-repeat. Every position lies inside the client area, and every height is a
// multiple of 5, so that each step of the camera is a whole number of degrees or units: the
// expected camera is then exact, however the queue merges consecutive moves.
std::vector<FloodEvent> FLOODSCRIPT(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  std::vector<FloodEvent> events;
  int x = 400, y = 300;
  auto moves = [&](int count) {
    for (int i = 0; i < count; ++i) {
      x = std::clamp(x + pick(-9, 9), 10, 780);
      y = std::clamp(y + 5 * pick(-2, 2), 10, 570);
      events.push_back({FloodEvent::Kind::Move, x, y});
    }
  };
  using K = FloodEvent::Kind;
  while (static_cast<int>(events.size()) < kEvents - 2) {
    const int action = pick(0, 99);
    if (action < 30) { // left drag
      events.push_back({K::LeftDown, x, y});
      moves(pick(50, 300));
      events.push_back({K::LeftUp, x, y});
    } else if (action < 50) { // right drag
      events.push_back({K::RightDown, x, y});
      moves(pick(50, 300));
      events.push_back({K::RightUp, x, y});
    } else if (action < 60) { // both buttons, released in either order
      const bool left_first = pick(0, 1);
      events.push_back({left_first ? K::LeftDown : K::RightDown, x, y});
      moves(pick(10, 100));
      events.push_back({left_first ? K::RightDown : K::LeftDown, x, y});
      moves(pick(10, 100));
      events.push_back({pick(0, 1) ? K::LeftUp : K::RightUp, x, y});
      moves(pick(10, 100));
      events.push_back({K::LeftUp, x, y});
      events.push_back({K::RightUp, x, y});
    } else if (action < 80) { // plain motion
      moves(pick(20, 200));
    } else if (action < 85) { // wheel
      events.push_back({K::Wheel, x, y});
    } else { // a key press, sometimes held with repeats, sometimes left down for a while
      const SDL_Scancode key = FLOODKEYS()[static_cast<std::size_t>(pick(0, 40))];
      events.push_back({K::KeyDown, 0, 0, key});
      for (int r = pick(0, 5) == 0 ? pick(1, 4) : 0; r > 0; --r)
        events.push_back({K::KeyDown, 0, 0, key, true});
      if (pick(0, 9) != 0) events.push_back({K::KeyUp, 0, 0, key});
    }
  }
  events.resize(static_cast<std::size_t>(kEvents - 2));
  // Whatever the cut left held is released, so that no capture outlives the flood.
  events.push_back({K::LeftUp, x, y});
  events.push_back({K::RightUp, x, y});
  return events;
}

// The window procedure's button and movement rows, applied to every event as the window
// receives it, in whole numbers (see FLOODSCRIPT).
struct CameraModel {
  long long xrot = 0, yrot = 0, depth = 0; // increments
  int xcoord = 0, ycoord = 0, zcoord = 0;
  bool left = false, right = false;
  std::map<int, bool> keys; // scancode: down after its last event

  void apply(const FloodEvent& e) {
    using K = FloodEvent::Kind;
    switch (e.kind) {
    case K::Move:
      if (left) {
        xrot += (e.y - ycoord) * kSpeed / 2;
        yrot += (e.x - xcoord) * kSpeed / 2;
        xcoord = e.x;
        ycoord = e.y;
      }
      if (right) {
        depth -= (e.y - zcoord) * kSpeed / 10;
        zcoord = e.y;
      }
      break;
    case K::LeftDown:
      left = true;
      xcoord = e.x;
      ycoord = e.y;
      break;
    case K::LeftUp:
      left = false;
      xcoord = ycoord = 0;
      break;
    case K::RightDown:
      right = true;
      zcoord = e.y;
      break;
    case K::RightUp: right = false; break;
    case K::KeyDown: keys[e.key] = true; break;
    case K::KeyUp: keys[e.key] = false; break;
    case K::Wheel: break;
    }
  }
};

void PUSH(const FloodEvent& e, Uint32 window) {
  using K = FloodEvent::Kind;
  // A real motion event carries the buttons held at its moment.
  static Uint32 held = 0;
  SDL_Event s{};
  s.common.timestamp = SDL_GetTicks();
  switch (e.kind) {
  case K::Move:
    s.type = SDL_MOUSEMOTION;
    s.motion.windowID = window;
    s.motion.state = held;
    s.motion.x = e.x;
    s.motion.y = e.y;
    break;
  case K::LeftDown:
  case K::LeftUp:
  case K::RightDown:
  case K::RightUp: {
    const bool down = e.kind == K::LeftDown || e.kind == K::RightDown;
    s.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    s.button.windowID = window;
    s.button.button =
        (e.kind == K::LeftDown || e.kind == K::LeftUp) ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    s.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    const Uint32 mask = SDL_BUTTON(s.button.button);
    held = down ? (held | mask) : (held & ~mask);
    s.button.clicks = 1;
    s.button.x = e.x;
    s.button.y = e.y;
    break;
  }
  case K::KeyDown:
  case K::KeyUp:
    s.type = e.kind == K::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
    s.key.windowID = window;
    s.key.state = e.kind == K::KeyDown ? SDL_PRESSED : SDL_RELEASED;
    s.key.repeat = e.repeat ? 1 : 0;
    s.key.keysym.scancode = e.key;
    s.key.keysym.sym = SDL_GetKeyFromScancode(e.key);
    s.key.keysym.mod = KMOD_NONE;
    break;
  case K::Wheel:
    s.type = SDL_MOUSEWHEEL;
    s.wheel.windowID = window;
    s.wheel.y = 1;
    s.wheel.preciseY = 1.0f;
    s.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    break;
  }
  ASSERT_EQ(SDL_PushEvent(&s), 1) << SDL_GetError();
}

bool PENDING() {
  MSG m{};
  return PeekMessageA(&m, 0, 0, 0, PM_NOREMOVE) != 0;
}

// Frames until nothing is pending: the start-up notifications are consumed and MSPEED is set.
void SETTLE() {
  for (int i = 0; i < 100 && (i < 3 || PENDING()); ++i) DEMOFRAME();
}

Uint32 DEMOWINDOW() {
  return SDL_GetWindowID(SDL_GL_GetCurrentWindow());
}

double MEDIAN(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

TEST(InputFlood, HundredThousandEventsWhileTheDemoRuns) {
  DEMOSETUP();
  ASSERT_TRUE(ACTIVE);
  SETTLE();
  ASSERT_EQ(MSPEED, kSpeed);
  const Uint32 window = DEMOWINDOW();
  ASSERT_NE(window, 0u);

  const std::vector<FloodEvent> script = FLOODSCRIPT(20240607);
  CameraModel model;
  for (const FloodEvent& e : script) model.apply(e);
  const float xrot0 = XROT, yrot0 = YROT, depth0 = DEPTH;

  // One chunk before each frame: the whole flood goes in over a hundred frames.
  std::vector<double> flood_frames;
  double push_ms = 0;
  const auto flood_start = Clock::now();
  for (std::size_t at = 0; at < script.size(); at += kChunk) {
    const auto push_start = Clock::now();
    for (std::size_t i = at; i < std::min(script.size(), at + kChunk); ++i) PUSH(script[i], window);
    push_ms += MILLISECONDS(Clock::now() - push_start);
    const auto frame_start = Clock::now();
    DEMOFRAME();
    flood_frames.push_back(MILLISECONDS(Clock::now() - frame_start));
    ASSERT_TRUE(ACTIVE) << "the demo stopped during the flood";
  }
  // The messages the flood left queued are worked off at one per frame.
  std::vector<double> drain_frames;
  while (PENDING()) {
    ASSERT_LT(static_cast<int>(drain_frames.size()), kMaxDrainFrames) << "the queue never empties";
    const auto frame_start = Clock::now();
    DEMOFRAME();
    drain_frames.push_back(MILLISECONDS(Clock::now() - frame_start));
    ASSERT_TRUE(ACTIVE) << "the demo stopped while working off the flood";
  }
  const double flood_ms = MILLISECONDS(Clock::now() - flood_start);

  EXPECT_EQ(XROT, static_cast<float>(xrot0 + static_cast<float>(model.xrot)));
  EXPECT_EQ(YROT, static_cast<float>(yrot0 + static_cast<float>(model.yrot)));
  EXPECT_EQ(DEPTH, static_cast<float>(depth0 + static_cast<float>(model.depth)));
  EXPECT_FALSE(LEFTMOUSEDOWN);
  EXPECT_FALSE(RIGHTMOUSEDOWN);
  EXPECT_EQ(GetCapture(), nullptr);
  for (const auto& [scancode, down] : model.keys) {
    const int vk = platform::key_code(scancode).vk;
    EXPECT_EQ(SETKEY[vk] != 0, down) << "key with virtual-key code " << vk;
  }

  // Escape ends the loop within a second; the release follows as in the demo.
  const auto escape = Clock::now();
  PUSH({FloodEvent::Kind::KeyDown, 0, 0, SDL_SCANCODE_ESCAPE}, window);
  PUSH({FloodEvent::Kind::KeyUp, 0, 0, SDL_SCANCODE_ESCAPE}, window);
  int frames_after_escape = 0;
  do {
    DEMOFRAME();
    ++frames_after_escape;
  } while (ACTIVE && frames_after_escape < 1000);
  DEMORELEASE();
  const double escape_ms = MILLISECONDS(Clock::now() - escape);

  const auto slowest_push = std::max_element(flood_frames.begin(), flood_frames.end());
  const double slowest_drain =
      drain_frames.empty() ? 0.0 : *std::max_element(drain_frames.begin(), drain_frames.end());
  const double slowest = std::max(*slowest_push, slowest_drain);
  std::printf("flood: %d events in %zu chunks, pushed in %.1f ms; %zu frames while pushing "
              "(median %.1f ms, slowest %.1f ms at frame %td), %zu frames to work off the queue "
              "(median %.1f ms, slowest %.1f ms); %.0f ms from the first chunk to an empty "
              "queue; Escape ended the loop after %d frame(s), %.1f ms; camera moved from (%g, "
              "%g, %g) to (%g, %g, %g)\n",
              kEvents, flood_frames.size(), push_ms, flood_frames.size(), MEDIAN(flood_frames),
              *slowest_push, slowest_push - flood_frames.begin(), drain_frames.size(),
              MEDIAN(drain_frames), slowest_drain, flood_ms, frames_after_escape, escape_ms, xrot0,
              yrot0, depth0, XROT, YROT, DEPTH);
  RecordProperty("drain_frames", std::to_string(drain_frames.size()));
  RecordProperty("slowest_frame_ms", std::to_string(slowest));
  RecordProperty("escape_ms", std::to_string(escape_ms));
  // Times are reported, not asserted: on a shared machine they say more about the neighbours
  // than about the pump. What must hold is counted in frames.
  EXPECT_FALSE(ACTIVE) << "Escape did not end the loop";
  EXPECT_LE(frames_after_escape, 2) << "Escape did not end the loop after the frame it came in";
}

// NOTE: the queue's limit is Win32's default of 10,000 posted messages per thread.
constexpr int kPostedLimit = 10000;

TEST(InputFlood, PostedMessagesStopAtTheQueueLimit) {
  DEMOSETUP();
  SETTLE();
  int accepted = 0, first_refused = -1;
  DWORD error = 0;
  for (int i = 0; i < kPostedLimit + 100; ++i) {
    SetLastError(0);
    if (PostMessageA(HWINDOW, WM_USER, static_cast<WPARAM>(i), 0)) {
      ++accepted;
    } else if (first_refused < 0) {
      first_refused = i;
      error = GetLastError();
    }
  }
  EXPECT_EQ(accepted, kPostedLimit);
  EXPECT_EQ(first_refused, kPostedLimit);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));

  // Input has a queue of its own: a key press still arrives while the posted queue is full,
  // and the character TranslateMessage posts for it is refused like any other post.
  const Uint32 window = DEMOWINDOW();
  PUSH({FloodEvent::Kind::KeyDown, 0, 0, SDL_SCANCODE_A}, window);
  MSG key{};
  ASSERT_TRUE(PeekMessageA(&key, 0, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_EQ(key.wParam, static_cast<WPARAM>('A'));
  TranslateMessage(&key);
  MSG none{};
  EXPECT_FALSE(PeekMessageA(&none, 0, WM_CHAR, WM_CHAR, PM_NOREMOVE));

  // The demo goes on drawing with the queue full; each frame takes one posted message, in order.
  constexpr int kFrames = 5;
  for (int i = 0; i < kFrames; ++i) DEMOFRAME();
  EXPECT_TRUE(ACTIVE);
  for (int i = 0; i < kFrames; ++i)
    EXPECT_TRUE(PostMessageA(HWINDOW, WM_USER, static_cast<WPARAM>(kPostedLimit + i), 0)) << i;
  EXPECT_FALSE(PostMessageA(HWINDOW, WM_USER, 0, 0));

  int taken = 0;
  bool in_order = true;
  MSG m{};
  while (PeekMessageA(&m, 0, WM_USER, WM_USER, PM_REMOVE)) {
    in_order = in_order && m.wParam == static_cast<WPARAM>(kFrames + taken);
    ++taken;
  }
  EXPECT_EQ(taken, kPostedLimit);
  EXPECT_TRUE(in_order) << "posted messages came out of order";
  EXPECT_TRUE(PostMessageA(HWINDOW, WM_USER, 0, 0)) << "the emptied queue refuses posts";
  DEMORELEASE();
}

} // namespace

} // namespace orvex::test
