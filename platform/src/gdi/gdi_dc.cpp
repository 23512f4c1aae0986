// Device contexts: the handle table, memory DCs, and window and screen DCs.
#include "gdi/gdi_dc.h"

#include "handles.h"
#include "module_state.h"
#include "windowing/window_hooks.h"
#include "windowing/window_lookup.h"

#include <memory>
#include <platform/win32/gdi.h>
#include <platform/win32/kernel.h>
#include <vector>

namespace orvex::platform {

namespace {

using DcTable = HandleTable<DeviceContext, HDC>;

DcTable& dcs() {
  return module_state<DcTable>();
}

HDC add_dc(DcKind kind, HWND wnd, bool painting) {
  auto dc = std::make_unique<DeviceContext>();
  dc->kind = kind;
  dc->window = wnd;
  dc->painting = painting;
  HDC handle = dcs().add(std::move(dc));
  if (!handle) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return handle;
}

} // namespace

DeviceContext* lookup_dc(HDC dc) {
  return dcs().get(dc);
}

HDC create_window_dc(HWND wnd, bool painting) {
  return add_dc(wnd ? DcKind::Window : DcKind::Screen, wnd, painting);
}

void remove_dc(HDC dc) {
  dcs().remove(dc);
}

std::size_t live_dcs() {
  return dcs().size();
}

void release_window_dcs(HWND wnd) {
  std::vector<HDC> doomed;
  dcs().for_each([&](HDC handle, const DeviceContext& dc) {
    if (dc.kind == DcKind::Window && dc.window == wnd) doomed.push_back(handle);
  });
  for (HDC handle : doomed) dcs().remove(handle);
}

namespace {
[[maybe_unused]] const bool registered =
    on_window_teardown(WindowTeardown::DeviceContexts, &release_window_dcs);
} // namespace

} // namespace orvex::platform

using namespace orvex::platform;

// A new memory DC holding the stock 1 x 1 bitmap; dc may be 0 (the screen) or any live DC.
HDC CreateCompatibleDC(HDC dc) {
  if (dc && !lookup_dc(dc)) return SetLastError(ERROR_INVALID_HANDLE), nullptr;
  return add_dc(DcKind::Memory, 0, false);
}

// A DC for drawing on the window's client area, or the screen for window 0; 0 on failure.
HDC GetDC(HWND wnd) {
  if (wnd && !window_exists(wnd)) return SetLastError(ERROR_INVALID_WINDOW_HANDLE), nullptr;
  return create_window_dc(wnd, false);
}

// Gives back a DC from GetDC (or BeginPaint) of that window; 1 when released, else 0.
int ReleaseDC(HWND wnd, HDC dc) {
  DeviceContext* context = lookup_dc(dc);
  if (!context || context->kind == DcKind::Memory || context->window != wnd) return 0;
  dcs().remove(dc);
  return 1;
}
