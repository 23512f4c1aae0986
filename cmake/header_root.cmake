# Include roots that expose one source folder and nothing beside it.
#
# The sources include each other by paths from the repository root ("framework/render/gl.h"),
# but handing the root itself to the compiler would let any target reach every private header
# (platform/src, platform/sdl, the demo's, the tests'). Instead each library gets a folder in
# the build tree that holds a single link to its own sources under the same path, so
# "framework/render/gl.h" resolves and "platform/src/window.h" does not.

get_filename_component(ORVEX_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(ORVEX_HEADER_ROOTS ${CMAKE_CURRENT_BINARY_DIR}/include)

# Adds <build>/include/<NAME>/<RELATIVE_PATH>, a link to <source root>/<RELATIVE_PATH>, to the
# include directories of TARGET with the given scope (PUBLIC, PRIVATE or INTERFACE).
function(orvex_header_root TARGET SCOPE NAME RELATIVE_PATH)
  set(root ${ORVEX_HEADER_ROOTS}/${NAME})
  set(link ${root}/${RELATIVE_PATH})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${link})
    file(CREATE_LINK ${ORVEX_SOURCE_ROOT}/${RELATIVE_PATH} ${link} SYMBOLIC)
  endif()
  target_include_directories(${TARGET} ${SCOPE} $<BUILD_INTERFACE:${root}>)
endfunction()
