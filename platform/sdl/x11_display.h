// The X display that DISPLAY names: whether it can be opened, and why not; its loss.
#pragma once

#include <string>

namespace orvex::platform::native {

enum class X11Opening {
  Opened,
  Unnamed,      // DISPLAY names no display
  NotListening, // no server at that address
  Refused,      // the server turned the program away (authorisation)
  Busy,         // every client slot taken, or the server between two sessions: try again
};

struct X11Probe {
  X11Opening opening;
  std::string why; // for all but Opened: one line saying which display and why, no parentheses
};

// Opens and closes one connection to the display. A missing or refusing display is told at
// once; a busy one is tried again for up to about 1.5 s. The answer for a missing or refusing
// display is kept for the rest of the run.
X11Probe probe_x11_display();

// From now on a broken connection to the X display ends the program at once with
// kExitDisplayLost, saying so on standard error; in a child process (a message box shown in a
// process of its own) it ends the child silently, and the program says it.
void end_on_x11_display_loss();

// NOTE: a compositing manager shows a window's alpha, and OpenGL's choice of visual can give a
// window an alpha channel (on a screen of depth 16, the only 8-bit visual is the compositing
// visual of depth 32). Has the windows made on X11 use a visual of the screen's own depth,
// which has none; asks the server once.
void prefer_opaque_gl_visual();

// Whether a late error about the GLX extension arrived (a broken OpenGL installation: the
// server refuses the contexts the driver asks for); asked after a window or context is made.
bool glx_failed();
// Where the handler finds GLX's requests: the extension's major opcode on this server.
void note_glx_opcode(int major_opcode);

} // namespace orvex::platform::native
