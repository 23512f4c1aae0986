#include "gl/support/fresh_framework.h"

#include "framework/geometry/vector_math.h"
#include "framework/geometry/vertex_capture.h"
#include "framework/render/lights.h"
#include "framework/render/projection.h"
#include "framework/texture/bmp_texture.h"
#include "framework/window/camera.h"
#include "framework/window/fps_title.h"
#include "framework/window/hover_button.h"
#include "framework/window/input_state.h"
#include "framework/window/message_pump.h"
#include "framework/window/status_bar.h"
#include "framework/window/window_state.h"

#include <functional>
#include <vector>

namespace orvex::test {

namespace {

// One restoring call per variable, holding the value the variable had when it was made.
class StartValues {
public:
  template <class T> StartValues& keep(T& variable) {
    restore_.push_back([&variable, start = variable] { variable = start; });
    return *this;
  }
  void restore() const {
    for (const auto& r : restore_) r();
  }

private:
  std::vector<std::function<void()>> restore_;
};

// Taken on the first call, before any test has run.
const StartValues& start_values() {
  static const StartValues kept = StartValues()
                                      // geometry
                                      .keep(FNORMAL)
                                      .keep(GLVERT3FENABLEEDIT)
                                      .keep(GLVERT3FREMOVE)
                                      // render
                                      .keep(AMBIENTLIGHT)
                                      .keep(DIFFUSELIGHT)
                                      .keep(SPECULARLIGHT)
                                      .keep(LIGHTPOSITION)
                                      .keep(OFFX)
                                      .keep(OFFY)
                                      // texture
                                      .keep(TEXTUREID2)
                                      .keep(GL_MIN_FILTER)
                                      .keep(GL_MAG_FILTER)
                                      // window: camera
                                      .keep(XROT)
                                      .keep(YROT)
                                      .keep(XROT2)
                                      .keep(YROT2)
                                      .keep(DEPTH)
                                      .keep(DEPTH2)
                                      .keep(XCOORD)
                                      .keep(YCOORD)
                                      .keep(ZCOORD)
                                      .keep(MPOS)
                                      .keep(MSPEED)
                                      .keep(MOUSEFREE)
                                      .keep(MY)
                                      // window: frame-rate title
                                      .keep(FPSCOUNT)
                                      .keep(FORCEFPS)
                                      .keep(ADDFORCEFPS)
                                      .keep(VIEWFPS)
                                      // window: hover buttons, input, pump
                                      .keep(BMPTYPE)
                                      .keep(SETKEY)
                                      .keep(LEFTMOUSEDOWN)
                                      .keep(RIGHTMOUSEDOWN)
                                      .keep(LEFTMOUSEDOWN2)
                                      .keep(RIGHTMOUSEDOWN2)
                                      .keep(SETMX)
                                      .keep(SETMY)
                                      .keep(SETOMX)
                                      .keep(SETOMY)
                                      .keep(MSG_)
                                      // window: status bar
                                      .keep(SHOWSTATUSBAR)
                                      .keep(HSTATUS)
                                      .keep(AWND)
                                      .keep(FILENAME)
                                      .keep(STATUSITEM)
                                      .keep(EDGES)
                                      .keep(MAXSTATUSITEM)
                                      // window: the main window and its settings
                                      .keep(HWINDOW)
                                      .keep(DCWINDOW)
                                      .keep(RCWINDOW)
                                      .keep(WIDTH)
                                      .keep(HEIGHT)
                                      .keep(BITS)
                                      .keep(FULLSCREEN)
                                      .keep(ACTIVE)
                                      .keep(SETTITLENAME)
                                      .keep(SETTYPECURSOR)
                                      .keep(SETTYPEICON)
                                      .keep(CURSORFILE)
                                      .keep(ICONFILE)
                                      .keep(PIXEL_FORMAT_FLAGS)
                                      .keep(WINDOWCLASSEX)
                                      .keep(SHOWMENUBAR)
                                      .keep(CREATEMENUBAR)
                                      .keep(CREATEMOUSEMENU)
                                      .keep(GETINPUTCOMMAND)
                                      .keep(START)
                                      .keep(FOGONOFF)
                                      .keep(OBJNULL);
  return kept;
}

} // namespace

void RESTOREFRAMEWORKSTART() {
  start_values().restore();
}

} // namespace orvex::test
