// Brushes and stock objects, and DeleteObject and GetObjectA, which hand each handle to the
// file of its kind.
#include "gdi/gdi_object.h"

#include "gdi/gdi_bitmap.h"
#include "gdi/gdi_dc.h"
#include "gdi/gdi_palette.h"
#include "gdi/gdi_region.h"
#include "gdi/system_color.h"
#include "handles.h"
#include "module_state.h"

#include <array>
#include <memory>
#include <platform/win32/gdi.h>
#include <platform/win32/kernel.h>

namespace orvex::platform {

namespace {

struct Brush {
  COLORREF color = 0;
  bool hollow = false;
  bool system = false; // stock and system-colour brushes are never deleted
};

using BrushTable = HandleTable<Brush, HBRUSH>;

struct BrushState {
  BrushTable brushes;
  std::array<HBRUSH, NULL_BRUSH + 1> stock{};     // made on first use
  std::array<HBRUSH, kSystemColorCount> system{}; // made on first use
};

BrushState& state() {
  return module_state<BrushState>();
}

BrushTable& brushes() {
  return state().brushes;
}

HBRUSH system_brush(COLORREF color, bool hollow) {
  auto brush = std::make_unique<Brush>();
  brush->color = color;
  brush->hollow = hollow;
  brush->system = true;
  return brushes().add(std::move(brush));
}

BOOL delete_brush(HBRUSH handle) {
  Brush* brush = brushes().get(handle);
  if (!brush) return SetLastError(ERROR_INVALID_HANDLE), FALSE;
  if (!brush->system) brushes().remove(handle);
  return TRUE;
}

int brush_object(HBRUSH handle, int size, void* out) {
  Brush* brush = brushes().get(handle);
  if (!brush) return SetLastError(ERROR_INVALID_HANDLE), 0;
  if (!out) return static_cast<int>(sizeof(LOGBRUSH));
  if (size < static_cast<int>(sizeof(LOGBRUSH))) return SetLastError(ERROR_INVALID_PARAMETER), 0;
  LOGBRUSH record{};
  record.lbStyle = brush->hollow ? BS_NULL : BS_SOLID;
  record.lbColor = brush->hollow ? 0 : brush->color;
  *static_cast<LOGBRUSH*>(out) = record;
  return static_cast<int>(sizeof(LOGBRUSH));
}

} // namespace

std::size_t live_gdi_objects() {
  std::size_t own_brushes = 0;
  brushes().for_each([&](HBRUSH, const Brush& brush) { own_brushes += brush.system ? 0 : 1; });
  return live_bitmaps() + live_palettes() + live_regions() + live_dcs() + own_brushes;
}

bool brush_color(HBRUSH handle, COLORREF* color) {
  Brush* brush = brushes().get(handle);
  if (!brush || brush->hollow) return false;
  if (color) *color = brush->color;
  return true;
}

} // namespace orvex::platform

using namespace orvex::platform;

// The stock brushes (WHITE_BRUSH .. NULL_BRUSH) and DEFAULT_PALETTE; 0 for anything else.
// NOTE: pens and fonts are not objects of this layer.
HGDIOBJ GetStockObject(int index) {
  std::array<HBRUSH, NULL_BRUSH + 1>& stock = state().stock;
  if (!stock[0]) {
    stock = {
        system_brush(RGB(255, 255, 255), false), system_brush(RGB(192, 192, 192), false),
        system_brush(RGB(128, 128, 128), false), system_brush(RGB(64, 64, 64), false),
        system_brush(RGB(0, 0, 0), false),       system_brush(0, true),
    };
  }
  if (index >= WHITE_BRUSH && index <= NULL_BRUSH) return stock[static_cast<std::size_t>(index)];
  if (index == DEFAULT_PALETTE) return default_palette();
  return SetLastError(ERROR_INVALID_PARAMETER), nullptr;
}

// The system-owned brush of a system colour; 0 for an unknown index.
HBRUSH GetSysColorBrush(int index) {
  std::array<HBRUSH, kSystemColorCount>& made = state().system;
  if (index < 0 || index >= static_cast<int>(made.size()))
    return SetLastError(ERROR_INVALID_PARAMETER), nullptr;
  HBRUSH& brush = made[static_cast<std::size_t>(index)];
  if (!brush) brush = system_brush(system_color(index), false);
  return brush;
}

// Releases a bitmap, palette, region or brush. Stock and system objects are kept and the call
// succeeds; a bitmap still selected into a DC is not deleted and the call fails.
BOOL DeleteObject(HGDIOBJ obj) {
  switch (handle_kind(obj)) {
  case HandleKind::Bitmap: return delete_bitmap(static_cast<HBITMAP>(obj));
  case HandleKind::Palette: return delete_palette(static_cast<HPALETTE>(obj));
  case HandleKind::Region: return delete_region(static_cast<HRGN>(obj));
  case HandleKind::Brush: return delete_brush(static_cast<HBRUSH>(obj));
  default: return SetLastError(ERROR_INVALID_HANDLE), FALSE;
  }
}

// Describes a GDI object: BITMAP for bitmaps, the entry count (a WORD) for palettes, LOGBRUSH
// for brushes. With out null returns the size needed; 0 on failure.
int GetObjectA(HGDIOBJ obj, int size, LPVOID out) {
  switch (handle_kind(obj)) {
  case HandleKind::Bitmap: return bitmap_object(static_cast<HBITMAP>(obj), size, out);
  case HandleKind::Palette: return palette_object(static_cast<HPALETTE>(obj), size, out);
  case HandleKind::Brush: return brush_object(static_cast<HBRUSH>(obj), size, out);
  default: return SetLastError(ERROR_INVALID_HANDLE), 0;
  }
}
