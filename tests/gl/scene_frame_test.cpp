// The demo's frame as the driver receives it: the order of the scene's steps through the
// cube-map faces and the visible frame, the orbit step of each render, the two passes of the
// solid, the floor quad, and the filters of the textures the frame uses.
#include "app/demo.h"
#include "app/scene.h"
#include "framework/render/gl.h"
#include "framework/texture/bmp_texture.h"
#include "framework/window/camera.h"
#include "framework/window/ogl_window.h"
#include "gl/support/gl_context.h"
#include "gl/support/gl_recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace orvex::test {

namespace {

std::string NUMBER(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

bool IS(const GlCall& call, const char* name, std::vector<double> args) {
  return call == GlCall{name, std::move(args)};
}

bool ROTATESABOUT(const GlCall& call, double x, double y, double z) {
  return call.name == "glRotatef" && call.args[1] == x && call.args[2] == y && call.args[3] == z;
}

std::string TEXTURENUMBER(GLuint name) {
  for (int number = 0; number <= 2; ++number)
    if (TEXTUREID2[number] == name) return std::to_string(number);
  return "name " + std::to_string(name);
}

// The frame's calls read as the scene's steps. A step that is followed by vertices before the
// next step is marked ", drawn".
std::vector<std::string> STEPS(const std::vector<GlCall>& calls) {
  std::vector<std::string> steps;
  bool drawn = false;
  auto add = [&](std::string step) {
    if (drawn && !steps.empty()) steps.back() += ", drawn";
    drawn = false;
    steps.push_back(std::move(step));
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const GlCall& c = calls[i];
    const GlCall none;
    const GlCall& next = i + 1 < calls.size() ? calls[i + 1] : none;
    if (c.name == "glVertex3f")
      drawn = true;
    else if (IS(c, "glViewport", {0, 0, 128, 128}))
      add("cube-map faces");
    else if (IS(c, "glTranslatef", {0, -6, 0}))
      add("face camera");
    else if (c.name == "glLightfv" && c.args[1] == GL_POSITION)
      add("light");
    else if (IS(c, "glDisable", {GL_LIGHTING}))
      add("unlit");
    else if (IS(c, "glEnable", {GL_LIGHTING}))
      add("lit");
    else if (c.name == "glBindTexture" && c.args[0] == GL_TEXTURE_2D)
      add("texture " + TEXTURENUMBER(static_cast<GLuint>(c.args[1])));
    else if (IS(c, "glBindTexture", {GL_TEXTURE_CUBE_MAP, double(app::TEXREFLECTION)}))
      add("cube map");
    else if (IS(c, "glLightModeli", {GL_LIGHT_MODEL_TWO_SIDE, 1}))
      add("QUAD");
    else if (ROTATESABOUT(c, 0, 1, 0) && IS(next, "glTranslatef", {10, 10, 0}))
      add("orbiting sphere at " + NUMBER(c.args[0]));
    else if (IS(c, "glTranslatef", {0, -1, -30}))
      add("camera");
    else if (IS(c, "glTranslatef", {2, 6, 0}))
      add("solid sphere");
    else if (IS(c, "glTranslatef", {-2, 6, 0}))
      add("solid cube");
    else if (IS(c, "glEnable", {GL_TEXTURE_GEN_S}))
      add("reflection on");
    else if (IS(c, "glDisable", {GL_TEXTURE_GEN_S}))
      add("reflection off");
    else if (IS(c, "glMatrixMode", {GL_TEXTURE}) && i + 3 < calls.size())
      add("texture matrix turned " + NUMBER(calls[i + 2].args[0]) + ", " +
          NUMBER(calls[i + 3].args[0]));
  }
  if (drawn && !steps.empty()) steps.back() += ", drawn";
  return steps;
}

// The orbit angle of the render that makes step `step` (1 for the first): step / 5 degrees, as
// the single-precision value handed to the driver.
std::string ORBIT(int step) {
  return "orbiting sphere at " + NUMBER(static_cast<float>(static_cast<long double>(step) / 5.0L)) +
         ", drawn";
}

std::vector<std::string> SURROUNDINGS(int step) {
  return {"light", "texture 0", "unlit, drawn", "lit", "texture 1", "QUAD, drawn", ORBIT(step)};
}

std::vector<std::string> EXPECTEDFRAME(int first_step, float xrot, float yrot) {
  std::vector<std::string> steps = {"cube-map faces"};
  auto append = [&steps](const std::vector<std::string>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  for (int face = 0; face < 6; ++face) {
    steps.push_back("face camera");
    append(SURROUNDINGS(first_step + face));
    steps.push_back("cube map");
  }
  const std::string turned = "texture matrix turned " + NUMBER(yrot) + ", " +
                             NUMBER(static_cast<float>(-180 - xrot)) + ", drawn";
  append({"camera", "light", "unlit", "texture 2", "solid sphere, drawn", "solid cube, drawn",
          "reflection on", "cube map", "solid sphere", turned, "solid cube", turned,
          "reflection off", "lit"});
  append(SURROUNDINGS(first_step + 6));
  return steps;
}

::testing::AssertionResult SAMESTEPS(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  std::ostringstream out;
  std::size_t first = 0;
  while (first < expected.size() && first < actual.size() && expected[first] == actual[first])
    ++first;
  out << "steps differ at step " << first << " (expected " << expected.size() << ", got "
      << actual.size() << ")\n";
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i)
    out << (i == first ? "> " : "  ") << i << "  "
        << (i < expected.size() ? expected[i] : std::string("-")) << "  |  "
        << (i < actual.size() ? actual[i] : std::string("-")) << "\n";
  return ::testing::AssertionFailure() << out.str();
}

struct FilterRow {
  const char* texture;
  GLenum target;
  GLuint name;
  GLint min_filter, mag_filter;
};

// The demo's set-up and its first two frames, in a process of their own (ctest runs each test
// so), from the build directory where the pictures lie.
TEST(SceneFrame, StepsOrbitAndFiltersOfTheFirstFrames) {
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  app::DEMOSTARTUP(false);
  ASSERT_TRUE(ACTIVE);
  const float xrot = XROT, yrot = YROT;
  EXPECT_EQ(xrot, 36.0f) << "the camera's initial tilt";

  std::vector<GLuint> bound_2d;
  {
    GlRecording recording(true);
    app::DEMOFRAME();
    EXPECT_TRUE(SAMESTEPS(EXPECTEDFRAME(1, xrot, yrot), STEPS(recording.calls()))) << "first frame";
    for (const GlCall& call : recording.calls("glBindTexture"))
      if (call.args[0] == GL_TEXTURE_2D) bound_2d.push_back(static_cast<GLuint>(call.args[1]));
  }
  {
    GlRecording recording(true);
    app::DEMOFRAME();
    EXPECT_TRUE(SAMESTEPS(EXPECTEDFRAME(8, xrot, yrot), STEPS(recording.calls())))
        << "second frame";
  }

  // The three pictures keep the filters they were loaded with, the framework's starting ones;
  // only the cube map, made after the demo's choice, minifies through its mipmaps.
  const FilterRow rows[] = {
      {"texture 0 (sky)", GL_TEXTURE_2D, TEXTUREID2[0], GL_LINEAR, GL_LINEAR},
      {"texture 1 (floor)", GL_TEXTURE_2D, TEXTUREID2[1], GL_LINEAR, GL_LINEAR},
      {"texture 2 (wall)", GL_TEXTURE_2D, TEXTUREID2[2], GL_LINEAR, GL_LINEAR},
      {"cube map", GL_TEXTURE_CUBE_MAP, app::TEXREFLECTION, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
  };
  for (const FilterRow& row : rows) {
    GLint min_filter = 0, mag_filter = 0;
    glBindTexture(row.target, row.name);
    glGetTexParameteriv(row.target, GL_TEXTURE_MIN_FILTER, &min_filter);
    glGetTexParameteriv(row.target, GL_TEXTURE_MAG_FILTER, &mag_filter);
    EXPECT_TRUE(min_filter == row.min_filter && mag_filter == row.mag_filter)
        << row.texture << ": min 0x" << std::hex << min_filter << ", mag 0x" << mag_filter
        << "; expected min 0x" << row.min_filter << ", mag 0x" << row.mag_filter;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  DELETEOGLWINDOW();
}

class QuadTest : public GlTest {};

struct Point {
  float x, y, z;
};

struct QuadCase {
  const char* name;
  Point p1, p2, p3, p4;
  Point normal;
  bool culling_before;
};

TEST_F(QuadTest, DrawsTwoSidedFromP2P1P3P4WithTheTextureOnceAcross) {
  const QuadCase cases[] = {
      {"the floor", {-10, 0, -10}, {10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {0, 1, 0}, true},
      {"upright, culling off before",
       {-1, 1, 0},
       {1, 1, 0},
       {-1, -1, 0},
       {1, -1, 0},
       {0, 0, 1},
       false},
  };
  for (const QuadCase& c : cases) {
    if (c.culling_before)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    const auto vertex = [](const Point& p) { return GlCall{"glVertex3f", {p.x, p.y, p.z}}; };
    const std::vector<GlCall> expected = {
        {"glLightModeli", {GL_LIGHT_MODEL_TWO_SIDE, 1}},
        {"glDisable", {GL_CULL_FACE}},
        {"glBegin", {GL_QUADS}},
        {"glNormal3f", {c.normal.x, c.normal.y, c.normal.z}},
        {"glTexCoord2f", {1, 1}},
        vertex(c.p2),
        {"glTexCoord2f", {0, 1}},
        vertex(c.p1),
        {"glTexCoord2f", {0, 0}},
        vertex(c.p3),
        {"glTexCoord2f", {1, 0}},
        vertex(c.p4),
        {"glEnd", {}},
        {"glEnable", {GL_CULL_FACE}},
        {"glLightModeli", {GL_LIGHT_MODEL_TWO_SIDE, 0}},
    };
    GlRecording recording;
    app::QUAD(c.p1.x, c.p1.y, c.p1.z, c.p2.x, c.p2.y, c.p2.z, c.p3.x, c.p3.y, c.p3.z, c.p4.x,
              c.p4.y, c.p4.z);
    EXPECT_TRUE(SAMECALLS(expected, recording.calls())) << c.name;
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << c.name << ": culling after the quad";
  }
}

} // namespace

} // namespace orvex::test
