// Message boxes through the zenity program, where a Wayland compositor is the only display.
#include "sdl/zenity_message_box.h"

#include "sdl/box_process.h"
#include "sdl/display_lost.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orvex::platform::native {

namespace {

// zenity's exit codes: the OK button, and Cancel or the box closed (also its own failure to
// open the display, told apart by what it says); the shell's code for a program not found.
constexpr int kZenityOk = 0, kZenityCancel = 1, kZenityNotStarted = 127;

// Whether the compositor named by WAYLAND_DISPLAY accepts a connection now.
bool wayland_reachable() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) return false;
  std::string path = name;
  if (name[0] != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    path = std::string(runtime) + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

// Which of the flags a button is looked up by (default, escape).
using ButtonFlag = bool MessageBoxButton::*;

const MessageBoxButton* button_with(const std::vector<MessageBoxButton>& buttons, ButtonFlag key) {
  for (const MessageBoxButton& b : buttons)
    if (b.*key) return &b;
  return buttons.empty() ? nullptr : &buttons.front();
}

} // namespace

std::optional<int> show_zenity_box(const std::string& caption_utf8, const std::string& text_utf8,
                                   const std::vector<MessageBoxButton>& buttons,
                                   MessageBoxIcon icon, std::string* why) {
  if (!wayland_reachable()) {
    *why = "the Wayland display cannot be reached";
    return std::nullopt;
  }
  // The Return key's button is zenity's OK button, the Escape key's its Cancel button; a box
  // with one button shows it as OK, and closing it is that button's answer too.
  const MessageBoxButton* ok = button_with(buttons, &MessageBoxButton::return_key);
  const MessageBoxButton* cancel = button_with(buttons, &MessageBoxButton::escape_key);
  if (!ok || !cancel) {
    *why = "a box without buttons";
    return std::nullopt;
  }
  bool question = ok != cancel;
  const char* kind = question                          ? "--question"
                     : icon == MessageBoxIcon::Error   ? "--error"
                     : icon == MessageBoxIcon::Warning ? "--warning"
                                                       : "--info";
  std::vector<std::string> args = {"zenity",     kind,     "--no-wrap", "--no-markup", "--title",
                                   caption_utf8, "--text", text_utf8,   "--ok-label",  ok->label};
  if (question) {
    args.push_back("--cancel-label");
    args.push_back(cancel->label);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // zenity's output is not the program's; its standard error is read to tell a box that was
  // closed from one that never opened (zenity ends with the same code for both).
  int error_pipe[2];
  if (pipe2(error_pipe, O_CLOEXEC) != 0) {
    *why = std::string("no pipe for zenity: ") + std::strerror(errno);
    return std::nullopt;
  }
  pid_t child;
  int spawned = 0;
  {
    BoxProcessTiedToProgram tied;
    child = fork();
    if (child == 0) {
      int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
      if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
      dup2(error_pipe[1], STDERR_FILENO);
      execvp("zenity", argv.data());
      _exit(kZenityNotStarted);
    }
    if (child < 0) spawned = errno;
  }
  close(error_pipe[1]);
  std::string errors;
  if (spawned == 0) {
    char chunk[512];
    for (;;) {
      ssize_t n = read(error_pipe[0], chunk, sizeof chunk);
      if (n > 0 && errors.size() < 65536) errors.append(chunk, static_cast<std::size_t>(n));
      if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
  }
  close(error_pipe[0]);
  if (spawned != 0) {
    *why = std::string("zenity could not be started: ") + std::strerror(spawned);
    return std::nullopt;
  }
  int status = 0;
  pid_t waited;
  do waited = waitpid(child, &status, 0);
  while (waited < 0 && errno == EINTR);
  // A box that ended because the compositor went away is no answer. NOTE: zenity then ends as
  // if Cancel had been pressed, saying why; the compositor's socket may still take a connection
  // for a moment while it goes.
  if (errors.find("Error reading events from display") != std::string::npos ||
      errors.find("Lost connection to Wayland compositor") != std::string::npos ||
      !wayland_reachable())
    end_with_display_lost();
  if (waited != child || !WIFEXITED(status)) {
    *why = "zenity did not end normally";
    return std::nullopt;
  }
  if (errors.find("cannot open display") != std::string::npos) {
    *why = "zenity cannot open the display";
    return std::nullopt;
  }
  switch (WEXITSTATUS(status)) {
  case kZenityOk: return ok->id;
  // NOTE: zenity ends a question the same way for its Cancel button and for a box closed; a
  // box of one button has no Cancel button, so that code says it was closed.
  case kZenityCancel: return question ? cancel->id : kMessageBoxClosed;
  default:
    // 127: no zenity to run; anything else is zenity's own failure, never an answer.
    *why = "zenity failed with exit code " + std::to_string(WEXITSTATUS(status));
    return std::nullopt;
  }
}

} // namespace orvex::platform::native
