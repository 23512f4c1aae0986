// The demo on a driver of OpenGL 1.1, which has no cube maps (a system's own software renderer
// is one): the set-up makes no cube map and each frame draws the solid once, without its
// mirror, with no cube-map or texture-generation call and no GL error, while the orbiting
// sphere keeps the pace it has with the mirror (seven steps a frame).
#include "app/demo.h"
#include "app/scene.h"
#include "framework/render/gl.h"
#include "framework/window/ogl_window.h"
#include "gl/support/gl_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace orvex::test {

namespace {

bool NAMESACUBEMAP(const GlCall& call) {
  for (double arg : call.args)
    if (arg == GL_TEXTURE_CUBE_MAP ||
        (arg >= GL_TEXTURE_CUBE_MAP_POSITIVE_X && arg <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z) ||
        arg == GL_REFLECTION_MAP)
      return true;
  return false;
}

// The orbit angles of the frame's renders of the orbiting sphere, in order.
std::vector<double> ORBITANGLES(const std::vector<GlCall>& calls) {
  std::vector<double> angles;
  for (std::size_t i = 0; i + 1 < calls.size(); ++i)
    if (calls[i].name == "glRotatef" && calls[i].args[1] == 0 && calls[i].args[2] == 1 &&
        calls[i].args[3] == 0 && calls[i + 1] == GlCall{"glTranslatef", {10, 10, 0}})
      angles.push_back(calls[i].args[0]);
  return angles;
}

TEST(SceneOnOpenGl11, DrawsTheSolidWithoutItsMirrorAndKeepsTheOrbitsPace) {
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  GlVersionAnswer old_driver("1.1.0");
  std::vector<GlCall> setup;
  {
    GlRecording recording(true);
    app::DEMOSTARTUP(false);
    setup = recording.calls();
  }
  ASSERT_TRUE(ACTIVE);
  EXPECT_FALSE(app::CUBEMAPS);
  EXPECT_EQ(app::TEXREFLECTION, 0u) << "no cube map is made";
  for (const GlCall& call : setup) EXPECT_FALSE(NAMESACUBEMAP(call)) << "set-up: " << call;

  const double expected_angles[] = {7.0f / 5.0f, 14.0f / 5.0f};
  for (double expected_angle : expected_angles) {
    GlRecording recording(true);
    app::DEMOFRAME();
    for (const GlCall& call : recording.calls()) {
      EXPECT_FALSE(NAMESACUBEMAP(call)) << call;
      EXPECT_FALSE((call == GlCall{"glEnable", {GL_TEXTURE_GEN_S}})) << "no texture generation";
      EXPECT_FALSE((call == GlCall{"glViewport", {0, 0, 128, 128}})) << "no cube-map face";
    }
    // One render of the surroundings, seven orbit steps on from the last frame's.
    EXPECT_EQ(ORBITANGLES(recording.calls()),
              std::vector<double>{static_cast<float>(expected_angle)});
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  DELETEOGLWINDOW();
}

} // namespace

} // namespace orvex::test
