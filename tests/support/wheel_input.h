// The wheel as a native side reports it, pushed for a window of the layer: motion in notches
// (fractions for fine wheels and touchpads), away from the user and to the right, with the
// pointer where the suite's last pointer event left it. Each suite implements it with its own
// native input: real SDL events in gl (gl/support/sdl_input.cpp), the null side's events in
// null (null/support/native_input.cpp).
#pragma once

#include <platform/win32/base.h>

namespace orvex::test {

void PUSHWHEEL(HWND wnd, float away, float right = 0.0f);

} // namespace orvex::test
