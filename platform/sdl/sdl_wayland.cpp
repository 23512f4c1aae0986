// The Wayland compositor under SDL's Wayland driver: whether it has an input seat, whether its
// connection still holds, and whether it still shows a window.
#include "sdl/display_lost.h"
#include "sdl/wayland.h"

#include "native.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace orvex::platform::native {

namespace {

void note_global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(data) = true;
}
void note_global_removed(void*, wl_registry*, std::uint32_t) {}

// The compositor's socket the environment names, when it is there.
bool compositor_socket_present() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) name = "wayland-0";
  std::string path = name;
  if (name[0] != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    path = std::string(runtime) + "/" + name;
  }
  struct stat status = {};
  return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// One round trip on a connection of our own: the registry lists every global the compositor
// offers at once.
bool probe_without_seat() {
  // NOTE: a connection handed over as a descriptor (WAYLAND_SOCKET) can be taken only once, by
  // SDL; without a socket there is no compositor to ask, and the client library would only
  // complain on standard error.
  if (std::getenv("WAYLAND_SOCKET") || !compositor_socket_present()) return false;
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return false; // no compositor at all: SDL's start-up says so itself
  bool seat = false;
  wl_registry* registry = wl_display_get_registry(display);
  static const wl_registry_listener listener{note_global, note_global_removed};
  wl_registry_add_listener(registry, &listener, &seat);
  bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answered && !seat;
}

wl_display* watched_display = nullptr;

// The frame requests of one window, on an event queue of their own so that SDL's event pump
// neither sees nor dispatches them. One request is outstanding at a time.
struct FrameWatch {
  SDL_Window* window = nullptr;
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  wl_surface* surface = nullptr; // the window's surface, its events on `queue`
  wl_callback* pending = nullptr;
  bool presented = false; // the pending request went out with a frame
  Uint32 presented_at = 0;
};
std::vector<std::unique_ptr<FrameWatch>> frame_watches;

// Longer than a compositor that shows the window ever takes to answer, even a loaded one.
constexpr Uint32 kWithheldMs = 500;
constexpr Uint32 kLongestWaitMs = 2000;
constexpr int kRecheckMs = 100;

void frame_done(void* data, wl_callback* callback, std::uint32_t) {
  auto* watch = static_cast<FrameWatch*>(data);
  wl_callback_destroy(callback);
  watch->pending = nullptr;
}
const wl_callback_listener frame_listener{frame_done};

FrameWatch* frame_watch(SDL_Window* window) {
  for (auto& watch : frame_watches)
    if (watch->window == window) return watch.get();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND ||
      !info.info.wl.surface)
    return nullptr;
  auto watch = std::make_unique<FrameWatch>();
  watch->window = window;
  watch->display = info.info.wl.display;
  watch->queue = wl_display_create_queue(watch->display);
  watch->surface = static_cast<wl_surface*>(wl_proxy_create_wrapper(info.info.wl.surface));
  if (!watch->queue || !watch->surface) {
    if (watch->surface) wl_proxy_wrapper_destroy(watch->surface);
    if (watch->queue) wl_event_queue_destroy(watch->queue);
    return nullptr;
  }
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(watch->surface), watch->queue);
  frame_watches.push_back(std::move(watch));
  return frame_watches.back().get();
}

// Reads what the compositor has sent, without blocking, and handles the answers to frame
// requests among it; the rest stays queued for SDL.
void take_frame_answers(FrameWatch* watch) {
  while (wl_display_prepare_read_queue(watch->display, watch->queue) != 0)
    wl_display_dispatch_queue_pending(watch->display, watch->queue);
  wl_display_flush(watch->display);
  pollfd socket{wl_display_get_fd(watch->display), POLLIN, 0};
  if (poll(&socket, 1, 0) > 0 && (socket.revents & POLLIN))
    wl_display_read_events(watch->display);
  else
    wl_display_cancel_read(watch->display);
  wl_display_dispatch_queue_pending(watch->display, watch->queue);
}

} // namespace

bool wayland_compositor_without_seat() {
  static const bool without_seat = probe_without_seat();
  return without_seat;
}

bool on_wayland() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "wayland") == 0;
}

void watch_wayland_connection(SDL_Window* window) {
  if (watched_display || !on_wayland()) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_WAYLAND)
    watched_display = info.info.wl.display;
}

void end_if_compositor_lost() {
  // NOTE: SDL turns a broken compositor connection into a quit request, which the windowing
  // model would take for the user's; the connection's error tells the two apart. Nothing of
  // the program's own clean-up runs: its windows and contexts lived on the lost connection.
  if (!watched_display) return;
  // NOTE: a closed compositor socket must be seen before SDL pumps events on it: the
  // decoration library's event loop spins forever on a connection whose peer has gone.
  pollfd socket{wl_display_get_fd(watched_display), 0, 0};
  bool hung_up = poll(&socket, 1, 0) > 0 && (socket.revents & (POLLHUP | POLLERR)) != 0;
  if (!hung_up && wl_display_get_error(watched_display) == 0) return;
  end_with_display_lost();
}

void wait_while_frames_withheld(SDL_Window* window) {
  if (!on_wayland()) return;
  FrameWatch* watch = frame_watch(window);
  if (!watch) return;
  end_if_compositor_lost();
  take_frame_answers(watch);
  take_dropped_wayland_presses();
  Uint32 now = SDL_GetTicks();
  if (!watch->pending) {
    // The next swap's commit carries the request.
    watch->pending = wl_surface_frame(watch->surface);
    wl_callback_add_listener(watch->pending, &frame_listener, watch);
    watch->presented = false;
    return;
  }
  if (!watch->presented) {
    watch->presented = true;
    watch->presented_at = now;
    return;
  }
  if (now - watch->presented_at < kWithheldMs) return;
  const Uint32 start = now;
  while (watch->pending && SDL_GetTicks() - start < kLongestWaitMs) {
    end_if_compositor_lost();
    if (SDL_WaitEventTimeout(nullptr, kRecheckMs)) return;
    take_frame_answers(watch);
  }
}

void forget_frames(SDL_Window* window) {
  for (auto it = frame_watches.begin(); it != frame_watches.end(); ++it) {
    FrameWatch* watch = it->get();
    if (watch->window != window) continue;
    if (watch->pending) wl_callback_destroy(watch->pending);
    wl_proxy_wrapper_destroy(watch->surface);
    wl_event_queue_destroy(watch->queue);
    frame_watches.erase(it);
    return;
  }
}

} // namespace orvex::platform::native
