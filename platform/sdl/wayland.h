// What the layer does differently when SDL runs on a Wayland compositor: no seat, a broken
// compositor connection, a pointer that cannot be moved.
#pragma once

#include <SDL.h>

namespace orvex::platform::native {

// Whether the compositor the environment names answers but offers no input seat. Asked
// before SDL's own Wayland start-up, which does not survive a compositor without one; the
// answer is kept for the run.
bool wayland_compositor_without_seat();

// Whether the running video driver is SDL's Wayland driver.
bool on_wayland();

// Keeps the compositor connection of a window made on the Wayland driver, so that its loss
// can be told apart from a quit request.
void watch_wayland_connection(SDL_Window* window);
// Ends the program with kExitDisplayLost, saying so, when the compositor connection broke or
// the compositor closed it; cheap enough for every event pump.
void end_if_compositor_lost();

// NOTE: xdg-shell never tells a client that its window is minimised; a compositor that does
// not show a surface stops answering its frame callbacks instead. After each swap of a window
// on the Wayland driver: while the compositor has held back the answer for the frames it was
// last given for longer than a visible window ever waits, waits until it answers or a native
// event is pending, checking every 100 ms, for two seconds at most; otherwise returns at once.
void wait_while_frames_withheld(SDL_Window* window);
// Forgets the frame requests of a window about to be destroyed.
void forget_frames(SDL_Window* window);

// Follows the mouse buttons over a window made on the Wayland driver on a pointer of the
// layer's own, so that a press SDL drops (its button's release went to no window of ours)
// still reaches the event queue; see sdl_wayland_buttons.cpp. Does nothing on other drivers.
void follow_wayland_buttons(SDL_Window* window);
// Forgets a window about to be destroyed.
void forget_wayland_buttons(SDL_Window* window);
// Hands SDL the dropped presses among the compositor's events read so far; cheap enough for
// every frame.
void take_dropped_wayland_presses();

// The pointer cannot be moved on Wayland: a move request locks it where it is and from then
// on reports relative motion added to a point of the layer's own (see sdl_relative_look.cpp).
void relative_look_warp(int x, int y);
bool relative_look_active();
void relative_look_position(int* x, int* y);
// Turns one relative motion into the pointer's next position; false ends the look and drops
// the motion.
bool relative_look_motion(const SDL_MouseMotionEvent& motion, int* screen_x, int* screen_y);
// Ends a look whose last motion has gone unanswered for long enough; after a quiet while,
// has the pointer reported where it stands (relative_look_take_warp), to see whether the look
// goes on. Cheap enough for every event pump.
void relative_look_follow_up();
// The position a move request put the pointer at, once, for the next event pump to report.
bool relative_look_take_warp(int* screen_x, int* screen_y);

} // namespace orvex::platform::native
