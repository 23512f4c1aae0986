// The demo on the real driver made older with Mesa's own overrides, each in a process of its
// own (the driver reads them once per process). A driver with cube maps (OpenGL 1.3 and later,
// or 1.1 with the cube-map extension) gets the mirror. One without (1.1 without the extension,
// as a system's own software renderer is): the set-up makes no cube map and each frame draws
// the solid once, without its mirror, with no cube-map or texture-generation call and no GL
// error, while the orbiting sphere keeps the pace it has with the mirror (seven steps a frame).
#include "app/demo.h"
#include "app/scene.h"
#include "framework/render/gl.h"
#include "framework/window/ogl_window.h"
#include "gl/support/gl_recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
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

struct OlderDriver {
  const char* name;
  const char* version;    // MESA_GL_VERSION_OVERRIDE
  const char* extensions; // MESA_EXTENSION_OVERRIDE, or null
  bool cube_maps;
};

std::ostream& operator<<(std::ostream& out, const OlderDriver& d) {
  return out << d.name;
}

// The demo's set-up and two frames on the driver this process has; what differs from the
// driver's row, one line each (empty when all holds).
std::string SCENEONDRIVER(const OlderDriver& d) {
  std::ostringstream problems;
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  std::vector<GlCall> setup;
  {
    GlRecording recording(true);
    app::DEMOSTARTUP(false);
    setup = recording.calls();
  }
  if (!ACTIVE) return "no window\n";
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string(version).rfind(d.version, 0) != 0)
    problems << "the driver says version " << (version ? version : "(none)") << "\n";
  if (app::CUBEMAPS != d.cube_maps) problems << "CUBEMAPS is " << app::CUBEMAPS << "\n";
  if ((app::TEXREFLECTION != 0) != d.cube_maps)
    problems << "TEXREFLECTION is " << app::TEXREFLECTION << "\n";
  bool setup_names_cube_maps = false;
  for (const GlCall& call : setup) setup_names_cube_maps |= NAMESACUBEMAP(call);
  if (setup_names_cube_maps != d.cube_maps)
    problems << "the set-up names cube maps: " << setup_names_cube_maps << "\n";

  const double expected_angles[] = {7.0f / 5.0f, 14.0f / 5.0f};
  for (double expected_angle : expected_angles) {
    GlRecording recording(true);
    app::DEMOFRAME();
    bool frame_names_cube_maps = false, texture_generation = false, cube_map_faces = false;
    for (const GlCall& call : recording.calls()) {
      frame_names_cube_maps |= NAMESACUBEMAP(call);
      texture_generation |= call == GlCall{"glEnable", {GL_TEXTURE_GEN_S}};
      cube_map_faces |= call == GlCall{"glViewport", {0, 0, 128, 128}};
    }
    if (frame_names_cube_maps != d.cube_maps || texture_generation != d.cube_maps ||
        cube_map_faces != d.cube_maps)
      problems << "a frame names cube maps " << frame_names_cube_maps << ", generates texture "
               << "coordinates " << texture_generation << ", renders cube-map faces "
               << cube_map_faces << "\n";
    // One render of the surroundings for the frame, seven orbit steps on from the last frame's;
    // with the mirror six more for the cube map's faces come first.
    std::vector<double> angles = ORBITANGLES(recording.calls());
    if (angles.empty() || angles.back() != static_cast<float>(expected_angle))
      problems << "the frame's orbit ends at " << (angles.empty() ? -1 : angles.back())
               << " degrees, not " << static_cast<float>(expected_angle) << "\n";
  }
  if (GLenum error = glGetError(); error != GL_NO_ERROR) problems << "GL error " << error << "\n";
  DELETEOGLWINDOW();
  return problems.str();
}

class SceneOnOlderDriver : public ::testing::TestWithParam<OlderDriver> {};

TEST_P(SceneOnOlderDriver, HasItsMirrorWhereCubeMapsWork) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const OlderDriver& d = GetParam();
  // The child process starts afresh from the program's beginning, with these overrides.
  setenv("MESA_GL_VERSION_OVERRIDE", d.version, 1);
  if (d.extensions)
    setenv("MESA_EXTENSION_OVERRIDE", d.extensions, 1);
  else
    unsetenv("MESA_EXTENSION_OVERRIDE");
  EXPECT_EXIT(
      {
        std::string problems = SCENEONDRIVER(d);
        std::fputs(problems.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(problems.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  unsetenv("MESA_GL_VERSION_OVERRIDE");
  unsetenv("MESA_EXTENSION_OVERRIDE");
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, SceneOnOlderDriver,
    ::testing::Values(OlderDriver{"Gl11", "1.1", "-GL_ARB_texture_cube_map", false},
                      OlderDriver{"Gl11WithCubeMapExtension", "1.1", nullptr, true},
                      OlderDriver{"Gl13", "1.3", nullptr, true},
                      OlderDriver{"Gl20", "2.0", nullptr, true}),
    [](const ::testing::TestParamInfo<OlderDriver>& row) { return std::string(row.param.name); });

} // namespace

} // namespace orvex::test
