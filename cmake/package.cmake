# The Debian packages, one per install component:
#   orvex-dev       everything `cmake --install` puts in place, under /usr;
#   reflection-map  the demo as an application, made where the build has the programs.
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
#         -DORVEX_TESTS=OFF -DORVEX_BENCH=OFF
#   cmake --build build-deb && (cd build-deb && cpack)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvex")
set(CPACK_PACKAGE_CONTACT "Orvex developers <orvex@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
if(ORVEX_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVEX_HOMEPAGE_URL})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL dev)
if(TARGET reflection-map)
  list(APPEND CPACK_COMPONENTS_ALL demo)
endif()

set(CPACK_DEBIAN_DEV_PACKAGE_NAME orvex-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "OpenGL 1.x application framework with a Win32-shaped window layer (development files)")
# What a program built on the installed package needs: the OpenGL and GLU headers and link
# libraries it uses directly (libGL, and libOpenGL and libGLX through CMake's GLVND targets),
# the layer's libraries for linking the static archives, and pkg-config, which both orvex.pc
# and the CMake package use to find those.
set(depends libsdl2-dev libsdl2-ttf-dev libpixman-1-dev libfontconfig-dev libx11-dev libwayland-dev libgl-dev
            libopengl-dev libglx-dev "libglu1-mesa-dev | libglu-dev" "pkgconf | pkg-config")
list(JOIN depends ", " CPACK_DEBIAN_DEV_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_DEV_PACKAGE_RECOMMENDS "cmake, g++")
if(ORVEX_SHARED)
  set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS ON)
endif()

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME reflection-map)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION graphics)
set(CPACK_COMPONENT_DEMO_DESCRIPTION
    "Live cube-map reflection demo drawn with OpenGL
A sky box, a tiled floor and a small orbiting sphere surround a solid of an
interpenetrating sphere and cube that mirrors them through a cube map rendered
afresh every frame.")
# The libraries the program links, as dpkg-shlibdeps finds them; beside them those that SDL
# loads at run time (GL on X11, EGL on Wayland) and the GL driver.
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, libegl-mesa0")
# The title bar on compositors that leave it to the program, and the message boxes in a Wayland
# session without X.
set(CPACK_DEBIAN_DEMO_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo, zenity")
include(CPack)
