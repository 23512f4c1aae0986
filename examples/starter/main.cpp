// The smallest complete program on Orvex: a window, a perspective, one light, a textured box and
// a sphere turning, and the mouse-look camera (drag with the left button to turn the view, with
// the right one to move nearer or farther). Escape or closing the window ends it.
#include "framework/geometry/primitives.h"
#include "framework/render/gl.h"
#include "framework/render/lights.h"
#include "framework/render/projection.h"
#include "framework/texture/bmp_texture.h"
#include "framework/window/camera.h"
#include "framework/window/message_pump.h"
#include "framework/window/ogl_window.h"

#include <platform/win32.h>

using namespace orvex;

constexpr std::int32_t TILES = 0; // the texture's number in the framework's table

int main() {
  OGLWINDOWSETTING(ARROW, "", GENERIC, "");
  CREATEOGLWINDOW("Orvex starter", 800, 600, 32, false);
  OPENGL_INIT(100.0, 1.0, 0.10, 0.12, 0.17); // far plane, then the clear colour: A, R, G, B
  SETGLREFRACTIVE();
  SETGLLIGHT(GL_LIGHT0, 0.0f, 6.0f, 9.0f, 1.0f);

  SETQUALITYTEXTURE2(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
  TEXTURELOADID("starter_tiles.bmp", TILES); // written next to the program by its build
  XROT = 20.0f;                              // the camera starts looking a little down

  do {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SETGLMSG(); // one window message per frame: keys, mouse, close
    const float ANGLE = static_cast<float>(GetTickCount() % 12000) * 0.03f; // a turn in 12 s

    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -16.0f);
    SETGLMOUSEMOVE(0, 2); // the camera's turn and distance, at speed 2
    TEXTURESELECTID(TILES);

    glPushMatrix();
    glRotatef(ANGLE, 0.0f, 1.0f, 0.0f);
    CUBO(0, 0, 0, -2.5f, -2.5f, -2.5f, 2.5f, 2.5f, 2.5f, 1.0f);
    glPopMatrix();

    glPushMatrix();
    glRotatef(-1.5f * ANGLE, 0.0f, 1.0f, 0.0f);
    glTranslatef(6.0f, 0.0f, 0.0f);
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    SFERA(0, 0, 0, 1.5f, 28, 28, 0.5f);
    glPopMatrix();

    SwapBuffers(DCWINDOW);
  } while (ACTIVE);

  DELETEOGLWINDOW();
  return 0;
}
