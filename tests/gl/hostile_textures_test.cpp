// Hostile files as textures on the real driver: each still gives a texture name, stored under
// its number and bound, but level 0 of that texture has no image; with or without mipmap
// filters, quickly and without a large allocation. A file too short for the headers the probe
// reads fails the read instead, before any texture is made.
#include "framework/texture/bmp_texture.h"
#include "gl/support/gl_context.h"
#include "gl/support/no_display.h"
#include "support/failed_check.h"
#include "unit/support/allocation_watch.h"
#include "unit/support/hostile_files.h"
#include "unit/support/non_regular_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include <sstream>
#include <unistd.h>

namespace orvex::test {

namespace {

constexpr double kMaxMillisecondsPerFile = 250.0;
constexpr long kMaxPeakGrowthKib = 16 * 1024;
constexpr std::size_t kMaxAllocationBytes = 1u << 20;

struct TextureOutcome {
  GLuint name = 0;
  GLint bound = 0;
  GLint width = -1, height = -1;
  bool texturing = false;
  double milliseconds = 0;
};

TextureOutcome LOADTEXTURE(const std::string& path, std::int32_t number) {
  TextureOutcome o;
  const auto start = std::chrono::steady_clock::now();
  TEXTURELOADID(path.c_str(), number);
  o.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  o.name = TEXTUREID2[number];
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &o.bound);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &o.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &o.height);
  o.texturing = glIsEnabled(GL_TEXTURE_2D);
  return o;
}

::testing::AssertionResult NOIMAGE(const char* file, const TextureOutcome& o) {
  std::ostringstream problems;
  if (o.name == 0) problems << " no texture name;";
  if (static_cast<GLuint>(o.bound) != o.name) problems << " not bound;";
  if (o.width != 0 || o.height != 0)
    problems << " level 0 is " << o.width << " x " << o.height << ";";
  if (!o.texturing) problems << " texturing off;";
  if (o.milliseconds > kMaxMillisecondsPerFile) problems << " took " << o.milliseconds << " ms;";
  if (problems.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << file << ":" << problems.str();
}

class HostileTextures : public GlTest {
protected:
  void SetUp() override {
    GlTest::SetUp();
    TEXTUREID2 = {};
  }

  void LOADALL() {
    const ScopedNoDisplay no_display; // the failed reads' boxes go to standard error
    AllocationWatch watch;
    std::int32_t number = 0;
    for (const HostileBmp& file : HOSTILEBMPS()) {
      const std::int32_t num = number++ % 501;
      if (file.depth != kReadFails) {
        EXPECT_TRUE(NOIMAGE(file.file, LOADTEXTURE(HOSTILEPATH(file.file), num)));
        continue;
      }
      TEXTUREID2[num] = 0;
      const std::optional<FailedCheck> failed =
          CATCHFAILEDCHECK([&] { LOADTEXTURE(HOSTILEPATH(file.file), num); });
      EXPECT_TRUE(failed && failed->exit_code == EXIT_INPUT_OUTPUT_CHECK)
          << file.file << ": no failed read";
      EXPECT_EQ(TEXTUREID2[num], 0u) << file.file << ": a texture was made";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_LE(watch.peak_growth_kib(), kMaxPeakGrowthKib) << "peak resident memory grew";
    if (watch.sees_allocations()) {
      EXPECT_LE(watch.largest_allocation(), kMaxAllocationBytes) << "largest single allocation";
    }
  }
};

TEST_F(HostileTextures, NoImageWithTheInitialFilters) {
  SETQUALITYTEXTURE2(GL_LINEAR, GL_LINEAR);
  LOADALL();
}

TEST_F(HostileTextures, NoImageWithMipmapFilters) {
  SETQUALITYTEXTURE2(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
  LOADALL();
}

// A FIFO, a device or a directory behind a texture's name gives a texture without image, as a
// missing file does, without waiting on the open.
TEST_F(HostileTextures, SpecialFilesGiveNoImage) {
  SpecialFiles special;
  ASSERT_TRUE(special.made());
  SETQUALITYTEXTURE2(GL_LINEAR, GL_LINEAR);
  alarm(60); // a loader that waits ends the test instead of hanging it
  std::int32_t number = 0;
  for (const std::string& name : SpecialFiles::names())
    EXPECT_TRUE(NOIMAGE(name.c_str(), LOADTEXTURE(special.path(name), number++)));
  alarm(0);
}

} // namespace

} // namespace orvex::test
