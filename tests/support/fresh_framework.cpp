#include "support/fresh_framework.h"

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
  template <class T> void keep(T& variable) {
    restore_.push_back([&variable, start = variable] { variable = start; });
  }
  void restore() const {
    for (const auto& r : restore_) r();
  }

private:
  std::vector<std::function<void()>> restore_;
};

// One statement per variable: a single long expression costs the compiler far more.
StartValues taken_start_values() {
  StartValues values;
  // geometry
  values.keep(FNORMAL);
  values.keep(GLVERT3FENABLEEDIT);
  values.keep(GLVERT3FREMOVE);
  // render
  values.keep(AMBIENTLIGHT);
  values.keep(DIFFUSELIGHT);
  values.keep(SPECULARLIGHT);
  values.keep(LIGHTPOSITION);
  values.keep(OFFX);
  values.keep(OFFY);
  // texture
  values.keep(TEXTUREID2);
  values.keep(GL_MIN_FILTER);
  values.keep(GL_MAG_FILTER);
  // window: camera
  values.keep(XROT);
  values.keep(YROT);
  values.keep(XROT2);
  values.keep(YROT2);
  values.keep(DEPTH);
  values.keep(DEPTH2);
  values.keep(XCOORD);
  values.keep(YCOORD);
  values.keep(ZCOORD);
  values.keep(MPOS);
  values.keep(MSPEED);
  values.keep(MOUSEFREE);
  values.keep(MY);
  // window: frame-rate title
  values.keep(FPSCOUNT);
  values.keep(FORCEFPS);
  values.keep(ADDFORCEFPS);
  values.keep(VIEWFPS);
  // window: hover buttons, input, pump
  values.keep(BMPTYPE);
  values.keep(SETKEY);
  values.keep(LEFTMOUSEDOWN);
  values.keep(RIGHTMOUSEDOWN);
  values.keep(LEFTMOUSEDOWN2);
  values.keep(RIGHTMOUSEDOWN2);
  values.keep(SETMX);
  values.keep(SETMY);
  values.keep(SETOMX);
  values.keep(SETOMY);
  values.keep(MSG_);
  // window: status bar
  values.keep(SHOWSTATUSBAR);
  values.keep(HSTATUS);
  values.keep(AWND);
  values.keep(FILENAME);
  values.keep(STATUSITEM);
  values.keep(EDGES);
  values.keep(MAXSTATUSITEM);
  // window: the main window and its settings
  values.keep(HWINDOW);
  values.keep(DCWINDOW);
  values.keep(RCWINDOW);
  values.keep(WIDTH);
  values.keep(HEIGHT);
  values.keep(BITS);
  values.keep(FULLSCREEN);
  values.keep(ACTIVE);
  values.keep(SETTITLENAME);
  values.keep(SETTYPECURSOR);
  values.keep(SETTYPEICON);
  values.keep(CURSORFILE);
  values.keep(ICONFILE);
  values.keep(PIXEL_FORMAT_FLAGS);
  values.keep(WINDOWCLASSEX);
  values.keep(SHOWMENUBAR);
  values.keep(CREATEMENUBAR);
  values.keep(CREATEMOUSEMENU);
  values.keep(GETINPUTCOMMAND);
  values.keep(START);
  values.keep(FOGONOFF);
  values.keep(OBJNULL);
  return values;
}

// Taken on the first call, before any test has run.
const StartValues& start_values() {
  static const StartValues kept = taken_start_values();
  return kept;
}

} // namespace

void RESTOREFRAMEWORKSTART() {
  start_values().restore();
}

} // namespace orvex::test
