// The demo's run as app/main.cpp makes it: the set-up that follows the start-up question and
// one pass of the frame loop. The benchmark, the soak test and the frame capture call these
// too, so that they run the shipped program rather than a copy of it.
#pragma once

namespace orvex::app {

// Everything after the start-up question: window settings, the 800 x 600 window (the screen
// in full screen), projection, culling, the light and the one-time resources.
void DEMOSTARTUP(bool FULLSCREENANSWER);

// One pass of the loop body without the swap: the colour clear, one window message and the
// whole frame, left in the back buffer.
void DEMODRAWFRAME();

// One pass of the loop body: the frame drawn, then presented.
void DEMOFRAME();

} // namespace orvex::app
