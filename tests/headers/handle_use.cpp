// One use of the layer's handles, given as HANDLE_USE: each case of tests/headers/CMakeLists.txt
// either compiles or must be refused by the compiler.
#include <platform/win32.h>

void use_handles(HWND wnd, HDC dc, HBRUSH brush, HBITMAP bitmap);
void use_handles(HWND wnd, HDC dc, HBRUSH brush, HBITMAP bitmap) {
  (void)wnd;
  (void)dc;
  (void)brush;
  (void)bitmap;
  HANDLE_USE;
}
