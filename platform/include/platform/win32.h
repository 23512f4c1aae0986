// The Win32-shaped surface of the platform layer: types, constants and functions under their
// Win32 names and with Win32's values. A program includes this header and nothing else of the
// layer, so the same sources also build against the genuine API (under _WIN32 each part
// includes the system's own headers).
//
// It gathers the parts below, one for each part of the layer; the layer, the framework and the
// tests include only the parts they use, so that a new message or constant rebuilds only what
// uses its part.
#pragma once

#include "platform/win32/base.h"      // basic types, handles, POINT and RECT
#include "platform/win32/controls.h"  // the status window
#include "platform/win32/gdi.h"       // device contexts, bitmaps, palettes, regions, colours
#include "platform/win32/kernel.h"    // module, clock, last error, global memory
#include "platform/win32/messages.h"  // window messages, their queue, timers
#include "platform/win32/wgl.h"       // pixel formats, GL contexts, SwapBuffers
#include "platform/win32/windowing.h" // windows, classes, painting, input, cursors, boxes
