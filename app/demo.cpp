#include "app/demo.h"

#include "app/scene.h"
#include "framework/render/gl.h"
#include "framework/render/lights.h"
#include "framework/render/projection.h"
#include "framework/window/message_pump.h"
#include "framework/window/ogl_window.h"
#include <platform/win32/wgl.h>

namespace orvex::app {

void DEMOSTARTUP(bool FULLSCREENANSWER) {
  FULLSCREEN = FULLSCREENANSWER;
  OGLWINDOWSETTING(ARROW, "", GENERIC, "");
  CREATEOGLWINDOW("Reflection map", 800, 600, 32, FULLSCREEN);
  OPENGL_INIT(100.0, 0.0, 0.0, 0.0, 0.0);
  SETGLREFRACTIVE();
  SETGLLIGHT(GL_LIGHT0, 0.0f, 0.0f, 0.0f, 0.1f);
  OPENGL_CREATELIST();
}

void DEMODRAWFRAME() {
  glClear(GL_COLOR_BUFFER_BIT);
  SETGLMSG();
  OPENGL_DRAW();
}

void DEMOFRAME() {
  DEMODRAWFRAME();
  SwapBuffers(DCWINDOW);
}

} // namespace orvex::app
