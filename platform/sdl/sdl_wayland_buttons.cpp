// The mouse buttons as the Wayland compositor reports them, followed on a pointer of the
// layer's own, and the presses SDL drops because it still counts their button as held.
#include "sdl/wayland.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace orvex::platform::native {

namespace {

// NOTE: a compositor that takes the pointer from a window while a button is held (a window
// operation of its own begun from the keyboard, such as a keyboard move) sends the window a
// leave and sends the release to no client: SDL then still counts the button as held, and it
// drops the next real press of that button as no change. The layer binds a pointer of its own
// on SDL's connection, on an event queue SDL neither sees nor dispatches; it receives the same
// events as SDL's pointer, knows which buttons were held when the pointer left, and hands SDL
// the press it drops.

constexpr std::uint32_t kLinuxLeft = 0x110, kLinuxRight = 0x111, kLinuxMiddle = 0x112;

Uint8 sdl_button_of(std::uint32_t linux_button) {
  return linux_button == kLinuxLeft     ? SDL_BUTTON_LEFT
         : linux_button == kLinuxMiddle ? SDL_BUTTON_MIDDLE
         : linux_button == kLinuxRight  ? SDL_BUTTON_RIGHT
                                        : 0;
}

struct FollowedWindow {
  wl_surface* surface;
  Uint32 window_id;
};

struct ButtonFollower {
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  wl_display* display_wrapper = nullptr; // the display, its new objects on `queue`
  wl_registry* registry = nullptr;
  wl_seat* seat = nullptr;
  wl_pointer* pointer = nullptr;
  std::vector<FollowedWindow> windows;
  Uint32 focus = 0; // the window the pointer is over; 0 for none
  int x = 0, y = 0; // its position there
  Uint32 held = 0;  // SDL button masks held while the pointer was over a window
  Uint32 lost = 0;  // held when the pointer left: their releases reach no window of ours
  bool dispatching = false;
  SDL_threadID thread = 0; // the one that pumps SDL's events and dispatches the queue
};
ButtonFollower follower;

void pointer_enter(void*, wl_pointer*, std::uint32_t, wl_surface* surface, wl_fixed_t x,
                   wl_fixed_t y) {
  follower.focus = 0;
  for (const FollowedWindow& w : follower.windows)
    if (w.surface == surface) follower.focus = w.window_id;
  follower.x = wl_fixed_to_int(x);
  follower.y = wl_fixed_to_int(y);
}

void pointer_leave(void*, wl_pointer*, std::uint32_t, wl_surface*) {
  follower.lost |= follower.held;
  follower.held = 0;
  follower.focus = 0;
}

void pointer_motion(void*, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  follower.x = wl_fixed_to_int(x);
  follower.y = wl_fixed_to_int(y);
}

void pointer_button(void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button,
                    std::uint32_t state) {
  Uint8 sdl_button = sdl_button_of(button);
  if (!sdl_button || !follower.focus) return;
  Uint32 mask = SDL_BUTTON(sdl_button);
  if (state != WL_POINTER_BUTTON_STATE_PRESSED) {
    follower.held &= ~mask;
    follower.lost &= ~mask;
    return;
  }
  follower.held |= mask;
  if (!(follower.lost & mask)) return;
  follower.lost &= ~mask;
  // SDL, which never saw the release either, takes this press for no change and drops it.
  // NOTE: handed over while SDL queues the next event, it goes before that one, even when
  // that is the release of this very press.
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = follower.focus;
  press.button.which = 0;
  press.button.button = sdl_button;
  press.button.state = SDL_PRESSED;
  press.button.clicks = 1;
  press.button.x = follower.x;
  press.button.y = follower.y;
  SDL_PushEvent(&press);
}

void pointer_axis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}

// The events of a pointer of version 1; the later ones never come.
wl_pointer_listener make_pointer_listener() {
  wl_pointer_listener listener;
  std::memset(&listener, 0, sizeof listener);
  listener.enter = pointer_enter;
  listener.leave = pointer_leave;
  listener.motion = pointer_motion;
  listener.button = pointer_button;
  listener.axis = pointer_axis;
  return listener;
}
const wl_pointer_listener pointer_listener = make_pointer_listener();

void seat_capabilities(void*, wl_seat* seat, std::uint32_t capabilities) {
  bool has_pointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (has_pointer && !follower.pointer) {
    follower.pointer = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(follower.pointer, &pointer_listener, nullptr);
  } else if (!has_pointer && follower.pointer) {
    wl_pointer_destroy(follower.pointer);
    follower.pointer = nullptr;
    follower.focus = 0;
    follower.held = follower.lost = 0;
  }
}

void seat_name(void*, wl_seat*, const char*) {}

const wl_seat_listener seat_listener{seat_capabilities, seat_name};

void registry_global(void*, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t) {
  // The first seat, as SDL's; version 1 carries every pointer event followed here.
  if (follower.seat || std::strcmp(interface, wl_seat_interface.name) != 0) return;
  follower.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  wl_seat_add_listener(follower.seat, &seat_listener, nullptr);
}

void registry_global_remove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registry_listener{registry_global, registry_global_remove};

bool start_following(wl_display* display) {
  follower.display = display;
  follower.thread = SDL_ThreadID();
  follower.queue = wl_display_create_queue(display);
  follower.display_wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  if (!follower.queue || !follower.display_wrapper) return false;
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(follower.display_wrapper), follower.queue);
  follower.registry = wl_display_get_registry(follower.display_wrapper);
  wl_registry_add_listener(follower.registry, &registry_listener, nullptr);
  // The globals, then the seat's capabilities.
  for (int i = 0; i < 2; ++i)
    if (wl_display_roundtrip_queue(display, follower.queue) < 0) return false;
  return true;
}

int SDLCALL take_presses_on_event(void*, SDL_Event*) {
  take_dropped_wayland_presses();
  return 0;
}

} // namespace

void follow_wayland_buttons(SDL_Window* window) {
  if (!on_wayland()) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND ||
      !info.info.wl.surface)
    return;
  if (!follower.display) {
    if (!start_following(info.info.wl.display)) return;
    // Each event SDL queues is a moment after it has read the compositor's: the presses it
    // dropped among them are handed over then, close to where they belong.
    SDL_AddEventWatch(take_presses_on_event, nullptr);
  }
  if (info.info.wl.display != follower.display) return;
  follower.windows.push_back({info.info.wl.surface, SDL_GetWindowID(window)});
}

void forget_wayland_buttons(SDL_Window* window) {
  Uint32 id = SDL_GetWindowID(window);
  for (auto it = follower.windows.begin(); it != follower.windows.end(); ++it) {
    if (it->window_id != id) continue;
    follower.windows.erase(it);
    break;
  }
  if (follower.focus == id) follower.focus = 0;
}

void take_dropped_wayland_presses() {
  // NOTE: SDL queues an event from any thread that pushes one; the queue is dispatched only
  // on the thread that made the windows, as SDL's own.
  if (!follower.queue || follower.dispatching || SDL_ThreadID() != follower.thread) return;
  follower.dispatching = true;
  wl_display_dispatch_queue_pending(follower.display, follower.queue);
  follower.dispatching = false;
}

} // namespace orvex::platform::native
