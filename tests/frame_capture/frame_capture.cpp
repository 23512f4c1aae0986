// Renders chosen frames of the demo and writes them as pictures: the demo's own set-up (the
// start-up question answered No: the 800 x 600 window) and frame loop, a fixed number of
// frames with the camera the demo starts with, then a left drag of a fixed length sent to the
// window as the mouse messages the framework handles. Each chosen frame is read from the back
// buffer before it is presented and written, at half the window's size, as a 24-bit BMP.
//
// Usage: frame_capture OUTPUT_DIRECTORY   (run from the directory that holds the demo's pictures)
//
// Only Win32 names and the framework are used, so the program builds on our layer and against
// the genuine Win32 API alike.
#include "app/demo.h"
#include "framework/render/gl.h"
#include "framework/window/ogl_window.h"
#include "tools/bmp_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <platform/win32/messages.h>
#include <platform/win32/wgl.h>
#include <platform/win32/windowing.h>
#include <string>
#include <vector>

using namespace orvex;

namespace {

// The pictures taken, in frame order. The orbiting sphere advances 1.4 degrees a frame.
struct Shot {
  const char* name;
  int frame;
};
constexpr Shot kShots[] = {
    {"first_frame", 1}, // the cube map made in the start-up state
    {"orbit", 30},      // the sphere 42 degrees on, the camera as the demo starts
    {"after_drag", 40}, // the view turned by the drag before frame 32
};
constexpr int kDragBeforeFrame = 32;

// The drag: the left button goes down at the window's centre and the pointer moves by
// (kDragX, kDragY) in kDragSteps equal steps before the button is released. With the demo's
// speed of 2 it turns the camera by (kDragY, kDragX) degrees about (x, y).
constexpr int kDragStartX = 400, kDragStartY = 300;
constexpr int kDragX = 90, kDragY = -16;
constexpr int kDragSteps = 6;

// Pictures are written at half the window's size, each pixel the mean of a 2 x 2 block.
constexpr int kReduction = 2;

void SENDDRAG() {
  SendMessageA(HWINDOW, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kDragStartX, kDragStartY));
  for (int step = 1; step <= kDragSteps; ++step)
    SendMessageA(HWINDOW, WM_MOUSEMOVE, MK_LBUTTON,
                 MAKELPARAM(kDragStartX + kDragX * step / kDragSteps,
                            kDragStartY + kDragY * step / kDragSteps));
  SendMessageA(HWINDOW, WM_LBUTTONUP, 0, MAKELPARAM(kDragStartX + kDragX, kDragStartY + kDragY));
}

// The back buffer, reduced, as bottom-up blue-green-red rows.
std::vector<std::uint8_t> READBACKBUFFER(int width, int height, int& out_width, int& out_height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());

  out_width = width / kReduction;
  out_height = height / kReduction;
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(out_width) * out_height * 3);
  for (int y = 0; y < out_height; ++y) {
    for (int x = 0; x < out_width; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kReduction; ++dy)
          for (int dx = 0; dx < kReduction; ++dx)
            sum +=
                rgb[(static_cast<std::size_t>(y * kReduction + dy) * width + x * kReduction + dx) *
                        3 +
                    c];
        const int cells = kReduction * kReduction;
        bgr[(static_cast<std::size_t>(y) * out_width + x) * 3 + (2 - c)] =
            static_cast<std::uint8_t>((sum + cells / 2) / cells);
      }
    }
  }
  return bgr;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: frame_capture OUTPUT_DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];

  app::DEMOSTARTUP(false);
  // The client area the window got, and with it the GL drawable: where the window's size
  // includes a frame, the drawable is smaller than the viewport and only its part compares.
  RECT client{};
  GetClientRect(HWINDOW, &client);
  std::printf("client area %dx%d\n", static_cast<int>(client.right - client.left),
              static_cast<int>(client.bottom - client.top));
  std::fflush(stdout);
  int status = 0;
  std::size_t next = 0;
  for (int frame = 1; next < std::size(kShots) && ACTIVE; ++frame) {
    if (frame == kDragBeforeFrame) SENDDRAG();
    if (frame != kShots[next].frame) {
      app::DEMOFRAME();
      continue;
    }
    app::DEMODRAWFRAME();
    int width = 0, height = 0;
    const std::vector<std::uint8_t> bgr = READBACKBUFFER(WIDTH, HEIGHT, width, height);
    SwapBuffers(DCWINDOW);
    const std::string path = directory + "/" + kShots[next++].name + ".bmp";
    if (!tools::write_bmp24(path, width, height, bgr)) {
      std::fprintf(stderr, "frame_capture: cannot write %s\n", path.c_str());
      status = 1;
    } else {
      std::printf("%s: frame %d, %d x %d\n", path.c_str(), frame, width, height);
    }
  }
  if (next < std::size(kShots)) {
    std::fprintf(stderr, "frame_capture: the demo ended before frame %d\n", kShots[next].frame);
    status = 1;
  }
  DELETEOGLWINDOW();
  return status;
}
