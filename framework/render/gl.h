// The OpenGL and GLU headers, as every framework file includes them.
#pragma once

// Windows' GL headers need the Windows headers before them.
#include <platform/win32/base.h>

#include <GL/gl.h>
#include <GL/glu.h>
// The names after OpenGL 1.1 (cube maps, BGRA pixels, edge clamping, mipmap generation): some
// systems' GL/gl.h stops at 1.1 and leaves them to this header.
#include <GL/glext.h>

// NOTE: the GL headers define GL_VERSION_1_0 ... GL_VERSION_4_6 as feature-test macros. The
// framework's version table uses the same names for its constants, so the macros go here,
// once, before any framework header can see them.
#undef GL_VERSION_1_0
#undef GL_VERSION_1_1
#undef GL_VERSION_1_2
#undef GL_VERSION_1_3
#undef GL_VERSION_1_4
#undef GL_VERSION_1_5
#undef GL_VERSION_2_0
#undef GL_VERSION_2_1
#undef GL_VERSION_3_0
#undef GL_VERSION_3_1
#undef GL_VERSION_3_2
#undef GL_VERSION_3_3
#undef GL_VERSION_4_0
#undef GL_VERSION_4_1
#undef GL_VERSION_4_2
#undef GL_VERSION_4_3
#undef GL_VERSION_4_4
#undef GL_VERSION_4_5
#undef GL_VERSION_4_6
