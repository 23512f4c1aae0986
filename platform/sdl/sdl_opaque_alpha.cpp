// Presented pixels are opaque where the compositor blends a window with its alpha (Wayland):
// the frame's alpha is the scene's own business, the screen shows colour only, as on X11.
#include "sdl/wayland.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace orvex::platform::native {

namespace {
constexpr const char* kPresentsAlpha = "orvex.presents-alpha";
}

void note_presented_alpha(SDL_Window* window) {
  if (on_wayland()) SDL_SetWindowData(window, kPresentsAlpha, window);
}

bool presents_alpha(SDL_Window* window) {
  return SDL_GetWindowData(window, kPresentsAlpha) != nullptr;
}

void make_presented_alpha_opaque() {
  // Only the alpha of the back buffer changes; every state the clear touches is put back.
  GLboolean mask[4];
  GLfloat clear[4];
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

} // namespace orvex::platform::native
