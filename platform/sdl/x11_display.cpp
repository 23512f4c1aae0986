// Opening the X display with a reason for each failure; the program's end when it is lost or when
// another client destroys its window; late GLX errors.
#include "sdl/x11_display.h"

#include "native.h"
#include "sdl/display_lost.h"
#include "sdl/outside_destroy.h"

#include <GL/glx.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace orvex::platform::native {

namespace {

// Where an X display listens: a local socket (in the abstract namespace and as a file) for
// ":N", TCP port 6000 + N for "host:N".
struct DisplayAddress {
  std::string host; // empty for the local sockets
  int number = -1;
};

std::optional<DisplayAddress> parse_display(const std::string& name) {
  std::size_t colon = name.rfind(':');
  if (colon == std::string::npos || colon + 1 >= name.size()) return std::nullopt;
  DisplayAddress address;
  address.host = name.substr(0, colon);
  if (std::size_t slash = address.host.find('/'); slash != std::string::npos)
    address.host = address.host.substr(slash + 1); // "unix/:0", "tcp/host:0"
  if (address.host == "unix") address.host.clear();
  std::string number = name.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  char* end = nullptr;
  long value = std::strtol(number.c_str(), &end, 10);
  if (number.empty() || *end || value < 0 || value > 65535 - 6000) return std::nullopt;
  address.number = static_cast<int>(value);
  return address;
}

bool connect_local(int number, int* error) {
  std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  for (bool abstract : {true, false}) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.c_str(), path.size());
    socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) break;
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    *error = errno;
    close(fd);
    if (connected) return true;
  }
  return false;
}

bool connect_tcp(const std::string& host, int number, int* error) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::string port = std::to_string(6000 + number);
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) {
    *error = EHOSTUNREACH;
    return false;
  }
  bool connected = false;
  for (addrinfo* a = found; a && !connected; a = a->ai_next) {
    int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    connected = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    *error = errno;
    close(fd);
  }
  freeaddrinfo(found);
  return connected;
}

// XOpenDisplay, with what the library and the server say about a refusal (written to standard
// error, once per attempt) caught instead of shown.
std::string open_and_close_quietly(bool* opened) {
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  int words[2];
  bool caught = saved >= 0 && pipe2(words, O_CLOEXEC | O_NONBLOCK) == 0;
  if (caught) dup2(words[1], STDERR_FILENO);
  Display* display = XOpenDisplay(nullptr);
  std::string said;
  if (caught) {
    dup2(saved, STDERR_FILENO);
    close(words[1]);
    char chunk[256];
    ssize_t n;
    while ((n = read(words[0], chunk, sizeof chunk)) > 0) said.append(chunk, n);
    close(words[0]);
  }
  if (saved >= 0) close(saved);
  *opened = display != nullptr;
  if (display) XCloseDisplay(display);
  // The server's reason is its first line ("Authorization required, ...").
  said = said.substr(0, said.find('\n'));
  return said;
}

X11Probe probe_once(const std::string& name) {
  std::optional<DisplayAddress> address = parse_display(name);
  if (!address) return {X11Opening::NotListening, "the display " + name + " is no display name"};
  int error = 0;
  bool listening = address->host.empty() ? connect_local(address->number, &error)
                                         : connect_tcp(address->host, address->number, &error);
  if (!listening)
    return {X11Opening::NotListening,
            "the display " + name +
                " cannot be opened: nothing is listening there: " + std::strerror(error)};
  bool opened = false;
  std::string said = open_and_close_quietly(&opened);
  if (opened) return {X11Opening::Opened, {}};
  // NOTE: a server whose client slots are all taken says so; one that is resetting itself
  // after its last client left closes new connections without a word.
  if (said.empty() || said.find("Maximum number of clients") != std::string::npos)
    return {X11Opening::Busy, "the display " + name + " accepts no client now" +
                                  (said.empty() ? std::string() : ": " + said)};
  return {X11Opening::Refused, "the display " + name + " refuses the program: " + said};
}

std::optional<X11Probe> kept_failure;
pid_t display_owner = 0;
XErrorHandler default_error_handler = nullptr;
int glx_major_opcode = -1;
volatile bool glx_error_seen = false;

// NOTE: Xlib calls this once it finds the connection broken, from inside whatever call found it
// (event pumping, a buffer swap), and ends the process if it returns. Nothing of the program's
// own clean-up may run from here: every window and context it would release lives on the
// display that is gone, so the process ends at once.
int on_display_lost(Display*) {
  if (getpid() != display_owner) _exit(kExitDisplayLost);
  end_with_display_lost();
}

