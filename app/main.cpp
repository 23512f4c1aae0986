// Reflection map: asks whether to run full screen, opens the window and draws the scene frame
// after frame, as fast as the machine allows, until Escape or closing the window ends it.
#include "app/demo.h"
#include "framework/window/ogl_window.h"
#include <platform/win32/windowing.h>

using namespace orvex;

int main() {
  app::DEMOSTARTUP(
      MessageBoxA(0, "Settare lo schermo intero?  ", "Video!", MB_YESNO | MB_ICONQUESTION) != IDNO);
  do {
    app::DEMOFRAME();
  } while (ACTIVE);
  DELETEOGLWINDOW();
  return 0;
}
