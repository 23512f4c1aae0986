// Streams of native input and window events through the layer's queue into the framework's
// window procedure, on the null native side. Each input is read as a list of steps (moves,
// presses and releases of every button, keys with and without repeat, focus gained and lost,
// capture taken and released by the program, close requests, window destruction, posted
// messages, time passing, looks at the queue). Then every button still held is released and
// the queue emptied, and what must hold afterwards is checked:
//   - a quick click on one image button, a move to another and a click there, all waiting in
//     the native queue before the program takes the first of them, give the two buttons'
//     commands in turn (a step of its own, made when no button is held and nothing holds the
//     capture, with the pointer resting on the first button before the burst or not);
//   - the framework's button flags show no button down (while its window lives), but for a
//     drag whose capture the program itself gave up;
//   - no capture is left behind, but one the program took itself after the last release;
//   - the posted queue never held more than its limit, and is empty at the end;
//   - no native window outlives the run.
#include "framework/core/handle_value.h"
#include "framework/window/hover_button.h"
#include "framework/window/input_state.h"
#include "framework/window/ogl_window.h"
#include "framework/window/window_state.h"

#include "null_backend.h"
#include "windowing/message_queue.h"

#include <platform/win32/kernel.h>
#include <platform/win32/messages.h>
#include <platform/win32/wgl.h>
#include <platform/win32/windowing.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace native = orvex::platform::native;
namespace null_native = orvex::platform::null_native;
using native::Event;

void fail(const char* what) {
  std::fprintf(stderr, "event stream: %s\n", what);
  std::fflush(stderr);
  __builtin_trap();
}

// The input, read a byte at a time; zeros once it runs out.
struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool done() const { return at >= size; }
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
  // A coordinate from a little outside the client area (800 x 600) to a little beyond it.
  int coordinate() { return static_cast<int>(byte()) * 4 - 100; }
};

// Two image buttons' pictures, written once into a directory of their own: a disc on the key
// colour, 32 x 32 pixels, the same for the three states.
constexpr int kButtonSize = 32;
struct ButtonPlace {
  const char* images;
  int id, x, y;
};
constexpr ButtonPlace kButtons[] = {{"FIRST", 201, 16, 16}, {"SECOND", 202, 92, 12}};

const std::string& button_images_directory() {
  // Never destroyed: the pictures are removed at exit, after static objects may be gone.
  static const std::string* directory = [] {
    char pattern[] = "/tmp/orvex-event-stream-XXXXXX";
    if (!mkdtemp(pattern)) fail("no directory for the button pictures");
    std::string made = pattern;
    const int stride = (kButtonSize * 3 + 3) & ~3;
    std::vector<char> file(54 + static_cast<std::size_t>(stride * kButtonSize), 0);
    auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i)
        file[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<std::uint32_t>(file.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, kButtonSize, 4);
    put(22, kButtonSize, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < kButtonSize; ++y)
      for (int x = 0; x < kButtonSize; ++x) {
        bool inside = std::hypot(x + 0.5 - 16.0, y + 0.5 - 16.0) < 12.0;
        put(54 + static_cast<std::size_t>(y * stride + 3 * x), inside ? 0x3060C0 : 0xFF00FF, 3);
      }
    for (const ButtonPlace& place : kButtons)
      for (const char* state : {"N", "H", "P"})
        std::ofstream(made + "/" + place.images + state + ".BMP", std::ios::binary)
            .write(file.data(), static_cast<std::streamsize>(file.size()));
    std::atexit([] {
      for (const ButtonPlace& place : kButtons)
        for (const char* state : {"N", "H", "P"})
          std::remove((button_images_directory() + "/" + place.images + state + ".BMP").c_str());
      std::remove(button_images_directory().c_str());
    });
    return new std::string(made);
  }();
  return *directory;
}

// USB HID usage ids of keys the framework or the layer treat specially, and a few plain ones.
constexpr int kKeys[] = {0x04, 0x05, 0x1E, 0x28, 0x29, 0x2B, 0x2C, 0x3A,
                         0x3D, 0x43, 0x4F, 0x50, 0xE0, 0xE1, 0xE2, 0xE6};

struct Run {
  std::uint32_t held =
      0; // buttons down as the native side knows them: bit 0 left, 1 middle, 2 right
  int x = 400, y = 300;
  // The program took the capture itself and no button release has ended it since.
  bool own_capture = false;
  // Buttons whose drag lost the capture by the program's own doing (its ReleaseCapture, or the
  // framework's release row of another button): their release outside the window rightly goes
  // elsewhere, and the framework's flag may stay set until the button is pressed again.
  std::uint32_t diverted = 0;
  // Releases pushed since the queue was last looked at: the layer has not placed them yet.
  std::uint32_t released_unseen = 0;
  // Releases made where the program cannot hear, that no move has shown up yet: the layer still
  // counts those buttons held.
  std::uint32_t released_elsewhere = 0;
  // The commands the window received, in order.
  std::vector<WPARAM> commands;

