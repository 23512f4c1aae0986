// Compares a captured frame with its reference picture under one or more limits. A limit
// TOLERANCE:SHARE counts the pixels of which one colour channel is off by more than TOLERANCE,
// and holds while they are at most SHARE percent of the picture; the pictures match when every
// limit holds. On a mismatch a difference image is written: the reference dimmed to grey, every
// pixel beyond the smallest tolerance in red, brighter the larger its difference.
//
// Usage: compare_frames EXPECTED ACTUAL DIFFERENCE TOLERANCE:SHARE...
// Exit code: 0 a match, 1 a mismatch, 2 a picture or a limit that cannot be read or written.
#include "tools/bmp_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An uncompressed 24-bit BMP's pixels as blue-green-red bytes, bottom row first, no padding.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bgr;
};

std::uint32_t LE(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return value;
}

bool READPICTURE(const std::string& path, Picture& picture) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || LE(file, 28, 2) != 24 ||
      LE(file, 30, 4) != 0)
    return false;
  const auto width = static_cast<std::int32_t>(LE(file, 18, 4));
  const auto height = static_cast<std::int32_t>(LE(file, 22, 4));
  const std::size_t offset = LE(file, 10, 4);
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  const std::size_t row = static_cast<std::size_t>(width) * 3, stride = (row + 3) & ~std::size_t{3};
  if (offset + stride * (height - 1) + row > file.size()) return false;
  picture.width = width;
  picture.height = height;
  picture.bgr.clear();
  for (int y = 0; y < height; ++y) {
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(offset + stride * y);
    picture.bgr.insert(picture.bgr.end(), first, first + static_cast<std::ptrdiff_t>(row));
  }
  return true;
}

struct Limit {
  int tolerance = 0;
  double share = 0; // percent
  long beyond = 0;  // pixels off by more than the tolerance
};

bool READLIMIT(const char* text, Limit& limit) {
  char* end = nullptr;
  const long tolerance = std::strtol(text, &end, 10);
  if (end == text || *end != ':' || tolerance < 0 || tolerance > 255) return false;
  const char* share_text = end + 1;
  limit.tolerance = static_cast<int>(tolerance);
  limit.share = std::strtod(share_text, &end);
  return end != share_text && *end == '\0' && limit.share >= 0 && limit.share <= 100;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: compare_frames EXPECTED ACTUAL DIFFERENCE TOLERANCE:SHARE...\n");
    return 2;
  }
  const std::string expected_path = argv[1], actual_path = argv[2], difference_path = argv[3];
  std::vector<Limit> limits(static_cast<std::size_t>(argc - 4));
  for (std::size_t i = 0; i < limits.size(); ++i) {
    if (!READLIMIT(argv[4 + i], limits[i])) {
      std::fprintf(stderr, "compare_frames: %s is not a limit TOLERANCE:SHARE\n", argv[4 + i]);
      return 2;
    }
  }
  Picture expected, actual;
  if (!READPICTURE(expected_path, expected) || !READPICTURE(actual_path, actual)) {
    std::fprintf(stderr, "compare_frames: %s or %s is not a 24-bit BMP picture\n",
                 expected_path.c_str(), actual_path.c_str());
    return 2;
  }
  if (expected.width != actual.width || expected.height != actual.height) {
    std::printf("%s: %d x %d, the reference %s is %d x %d\n", actual_path.c_str(), actual.width,
                actual.height, expected_path.c_str(), expected.width, expected.height);
    return 1;
  }

  int smallest_tolerance = 255;
  for (const Limit& limit : limits)
    smallest_tolerance = std::min(smallest_tolerance, limit.tolerance);
  int largest = 0;
  const long pixels = static_cast<long>(expected.width) * expected.height;
  std::vector<std::uint8_t> difference(expected.bgr.size());
  for (long p = 0; p < pixels; ++p) {
    const std::uint8_t* e = &expected.bgr[static_cast<std::size_t>(p) * 3];
    const std::uint8_t* a = &actual.bgr[static_cast<std::size_t>(p) * 3];
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(e[c] - a[c]));
    largest = std::max(largest, d);
    for (Limit& limit : limits) limit.beyond += d > limit.tolerance ? 1 : 0;
    std::uint8_t* out = &difference[static_cast<std::size_t>(p) * 3];
    if (d > smallest_tolerance) {
      out[0] = out[1] = 0;
      out[2] = static_cast<std::uint8_t>(std::min(255, 128 + d));
    } else {
      out[0] = out[1] = out[2] = static_cast<std::uint8_t>((e[0] + e[1] + e[2]) / 9);
    }
  }

  bool match = true;
  std::printf("%s: largest difference %d", actual_path.c_str(), largest);
  for (const Limit& limit : limits) {
    const double share = 100.0 * static_cast<double>(limit.beyond) / static_cast<double>(pixels);
    const bool holds = share <= limit.share;
    match = match && holds;
    std::printf("; %.3f%% of the pixels off by more than %d (at most %g%%%s)", share,
                limit.tolerance, limit.share, holds ? "" : ", EXCEEDED");
  }
  std::printf("\n");
  if (match) return 0;
  if (!orvex::tools::write_bmp24(difference_path, expected.width, expected.height, difference)) {
    std::fprintf(stderr, "compare_frames: cannot write %s\n", difference_path.c_str());
    return 2;
  }
  std::printf("MISMATCH with %s; the difference is in %s\n", expected_path.c_str(),
              difference_path.c_str());
  return 1;
}
