// The native side of the layer: everything the Win32 model needs from the windowing system,
// expressed without any library's types. Two native sides implement it: ../sdl (X11 and
// Wayland) and ../null (a scripted table for tests). A native side reports facts; every rule of
// the windowing model is decided in this directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvex::platform::native {

// Native windows are named by an id the native side gives them; 0 names none.
using WindowId = std::uint32_t;

// Initialises video once. A driver that shows no window (offscreen, dummy) is used only where
// the environment names it and also asks for it with ORVEX_HEADLESS_VIDEO=1 (the tests do).
bool ensure_video();

// The exit code of a program whose display went away while it ran.
constexpr int kExitDisplayLost = 5;
// From now on, a broken connection to the display ends the program at once with
// kExitDisplayLost, instead of leaving it to the windowing library.
void end_on_display_loss();

struct WindowRequest {
  std::string title_utf8;
  int x = 0, y = 0;          // screen position of the client area
  int width = 0, height = 0; // client size
  bool decorated = true;     // caption and frame drawn by the window manager
  // The desktop's full-screen state (no display-mode change): the window manager puts the
  // window over its panels.
  bool full_screen = false;
  bool opengl = true;
};

// Creates a hidden window with the layer's fixed pixel format; 0 on failure.
WindowId create_window(const WindowRequest& request);
void destroy_window(WindowId window);
void show_window(WindowId window, bool show);
void set_window_title(WindowId window, const std::string& title_utf8);
void set_window_bounds(WindowId window, int x, int y, int width, int height);
// Client-area position in screen coordinates and client size.
bool window_bounds(WindowId window, int* x, int* y, int* width, int* height);
// Frame widths the window manager adds around the client area.
void window_borders(WindowId window, int* left, int* top, int* right, int* bottom);
WindowId keyboard_focus();

bool screen_size(int* width, int* height);
void warp_mouse_global(int x, int y);
bool global_mouse_position(int* x, int* y);
void capture_mouse(bool capture);

// OpenGL contexts: opaque pointers of the native library.
void* create_gl_context(WindowId window);
bool make_current(WindowId window, void* context);
void delete_gl_context(void* context);
void swap_window(WindowId window);
// While the window cannot be seen (minimised, or unmapped by the window manager), waits until
// a native event is pending or it can be seen again, checking every 100 ms; returns at once
// for a window that can be seen. On Wayland, where the compositor says only by no longer
// answering frame requests that it does not show a window, each wait lasts two seconds at most.
void wait_while_unseen(WindowId window);

// Cursors: a system shape, or an ARGB image with its hot spot.
enum class SystemCursor {
  Arrow,
  IBeam,
  Wait,
  Crosshair,
  WaitArrow,
  SizeNWSE,
  SizeNESW,
  SizeWE,
  SizeNS,
  SizeAll,
  No,
  Hand
};
void* create_system_cursor(SystemCursor shape);
void* create_image_cursor(const std::uint32_t* argb, int width, int height, int hot_x, int hot_y);
void set_cursor(void* cursor);
void destroy_cursor(void* cursor);
void set_window_icon(WindowId window, const std::uint32_t* argb, int width, int height);

// Message boxes: buttons in display order; returns the chosen id, kMessageBoxClosed when the box
// was closed without a button, or kNoMessageBox when no box could be shown. Button ids are
// positive.
constexpr int kNoMessageBox = -1;
constexpr int kMessageBoxClosed = -2;
struct MessageBoxButton {
  int id;
  std::string label;
  bool return_key = false;
  bool escape_key = false;
};
enum class MessageBoxIcon { None, Information, Warning, Error };
int show_message_box(const std::string& caption_utf8, const std::string& text_utf8,
                     const std::vector<MessageBoxButton>& buttons, MessageBoxIcon icon);

// The layer's clock: milliseconds since an arbitrary start, wrapping at 2^32. Tick counts,
// timers and message times all read it.
std::uint32_t milliseconds();

// Input and window events, as the layer needs to know them.
namespace modifier {
constexpr std::uint16_t Shift = 1, Control = 2, Alt = 4, CapsLock = 8, AltGr = 16;
}
struct Event {
  enum class Type {
    KeyDown,
    KeyUp,
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    CloseRequest,
    FocusGained,
    FocusLost,
    Exposed,
    Quit,
    // The program moved the pointer to (x, y) where the windowing system reports no motion for
    // such a move.
    Warped,
  };
  Type type;
  WindowId window = 0;
  int x = 0, y = 0; // mouse position in the window's client coordinates
  int button = 0;   // 1 left, 2 middle, 3 right
  // Wheel motion in notches, fractions for fine wheels and touchpads: away from the user, and
  // to the right.
  float wheel_away = 0.0f, wheel_right = 0.0f;
  int scancode = 0;    // USB HID usage id of the key
  int symbol = 0;      // the character the key types in the layout without modifiers, or 0
  bool repeat = false; // key auto-repeat
  std::uint16_t modifiers = 0;
  std::uint32_t buttons = 0; // mouse buttons held: bit 0 left, 1 middle, 2 right
  std::uint32_t time = 0;    // milliseconds
};

// Hands every pending native event to the sink, without waiting.
void pump_events(void (*sink)(const Event&));
// Waits until a native event is pending or the timeout (ms, -1 = forever) passes.
void wait_events(int timeout_ms);
// Current modifier state, for mouse key flags.
std::uint16_t modifier_state();
std::uint32_t mouse_buttons();

} // namespace orvex::platform::native
