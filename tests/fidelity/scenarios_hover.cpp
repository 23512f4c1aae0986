// The framework's shaped hover button, its own window procedure on each side: a click beside
// the shape that goes to the parent, then hover, press, a drag off the button and back with
// the button held, and the click's command to the parent.
#include "scenarios.h"

#include "framework/window/hover_button.h"

#include <string>

namespace fidelity {

namespace {

// The button's state and who has the capture, after a step; the label tells the step apart
// where it matters.
void state(HWND button, const std::string& label = "") {
  const std::string note = label.empty() ? "" : "/*" + label + "*/";
  call("GetPropA", "button,HOVERMODEBYTE" + note, [&] {
    return dec(static_cast<long long>(
        reinterpret_cast<std::uintptr_t>(GetPropA(button, orvex::HOVERMODE))));
  });
  call("GetCapture", note, [] { return hname(GetCapture()); });
}

} // namespace

void hover_button() {
  begin_scenario();
  set_handler(
      with_standard_rows([](HWND wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (hname(wnd) == "button") {
          result = orvex::HOVERBUTTONHANDLER(wnd, message, wParam, lParam);
          return true;
        }
        // Where the parent's moves go is recorded; their default handling is not the point.
        if (message == WM_MOUSEMOVE) return result = 0, true;
        return false;
      }));
  HWND main = create_window("main", "Fidelity hover", kPopupStyle, 100, 100, 320, 240);
  // The button takes its size and shape from fixtures/HOVN.BMP (a disc of radius 15 in 40 x 40).
  orvex::BMPTYPE = "fixtures/HOV";
  HWND button = create_window("button", "", kChildStyle, 20, 20, 0, 0, main, 7);
  orvex::BMPTYPE.clear();
  call("GetWindowRect", "button", [&] {
    RECT r{};
    BOOL ok = GetWindowRect(button, &r);
    return dec(ok) + " " + rect(r);
  });
  update_window(main);
  pump();
  state(button);

  // The button's corner is the key colour, outside its shape: the parent gets the click.
  drive({"move 122 122", "down 1", "up 1"});
  pump();
  state(button);
  drive({"move 140 140"}); // onto the disc: hover
  pump();
  state(button);
  drive({"down 1"}); // press
  pump();
  state(button);
  drive({"move 200 200"}); // off the button with the button held
  pump();
  state(button);
  drive({"move 141 141"}); // back onto it, still held
  pump();
  state(button);
  drive({"up 1"}); // release: the click, a command to the parent
  pump();
  state(button, "after the click");

  destroy_window(main);
  pump();
}

} // namespace fidelity
