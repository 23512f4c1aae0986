// Draws the starter's texture, square tiles with dark joints, and writes it as a 24-bit BMP
// file: make_texture <output directory>.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int SIZE = 128; // pixels along each side
constexpr int TILE = 32;  // pixels per tile, joint included
constexpr int JOINT = 2;

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_texture <output directory>\n");
    return 2;
  }
  const std::uint32_t pixel_bytes = SIZE * SIZE * 3; // rows of 384 bytes need no padding
  std::vector<std::uint8_t> file;
  file.insert(file.end(), {'B', 'M'});
  put32(file, 54 + pixel_bytes); // file size
  put32(file, 0);
  put32(file, 54); // offset of the pixels
  put32(file, 40); // information header: size, width, height, planes, bits, no compression
  put32(file, SIZE);
  put32(file, SIZE);
  put16(file, 1);
  put16(file, 24);
  for (int i = 0; i < 6; ++i) put32(file, 0);

  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const bool joint = x % TILE < JOINT || y % TILE < JOINT;
      const bool light = (x / TILE + y / TILE) % 2 == 0;
      // Blue, green, red.
      if (joint)
        file.insert(file.end(), {40, 40, 48});
      else if (light)
        file.insert(file.end(), {120, 190, 235});
      else
        file.insert(file.end(), {60, 110, 200});
    }
  }

  const std::string path = std::string(argv[1]) + "/starter_tiles.bmp";
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out)) {
    std::fprintf(stderr, "make_texture: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
