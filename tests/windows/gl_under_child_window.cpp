// The smallest case of GL drawn in a window that has a child window: a 400 x 300 top-level
// window with WS_CLIPCHILDREN, a 60 x 40 child at (20, 20) of its client area that paints itself
// red, and a GL context on the top-level window that clears to blue and presents, frame after
// frame. Written against the genuine API only.
//
// Usage: gl_under_child_window MODE
//   plain    no GL at all: the child's red over the window's black background
//   gl       the child created before the pixel format is set
//   gl-late  the child created after the context is made current
// Prints "ready, client area at X,Y" (its screen position) once the first frame is presented;
// runs until it is closed.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

namespace {

LRESULT CALLBACK red_child(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT area;
    GetClientRect(wnd, &area);
    FillRect(dc, &area, red);
    DeleteObject(red);
    EndPaint(wnd, &ps);
    return 0;
  }
  return DefWindowProcA(wnd, msg, wparam, lparam);
}

LRESULT CALLBACK top_level(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(wnd, msg, wparam, lparam);
}

HWND create_child(HWND parent) {
  return CreateWindowExA(0, "RedChild", "", WS_CHILD | WS_VISIBLE, 20, 20, 60, 40, parent, nullptr,
                         nullptr, nullptr);
}

// Runs the message loop; with a DC, clears it to blue and presents between rounds.
int run(HWND top, HDC dc) {
  bool announced = false;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 0;
      DispatchMessageA(&msg);
    }
    if (dc) {
      glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      SwapBuffers(dc);
    }
    if (!announced) {
      POINT origin{0, 0};
      ClientToScreen(top, &origin);
      std::printf("ready, client area at %ld,%ld\n", origin.x, origin.y);
      std::fflush(stdout);
      announced = true;
    }
    Sleep(10);
  }
}

} // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "gl";
  WNDCLASSA child_class{};
  child_class.lpfnWndProc = red_child;
  child_class.lpszClassName = "RedChild";
  RegisterClassA(&child_class);
  WNDCLASSA top_class{};
  top_class.lpfnWndProc = top_level;
  top_class.lpszClassName = "GlParent";
  top_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterClassA(&top_class);

  const DWORD style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  HWND top = CreateWindowExA(0, "GlParent", "GL under a child window", style, 0, 0, 400, 300,
                             nullptr, nullptr, nullptr, nullptr);
  if (!top) return 1;
  if (std::strcmp(mode, "gl-late") != 0) create_child(top);
  if (std::strcmp(mode, "plain") == 0) return run(top, nullptr);

  HDC dc = GetDC(top);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 32;
  pfd.cDepthBits = 24;
  if (!SetPixelFormat(dc, ChoosePixelFormat(dc, &pfd), &pfd)) return 1;
  HGLRC rc = wglCreateContext(dc);
  if (!rc || !wglMakeCurrent(dc, rc)) return 1;
  if (std::strcmp(mode, "gl-late") == 0) create_child(top);
  const int status = run(top, dc);
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(rc);
  ReleaseDC(top, dc);
  return status;
}
