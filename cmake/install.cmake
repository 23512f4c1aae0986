# What `cmake --install` puts in place: the framework's and the layer's public headers, the two
# libraries, the CMake package Orvex (targets Orvex::orvex and Orvex::platform), orvex.pc and
# the starter's sources to copy.
include(CMakePackageConfigHelpers)

# What follows is the development package's (CPack's component "dev"); the demo's application
# files are the component "demo" (app/CMakeLists.txt).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME dev)

set(ORVEX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvex)

# Every framework header is public; of the layer, only its public header, win32.h, and the
# parts it gathers (win32/).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/framework/ DESTINATION ${ORVEX_INSTALL_INCLUDEDIR}/framework
        FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/include/platform/
        DESTINATION ${ORVEX_INSTALL_INCLUDEDIR}/platform FILES_MATCHING PATTERN "*.h")

# On Windows the framework runs on the genuine API and there is no layer to install; its header
# then only includes the system's headers.
# The smallest complete program, to copy as the start of a new one.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/starter/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/orvex/starter)

set(ORVEX_INSTALLED_TARGETS orvex)
set(ORVEX_WITH_LAYER OFF)
if(TARGET orvex_platform)
  list(APPEND ORVEX_INSTALLED_TARGETS orvex_platform)
  set(ORVEX_WITH_LAYER ON)
endif()
if(ORVEX_SHARED)
  # The framework finds the layer next to itself wherever the two are installed.
  set_target_properties(${ORVEX_INSTALLED_TARGETS} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    INSTALL_RPATH "$ORIGIN")
endif()
install(TARGETS ${ORVEX_INSTALLED_TARGETS} EXPORT OrvexTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT OrvexTargets NAMESPACE Orvex:: DESTINATION ${ORVEX_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrvexConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/OrvexConfig.cmake
                              INSTALL_DESTINATION ${ORVEX_CMAKE_DIR})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvexConfig.cmake ${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
        DESTINATION ${ORVEX_CMAKE_DIR})

if(NOT ORVEX_WITH_LAYER)
  return()
endif()
# The pkg-config file finds its prefix from where it lies, so one file serves every prefix
# (a temporary one as well as the Debian package's /usr).
file(RELATIVE_PATH ORVEX_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" ORVEX_PC_TO_PREFIX "${ORVEX_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/orvex.pc.in ${PROJECT_BINARY_DIR}/orvex.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orvex.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
