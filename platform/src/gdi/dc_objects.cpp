// What a DC holds and what works through it: the bitmap and palette selected into a DC
// (SelectObject, SelectPalette, GetCurrentObject, DeleteDC giving its bitmap free), the calls
// that read them (GetDIBColorTable, RealizePalette, BitBlt), and CreateHalftonePalette, which
// checks the DC it is given. Bitmaps, palettes and DCs are plain stores of their own; the
// calls that join two of them live here.
#include "gdi/gdi_bitmap.h"
#include "gdi/gdi_dc.h"
#include "gdi/gdi_palette.h"
#include "handles.h"
#include "wgl/compositor.h"

#include <algorithm>
#include <optional>
#include <platform/win32/gdi.h>
#include <platform/win32/kernel.h>

namespace orvex::platform {

namespace {

// Puts a bitmap into a memory DC and returns the one it replaces (the stock one for 0).
HGDIOBJ select_bitmap(HDC handle, DeviceContext& dc, HBITMAP bitmap_handle) {
  if (dc.kind != DcKind::Memory) return SetLastError(ERROR_INVALID_PARAMETER), nullptr;
  Bitmap* bitmap = lookup_bitmap(bitmap_handle);
  if (!bitmap) return SetLastError(ERROR_INVALID_HANDLE), nullptr;
  HBITMAP previous = dc.bitmap ? dc.bitmap : stock_bitmap();
  if (bitmap_handle == previous) return previous;
  // A bitmap lives in one DC at a time; the stock bitmap in any number of them.
  if (!bitmap->stock && bitmap->selected_into)
    return SetLastError(ERROR_INVALID_PARAMETER), nullptr;
  if (Bitmap* old = lookup_bitmap(dc.bitmap)) old->selected_into = 0;
  if (bitmap->stock) {
    dc.bitmap = 0;
  } else {
    bitmap->selected_into = handle;
    dc.bitmap = bitmap_handle;
  }
  return previous;
}

// The palette a DC uses: its own if still alive, else the default.
HPALETTE effective_palette(const DeviceContext& dc) {
  return dc.palette && lookup_palette(dc.palette) ? dc.palette : default_palette();
}

// The pixels a DC draws on, or empty when it has none this layer can reach.
std::optional<PixelView> dc_pixels(const DeviceContext& dc) {
  if (dc.kind != DcKind::Memory) {
    // A child window's DC draws on its surface.
    // NOTE: top-level windows show the GL frame and the screen is not ours, so their DCs have
    // no pixels here and BitBlt on them fails.
    PixelView surface;
    if (dc.kind == DcKind::Window && child_surface_view(dc.window, &surface)) return surface;
    return std::nullopt;
  }
  Bitmap* bitmap = lookup_bitmap(dc.bitmap ? dc.bitmap : stock_bitmap());
  if (!bitmap) return std::nullopt;
  return bitmap->view();
}

} // namespace

} // namespace orvex::platform

using namespace orvex::platform;

// Deletes a memory DC; the bitmap it held becomes free to select elsewhere or delete.
// NOTE: DCs from GetDC or BeginPaint are given back with ReleaseDC or EndPaint; DeleteDC on
// them fails.
BOOL DeleteDC(HDC dc) {
  DeviceContext* context = lookup_dc(dc);
  if (!context) return SetLastError(ERROR_INVALID_HANDLE), FALSE;
  if (context->kind != DcKind::Memory) return SetLastError(ERROR_INVALID_HANDLE), FALSE;
  if (Bitmap* bitmap = lookup_bitmap(context->bitmap)) bitmap->selected_into = 0;
  remove_dc(dc);
  return TRUE;
}

// Selects a bitmap into a memory DC and returns the previous one; 0 on failure.
// NOTE: palettes go through SelectPalette, as in Win32; brushes and regions are not kept by
// this layer's DCs, so selecting them fails too.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
  DeviceContext* context = lookup_dc(dc);
  if (!context) return SetLastError(ERROR_INVALID_HANDLE), nullptr;
  if (handle_kind(obj) == HandleKind::Bitmap)
    return select_bitmap(dc, *context, static_cast<HBITMAP>(obj));
  return SetLastError(ERROR_INVALID_PARAMETER), nullptr;
}

// The bitmap or palette selected into a DC (the stock ones when none was); 0 on failure.
// NOTE: brushes, pens and fonts are not kept by this layer's DCs, so only OBJ_BITMAP and
// OBJ_PAL are answered.
HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  DeviceContext* context = lookup_dc(dc);
  if (!context) return SetLastError(ERROR_INVALID_HANDLE), nullptr;
  switch (type) {
  case OBJ_BITMAP: return context->bitmap ? context->bitmap : stock_bitmap();
  case OBJ_PAL: return effective_palette(*context);
  default: return SetLastError(ERROR_INVALID_PARAMETER), nullptr;
  }
}

// Selects a palette into a DC and returns the previous one (DEFAULT_PALETTE at first).
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  DeviceContext* context = lookup_dc(dc);
  Palette* chosen = lookup_palette(palette);
  if (!context || !chosen) return SetLastError(ERROR_INVALID_HANDLE), nullptr;
  HPALETTE previous = effective_palette(*context);
  context->palette = chosen->stock ? 0 : palette;
  return previous;
}

// Realises the DC's palette; returns the number of its entries mapped.
// NOTE: on this true-colour layer every entry of a logical palette maps to itself, so the
// count is the palette's size; the default palette is always realised and counts 0.
UINT RealizePalette(HDC dc) {
  DeviceContext* context = lookup_dc(dc);
  if (!context) return SetLastError(ERROR_INVALID_HANDLE), GDI_ERROR;
  Palette* palette = lookup_palette(effective_palette(*context));
  return palette && !palette->stock ? static_cast<UINT>(palette->entries.size()) : 0;
}

// A 256-entry palette: the 20 static colours at both ends, a 6 x 6 x 6 colour cube and a
// ramp of 20 greys between them. dc may be 0 or any live DC.
HPALETTE CreateHalftonePalette(HDC dc) {
  if (dc && !lookup_dc(dc)) return SetLastError(ERROR_INVALID_HANDLE), nullptr;
  return halftone_palette();
}

// Copies colour-table entries of the DIB selected into a memory DC; returns how many.
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
  DeviceContext* context = lookup_dc(dc);
  if (!context) return SetLastError(ERROR_INVALID_HANDLE), 0;
  if (context->kind != DcKind::Memory || !colors) return 0;
  Bitmap* bitmap = lookup_bitmap(context->bitmap);
  if (!bitmap || start >= bitmap->colors.size()) return 0;
  const std::size_t n = std::min<std::size_t>(count, bitmap->colors.size() - start);
  for (std::size_t i = 0; i < n; ++i) colors[i] = bitmap->colors[start + i];
  return static_cast<UINT>(n);
}

// Copies a rectangle between the bitmaps of two DCs, converting depth and colour table,
// clipped to both bitmaps.
// NOTE: only SRCCOPY is supported, between memory DCs and child windows' DCs (see dc_pixels).
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  if (rop != SRCCOPY) return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
  DeviceContext* to = lookup_dc(dst);
  DeviceContext* from = lookup_dc(src);
  if (!to || !from) return SetLastError(ERROR_INVALID_HANDLE), FALSE;
  std::optional<PixelView> target = dc_pixels(*to);
  std::optional<PixelView> source = dc_pixels(*from);
  if (!target || !source) return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
  if (copy_pixels(*target, x, y, *source, srcX, srcY, width, height) > 0 &&
      to->kind == DcKind::Window)
    child_surface_changed(to->window);
  return TRUE;
}