// NOTE: another client may destroy the program's window (xdotool windowclose, a session
// tool); every later request on it fails, and Xlib's default handler ends the process with
// its own message. Nor can the program go on drawing: the GL driver asks the server for the
// window's size, and when that request fails it renders into a buffer of a size it never got
// (its rasteriser threads then write outside it). So an error about a live window of the
// program ends the program at once, as closing the window would end it, with exit code 0;
// an error about a window the program destroyed itself is late news and is ignored. An error
// of a GLX request is a broken OpenGL installation (the server refuses what the driver asks
// for): it is noted, and the window or context being made fails. Every other error keeps its
// default handling.
int on_x_error(Display* display, XErrorEvent* error) {
  if (window_with_x_id(error->resourceid)) {
    std::fflush(stdout);
    static const char kText[] = "The window was destroyed by another program; the program ends.\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
    _exit(0);
  }
  if (is_program_x_window(error->resourceid)) return 0;
  if (glx_major_opcode >= 0 && error->request_code == glx_major_opcode) {
    glx_error_seen = true;
    return 0;
  }
  return default_error_handler ? default_error_handler(display, error) : 0;
}

} // namespace

X11Probe probe_x11_display() {
  if (kept_failure) return *kept_failure;
  const char* named = std::getenv("DISPLAY");
  if (!named || !*named) return {X11Opening::Unnamed, "no display"};
  constexpr int kAttempts = 6;
  X11Probe probe;
  for (int attempt = 1;; ++attempt) {
    probe = probe_once(named);
    if (probe.opening != X11Opening::Busy || attempt == kAttempts) break;
    SDL_Delay(50u << (attempt - 1));
  }
  if (probe.opening == X11Opening::NotListening || probe.opening == X11Opening::Refused)
    kept_failure = probe;
  return probe;
}

void end_on_x11_display_loss() {
  display_owner = getpid();
  XSetIOErrorHandler(on_display_lost);
  XErrorHandler previous = XSetErrorHandler(on_x_error);
  if (previous != on_x_error) default_error_handler = previous;
}

void end_on_display_loss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  end_on_x11_display_loss();
  // Extension opcodes are the server's, the same on every connection.
  if (Display* display = XOpenDisplay(nullptr)) {
    int major = 0, first_event = 0, first_error = 0;
    if (XQueryExtension(display, "GLX", &major, &first_event, &first_error)) note_glx_opcode(major);
    XCloseDisplay(display);
  }
}

void prefer_opaque_gl_visual() {
  static bool chosen = false;
  if (chosen || std::getenv("SDL_VIDEO_X11_WINDOW_VISUALID")) return;
  chosen = true;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  XVisualInfo wanted{};
  wanted.screen = DefaultScreen(display);
  wanted.depth = DefaultDepth(display, wanted.screen);
  int count = 0;
  XVisualInfo* visuals =
      XGetVisualInfo(display, VisualScreenMask | VisualDepthMask, &wanted, &count);
  // The best of the screen's own depth that OpenGL draws to: RGB double-buffered, then 8 bits a
  // colour, a 24-bit depth buffer and a stencil buffer as the layer's pixel format has them.
  int best_score = -1;
  VisualID best = 0;
  for (int i = 0; i < count; ++i) {
    XVisualInfo* v = &visuals[i];
    if (v->c_class != TrueColor && v->c_class != DirectColor) continue;
    auto get = [&](int attribute) {
      int value = 0;
      return glXGetConfig(display, v, attribute, &value) == 0 ? value : 0;
    };
    if (!get(GLX_USE_GL) || !get(GLX_RGBA) || !get(GLX_DOUBLEBUFFER) || get(GLX_LEVEL) != 0)
      continue;
    int score =
        (get(GLX_RED_SIZE) >= 8 && get(GLX_GREEN_SIZE) >= 8 && get(GLX_BLUE_SIZE) >= 8) * 4 +
        (get(GLX_DEPTH_SIZE) >= 24) * 2 + (get(GLX_STENCIL_SIZE) >= 8);
    if (score > best_score) {
      best_score = score;
      best = v->visualid;
    }
  }
  if (visuals) XFree(visuals);
  XCloseDisplay(display);
  if (!best) return;
  char id[32];
  std::snprintf(id, sizeof id, "0x%lx", best);
  SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, id);
}

bool glx_failed() {
  return glx_error_seen;
}

void note_glx_opcode(int major_opcode) {
  glx_major_opcode = major_opcode;
}

} // namespace orvex::platform::native