  void push_move(Event e) {
    released_unseen |= released_elsewhere;
    released_elsewhere = 0;
    push(e);
  }

  native::WindowId window() const {
    native::WindowId focus = native::keyboard_focus();
    if (focus) return focus;
    auto live = null_native::live_windows();
    return live.empty() ? 0 : live.front();
  }

  void push(Event e) {
    if (!e.window) e.window = window();
    e.time = null_native::clock();
    e.buttons = held;
    null_native::push_event(e);
  }

  void check_queue() {
    if (orvex::platform::posted_message_count() > orvex::platform::kPostedMessageLimit)
      fail("the posted queue holds more than its limit");
  }

  // Takes, translates and dispatches every waiting message, as a program's loop does.
  void pump() {
    std::uint32_t placed_now = released_unseen;
    released_unseen = 0;
    MSG msg;
    for (int taken = 0; PeekMessageA(&msg, 0, 0, 0, PM_REMOVE); ++taken) {
      check_queue();
      if (taken > 100000) fail("the queue never empties");
      if (msg.message == WM_COMMAND && msg.hwnd == orvex::HWINDOW) commands.push_back(msg.wParam);
      // A press that reaches the framework's window starts its flag afresh.
      if (msg.message == WM_LBUTTONDOWN && msg.hwnd == orvex::HWINDOW) diverted &= ~1u;
      if (msg.message == WM_RBUTTONDOWN && msg.hwnd == orvex::HWINDOW) diverted &= ~4u;
      if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) {
        own_capture = false;
        // The framework's release row gives up the capture whatever else is held; a drag of
        // another button then loses its release outside the window, as it would on Win32.
        std::uint32_t bit = msg.message == WM_LBUTTONUP ? 1u : 4u;
        diverted |= (held | placed_now | released_elsewhere) & ~bit;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    check_queue();
  }

  void button(int which, bool down) {
    std::uint32_t bit = 1u << (which - 1);
    held = down ? (held | bit) : (held & ~bit);
    if (!down) released_unseen |= bit;
    Event e{};
    e.type = down ? Event::Type::ButtonDown : Event::Type::ButtonUp;
    e.button = which;
    e.x = x;
    e.y = y;
    push(e);
  }

  void move_to(int to_x, int to_y) {
    Event e{};
    e.type = Event::Type::MouseMove;
    e.x = x = to_x;
    e.y = y = to_y;
    push_move(e);
  }

  // Two image buttons in the window; a click on the first, a move to the second and a click
  // there come as one burst. Each click must be its own button's, as each message goes where the
  // capture stands when the program takes it.
  void click_burst(bool rest_on_first) {
    pump();
    if (!IsWindow(orvex::HWINDOW) || held || GetCapture()) return;
    HWND buttons[2];
    for (int i = 0; i < 2; ++i) {
      const ButtonPlace& place = kButtons[i];
      orvex::BMPTYPE = button_images_directory() + "/" + place.images;
      buttons[i] = CreateWindowExA(0, orvex::SZHOVERCLASS, "", WS_CHILD | WS_VISIBLE, place.x,
                                   place.y, 0, 0, orvex::HWINDOW, orvex::HANDLEAS<HMENU>(place.id),
                                   GetModuleHandleA(nullptr), nullptr);
      if (!buttons[i]) fail("an image button could not be made");
    }
    const int middle = kButtonSize / 2;
    commands.clear();
    move_to(kButtons[0].x + middle, kButtons[0].y + middle);
    if (rest_on_first) pump();
    button(1, true);
    button(1, false);
    move_to(kButtons[1].x + middle, kButtons[1].y + middle);
    button(1, true);
    button(1, false);
    pump();
    for (HWND b : buttons) DestroyWindow(b);
    const std::vector<WPARAM> expected{static_cast<WPARAM>(kButtons[0].id),
                                       static_cast<WPARAM>(kButtons[1].id)};
    if (commands != expected)
      fail("a quick click, move and click do not give the two buttons' commands in turn");
  }

  void step(Reader& in) {
    std::uint8_t op = in.byte();
    switch (op % 16) {
    case 0:
    case 1: {
      Event e{};
      e.type = Event::Type::MouseMove;
      e.x = x = in.coordinate();
      e.y = y = in.coordinate();
      push_move(e);
      break;
    }
    case 2: button(1 + (op >> 4) % 3, true); break;
    case 3: button(1 + (op >> 4) % 3, false); break;
    case 4:
    case 5: {
      std::uint8_t k = in.byte();
      Event e{};
      e.type = op % 16 == 4 ? Event::Type::KeyDown : Event::Type::KeyUp;
      e.scancode = kKeys[k % 16];
      e.repeat = (k & 0x10) != 0;
      e.modifiers = static_cast<std::uint16_t>((k >> 5) & 7);
      e.symbol = (k & 0x80) ? 'a' : 0;
      push(e);
      break;
    }
    case 6: {
      Event e{};
      e.type = (op & 0x10) ? Event::Type::FocusGained : Event::Type::FocusLost;
      push(e);
      if (e.type == Event::Type::FocusLost) null_native::set_focus(0);
      break;
    }
    case 7:
      if (SetCapture(orvex::HWINDOW) || GetCapture() == orvex::HWINDOW) own_capture = true;
      break;
    case 8:
      ReleaseCapture();
      own_capture = false;
      diverted |= held | released_unseen | released_elsewhere;
      break;
    case 9: {
      Event e{};
      e.type = Event::Type::CloseRequest;
      push(e);
      break;
    }
    case 10:
      if (op & 0x10)
        DestroyWindow(orvex::HWINDOW);
      else
        click_burst((op & 0x20) != 0);
      break;
    case 11: {
      // A burst of posted messages: enough bursts reach the limit.
      int count = (in.byte() + 1) * 64;
      for (int i = 0; i < count; ++i) PostMessageA(orvex::HWINDOW, WM_USER, i, 0);
      check_queue();
      break;
    }
    case 12: {
      Event e{};
      e.type = Event::Type::Wheel;
      // Whole notches, or eighths of one (a fine wheel), on either wheel or both.
      const std::uint8_t scale = (op & 0x10) ? 8 : 1;
      e.wheel_away = static_cast<float>(static_cast<std::int8_t>(in.byte())) / scale;
      e.wheel_right =
          (op & 0x20) ? static_cast<float>(static_cast<std::int8_t>(in.byte())) / scale : 0.0f;
      e.x = x;
      e.y = y;
      push(e);
      break;
    }
    case 13: { // released where the program cannot hear
      std::uint32_t bit = 1u << ((op >> 4) % 3);
      if (held & bit) released_elsewhere |= bit;
      held &= ~bit;
      break;
    }
    case 14: null_native::advance_clock(in.byte() * 8u); break;
    default: pump(); break;
    }
  }

  // Brings the pointer back over the window, releases every button still held there, and
  // empties the queue. (A release outside the window without a capture rightly goes elsewhere;
  // steps during the run make those.)
  void release_all() {
    Event back{};
    back.type = Event::Type::MouseMove;
    back.x = x = 400;
    back.y = y = 300;
    push_move(back);
    for (int which = 1; which <= 3; ++which)
      if (held & (1u << (which - 1))) button(which, false);
    Event e{};
    e.type = Event::Type::MouseMove;
    e.x = x;
    e.y = y;
    push_move(e);
    pump();
  }
};

void open_window() {
  static bool registered = false;
  if (!registered) {
    orvex::OGLWINDOWSETTING(orvex::ARROW, "", orvex::GENERIC, "");
    orvex::CREATEOGLWINDOW("Event stream", 800, 600, 32, false);
    registered = true;
    return;
  }
  orvex::HWINDOW = orvex::WINDOWCREATE("Event stream");
  if (!orvex::HWINDOW || !orvex::WINDOWINIT(orvex::HWINDOW)) fail("the window could not be made");
}

void close_window() {
  if (IsWindow(orvex::HWINDOW)) {
    orvex::DELETEOGLWINDOW();
  } else {
    wglMakeCurrent(0, 0);
    wglDeleteContext(orvex::RCWINDOW);
  }
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
  }
  orvex::HWINDOW = 0;
  orvex::DCWINDOW = 0;
  orvex::RCWINDOW = 0;
  orvex::LEFTMOUSEDOWN = orvex::RIGHTMOUSEDOWN = false;
  orvex::LEFTMOUSEDOWN2 = orvex::RIGHTMOUSEDOWN2 = false;
  if (!null_native::live_windows().empty()) fail("a native window outlives its window");
  null_native::reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  open_window();
  Run run;
  Reader in{data, size};
  while (!in.done()) run.step(in);
  run.release_all();

  bool alive = IsWindow(orvex::HWINDOW);
  bool left_stuck = (orvex::LEFTMOUSEDOWN || orvex::LEFTMOUSEDOWN2) && !(run.diverted & 1);
  bool right_stuck = (orvex::RIGHTMOUSEDOWN || orvex::RIGHTMOUSEDOWN2) && !(run.diverted & 4);
  if (alive && (left_stuck || right_stuck)) fail("a button flag is set with every button released");
  HWND capture = GetCapture();
  if (capture && !IsWindow(capture)) fail("the capture names a window that is gone");
  if (capture && !run.own_capture) fail("a capture is left behind with every button released");
  if (orvex::platform::posted_message_count() != 0) fail("posted messages left after the pump");
  close_window();
  return 0;
}
