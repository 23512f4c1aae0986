// SFERA draws its shapes again from kept vertices: whatever was drawn before, a shape sends the
// very calls it sent the first time, and the vertex capture still sees every vertex.
#include "framework/geometry/primitives.h"
#include "framework/geometry/vertex_capture.h"
#include "framework/render/gl.h"
#include "gl/support/gl_context.h"
#include "gl/support/gl_recorder.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using orvex::GLBASEVERTEX3F;
using orvex::test::GlCall;
using orvex::test::GlRecording;

class SphereRepeat : public orvex::test::GlTest {
protected:
  void SetUp() override {
    GlTest::SetUp();
    std::memset(static_cast<void*>(&GLBASEVERTEX3F), 0, sizeof GLBASEVERTEX3F);
    orvex::GLVERT3FENABLEEDIT = false;
    orvex::GLVERT3FREMOVE = false;
  }
};

struct Shape {
  const char* what;
  float px, py, pz, radius;
  std::int32_t circles, lines;
  float tsize;
};

std::vector<GlCall> DRAW(const Shape& s) {
  GlRecording recording;
  orvex::SFERA(s.px, s.py, s.pz, s.radius, s.circles, s.lines, s.tsize);
  return recording.calls();
}

// Passes when both streams are the same call for call; otherwise names the first difference.
::testing::AssertionResult SAMESTREAM(const std::vector<GlCall>& expected,
                                      const std::vector<GlCall>& actual) {
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (!(expected[i] == actual[i]))
      return ::testing::AssertionFailure()
             << "call " << i << ": expected " << expected[i] << ", got " << actual[i];
  }
  if (expected.size() != actual.size())
    return ::testing::AssertionFailure()
           << "expected " << expected.size() << " calls, got " << actual.size();
  return ::testing::AssertionSuccess();
}

// The base shape, shapes that differ from it in one parameter each, the demo's three spheres and
// one with more vertices than SFERA keeps for a shape (40 strips of 122).
const std::vector<Shape> SHAPES = {
    {"base", 0, 0, 0, 2, 12, 8, 1},
    {"other x", 0.5f, 0, 0, 2, 12, 8, 1},
    {"other y", 0, 0.5f, 0, 2, 12, 8, 1},
    {"other z", 0, 0, 0.5f, 2, 12, 8, 1},
    {"other radius", 0, 0, 0, 3, 12, 8, 1},
    {"other columns", 0, 0, 0, 2, 13, 8, 1},
    {"other strips", 0, 0, 0, 2, 12, 9, 1},
    {"other texture size", 0, 0, 0, 2, 12, 8, 0.5f},
    {"orbiting sphere", 0, 0, 0, 2, 20, 20, 1},
    {"solid, base pass", 0, 0, 0, 5, 32, 32, 0.25f},
    {"solid, reflective pass", 0, 0, 0, 5, 32, 32, 1},
    {"too large to keep", 1, 2, 3, 4, 60, 40, 1},
};

TEST_F(SphereRepeat, EachShapeSendsTheSameCallsWhateverWasDrawnBefore) {
  std::vector<std::vector<GlCall>> first;
  for (const Shape& s : SHAPES) first.push_back(DRAW(s));
  for (std::size_t i = 1; i < 8; ++i)
    EXPECT_FALSE(SAMESTREAM(first[0], first[i])) << SHAPES[i].what << " drew the base's vertices";

  // Backwards, then each shape twice in a row, then forwards: more shapes than are kept, so
  // kept ones are replaced and worked out anew in between.
  std::vector<std::size_t> order;
  for (std::size_t i = SHAPES.size(); i-- > 0;) order.push_back(i);
  for (std::size_t i = 0; i < SHAPES.size(); ++i) order.insert(order.end(), {i, i});
  for (std::size_t i = 0; i < SHAPES.size(); ++i) order.push_back(i);
  for (std::size_t i : order) EXPECT_TRUE(SAMESTREAM(first[i], DRAW(SHAPES[i]))) << SHAPES[i].what;
}

