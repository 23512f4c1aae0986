// The Wayland compositor under SDL's Wayland driver: whether it has an input seat, and whether
// its connection still holds.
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
#include <string>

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
  std::fflush(stdout);
  static const char kText[] = "The connection to the display was lost; the program ends.\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
  _exit(kExitDisplayLost);
}

} // namespace orvex::platform::native
