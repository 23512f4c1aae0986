# The Debian package orvex-dev: everything `cmake --install` puts in place, under /usr.
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
#         -DORVEX_TESTS=OFF -DORVEX_BENCH=OFF
#   cmake --build build-deb --target orvex && (cd build-deb && cpack)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvex-dev)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvex")
set(CPACK_PACKAGE_CONTACT "Orvex developers <orvex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "OpenGL 1.x application framework with a Win32-shaped window layer (development files)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# What a program built on the installed package needs: the OpenGL and GLU headers and link
# libraries it uses directly (libGL, and libOpenGL and libGLX through CMake's GLVND targets),
# the layer's libraries for linking the static archives, and pkg-config, which both orvex.pc
# and the CMake package use to find those.
set(depends libsdl2-dev libsdl2-ttf-dev libpixman-1-dev libfontconfig-dev libx11-dev libwayland-dev libgl-dev
            libopengl-dev libglx-dev "libglu1-mesa-dev | libglu-dev" "pkgconf | pkg-config")
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cmake, g++")
if(ORVEX_SHARED)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
