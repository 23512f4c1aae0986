// The red-blue exchange of 3-byte groups lying back to back, as the loader calls it for each row
// of a 24-bit picture: every group of the count, nothing after it.
#include "framework/texture/bmp_texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

namespace orvex::test {

namespace {

struct SwapCase {
  const char* name;
  std::int32_t size;
  std::vector<std::uint8_t> before, after;
};

std::string BYTES(const std::vector<std::uint8_t>& bytes) {
  std::ostringstream out;
  for (std::uint8_t b : bytes) out << ' ' << std::hex << int(b);
  return out.str();
}

::testing::AssertionResult SWAPSAS(const SwapCase& c, const std::vector<std::uint8_t>& actual) {
  if (actual == c.after) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << c.name << ": SWAPRGB(" << c.size << ")\n  before:  " << BYTES(c.before)
         << "\n  expected:" << BYTES(c.after) << "\n  actual:  " << BYTES(actual);
}

constexpr std::uint8_t P = 0xEE; // a padding byte

TEST(TextureSwapRgb, ExchangesRedAndBlueInEachGroupOfTheCountAndNoFurther) {
  const std::vector<SwapCase> cases = {
      {"one group", 1, {1, 2, 3, P}, {3, 2, 1, P}},
      {"four groups back to back",
       4,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
      {"two of three groups: the third stays",
       2,
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {3, 2, 1, 6, 5, 4, 7, 8, 9}},
      {"no group", 0, {1, 2, 3}, {1, 2, 3}},
      {"a negative count", -1, {1, 2, 3}, {1, 2, 3}},
  };
  for (const SwapCase& c : cases) {
    std::vector<std::uint8_t> bytes = c.before;
    SWAPRGB(bytes.data(), c.size);
    EXPECT_TRUE(SWAPSAS(c, bytes));
  }
}

} // namespace

} // namespace orvex::test
