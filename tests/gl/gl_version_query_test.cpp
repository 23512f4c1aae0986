#include "framework/render/gl_version.h"
#include "framework/texture/reflection_map.h"
#include "gl/support/gl_context.h"
#include "gl/support/gl_recorder.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

class GlVersionQuery : public orvex::test::GlTest {};

std::string DRIVERTEXT() {
  const GLubyte* text = glGetString(GL_VERSION);
  return text ? reinterpret_cast<const char*>(text) : "";
}

TEST_F(GlVersionQuery, ReadsTheCurrentDriversNumbers) {
  std::int32_t major = -1;
  std::int32_t minor = -1;
  const std::string text = orvex::GETOPENGLVERSION(major, minor);
  const std::string driver = DRIVERTEXT();
  EXPECT_GE(major, 1) << "driver text \"" << driver << "\"";
  EXPECT_GE(minor, 0) << "driver text \"" << driver << "\"";
  EXPECT_EQ(text, std::to_string(major) + "." + std::to_string(minor));
  // A desktop compatibility context reports "major.minor" first.
  EXPECT_EQ(driver.rfind(text, 0), 0u) << "driver text \"" << driver << "\", read " << text;
}

TEST_F(GlVersionQuery, TheDriverMeetsTheVersionsItReports) {
  struct Case {
    long double request;
    bool met;
  };
  const Case cases[] = {
      {orvex::GL_VERSION_1_0, true},
      {orvex::GL_VERSION_1_2, true},
      {1.2L, true},
      {orvex::GL_VERSION_1_3, true},
      {9.0L, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(orvex::CHECKOPENGLVERSION(c.request), c.met)
        << "request " << c.request << ", driver \"" << DRIVERTEXT() << "\"";
}

// Drivers of other versions, through version texts the recorder answers in the driver's place:
// the published versions each meets, and the edge mode the cube map gets (a 1.1 driver knows
// no GL_CLAMP_TO_EDGE).
TEST_F(GlVersionQuery, MadeUpDriversMeetTheirVersionsAndChooseTheCubeMapsEdges) {
  const std::array<long double, 4> requests = {orvex::GL_VERSION_1_1, orvex::GL_VERSION_1_2,
                                               orvex::GL_VERSION_2_0, orvex::GL_VERSION_4_5};
  const struct {
    const char* text;
    const char* read;
    std::array<bool, 4> met; // the requests above
    GLint wrap;
  } cases[] = {
      {"1.1", "1.1", {true, false, false, false}, GL_CLAMP},
      {"1.2", "1.2", {true, true, false, false}, GL_CLAMP_TO_EDGE},
      {"2.0", "2.0", {true, true, true, false}, GL_CLAMP_TO_EDGE},
      {"4.6.0", "4.6", {true, true, true, true}, GL_CLAMP_TO_EDGE},
  };
  for (const auto& c : cases) {
    orvex::test::GlVersionAnswer answer(c.text);
    std::int32_t major = -1, minor = -1;
    EXPECT_EQ(orvex::GETOPENGLVERSION(major, minor), c.read) << "driver \"" << c.text << "\"";
    for (std::size_t i = 0; i < requests.size(); ++i)
      EXPECT_EQ(orvex::CHECKOPENGLVERSION(requests[i]), c.met[i])
          << "driver \"" << c.text << "\", request " << requests[i];

    GLuint texture = 0;
    orvex::SETTEXREFLECTIONMAP(8, texture);
    std::array<GLint, 3> wrap{};
    glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, &wrap[0]);
    glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, &wrap[1]);
    glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, &wrap[2]);
    EXPECT_EQ(wrap, (std::array<GLint, 3>{c.wrap, c.wrap, c.wrap}))
        << "driver \"" << c.text << "\": cube-map edges 0x" << std::hex << wrap[0]
        << ", expected 0x" << c.wrap;
  }
}

TEST_F(GlVersionQuery, WithoutACurrentContextThereIsNoVersion) {
  orvex::test::MAKETESTCONTEXTCURRENT(false);
  std::int32_t major = -1;
  std::int32_t minor = -1;
  const std::string text = orvex::GETOPENGLVERSION(major, minor);
  const bool met = orvex::CHECKOPENGLVERSION(orvex::GL_VERSION_1_0);
  orvex::test::MAKETESTCONTEXTCURRENT(true);
  EXPECT_EQ(major, 0);
  EXPECT_EQ(minor, 0);
  EXPECT_EQ(text, "0.0");
  EXPECT_FALSE(met) << "no version read means no version met";
}

} // namespace