TEST_F(SphereRepeat, KeptAndTooLargeShapesCoverTheSphere) {
  for (const Shape& s : {SHAPES[8], SHAPES.back()}) {
    const std::vector<GlCall> calls = DRAW(s);
    const std::size_t per_strip = 2 * (s.circles + 1);
    ASSERT_EQ(calls.size(), s.lines * (2 + 3 * per_strip)) << s.what;
    std::size_t k = 0;
    for (std::int32_t strip = 0; strip < s.lines; ++strip) {
      ASSERT_EQ(calls[k].name, "glBegin") << s.what;
      EXPECT_EQ(calls[k++].args[0], GL_TRIANGLE_STRIP) << s.what;
      for (std::size_t v = 0; v < per_strip; ++v, k += 3) {
        const std::string where = std::string(s.what) + ", strip " + std::to_string(strip) +
                                  " vertex " + std::to_string(v);
        ASSERT_EQ(calls[k].name, "glNormal3f") << where;
        ASSERT_EQ(calls[k + 1].name, "glTexCoord2f") << where;
        ASSERT_EQ(calls[k + 2].name, "glVertex3f") << where;
        const std::vector<double>& n = calls[k].args;
        const std::vector<double>& t = calls[k + 1].args;
        const std::vector<double>& p = calls[k + 2].args;
        const double centre[3] = {s.px, s.py, s.pz};
        for (int axis = 0; axis < 3; ++axis)
          EXPECT_NEAR(p[axis] - centre[axis], n[axis] * s.radius, 1e-5) << where;
        EXPECT_NEAR(std::hypot(n[0], n[1], n[2]), 1, 1e-6) << where;
        EXPECT_NEAR(t[0], -double(v / 2) / s.circles / s.tsize, 1e-6) << where;
        EXPECT_NEAR(t[1], double(strip + v % 2) / s.lines / s.tsize, 1e-6) << where;
      }
      ASSERT_EQ(calls[k++].name, "glEnd") << s.what;
    }
  }
}

TEST_F(SphereRepeat, AKeptShapeStillPassesEveryVertexThroughTheCapture) {
  const Shape& s = SHAPES[0];
  const std::vector<GlCall> plain = DRAW(s); // kept from here on
  std::vector<GlCall> vertices, others;
  for (const GlCall& c : plain) (c.name == "glVertex3f" ? vertices : others).push_back(c);

  // Silent: everything but the begin, end and vertex calls.
  orvex::GLVERT3FREMOVE = true;
  std::vector<GlCall> without_vertices;
  for (const GlCall& c : others)
    if (c.name != "glBegin" && c.name != "glEnd") without_vertices.push_back(c);
  EXPECT_TRUE(SAMESTREAM(without_vertices, DRAW(s))) << "silent";

  // Edit and silent: every vertex lands in its slot, in order.
  orvex::GLVERT3FENABLEEDIT = true;
  GLBASEVERTEX3F.GLVERT3FSETNUM = orvex::GLVERT3FSLOTS;
  DRAW(s);
  ASSERT_EQ(GLBASEVERTEX3F.GLVERT3FCOUNT, static_cast<std::int32_t>(vertices.size()));
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const orvex::TGLVECTOR& slot = GLBASEVERTEX3F.GLVERT3FOFFSET[static_cast<int>(i) + 1];
    EXPECT_TRUE(vertices[i] == (GlCall{"glVertex3f", {slot.X, slot.Y, slot.Z}}))
        << "slot " << i + 1;
  }

  // Edit with a slot moved: that vertex goes out moved, the others as they were.
  orvex::GLVERT3FREMOVE = false;
  GLBASEVERTEX3F.GLVERT3FCOUNT = 0;
  GLBASEVERTEX3F.GLVERT3FTMP[3] = {0, 0, 10};
  std::vector<GlCall> expected = plain;
  std::size_t seen = 0;
  for (GlCall& c : expected)
    if (c.name == "glVertex3f" && ++seen == 3) c.args[2] = static_cast<float>(c.args[2] + 10);
  EXPECT_TRUE(SAMESTREAM(expected, DRAW(s))) << "edit";
}

} // namespace
