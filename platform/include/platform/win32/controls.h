// Common controls: the status window. Its messages are numbered from WM_USER.
#pragma once

#include "platform/win32/messages.h"

#ifdef _WIN32
// The status window; it needs the declarations of <windows.h> first.
#include <commctrl.h>
#else

// Status window messages
constexpr UINT SB_SETTEXTA = WM_USER + 1;
constexpr UINT SB_GETTEXTA = WM_USER + 2;
constexpr UINT SB_SETPARTS = WM_USER + 4;
constexpr UINT SB_GETPARTS = WM_USER + 6;

HWND CreateStatusWindowA(LONG style, LPCSTR text, HWND parent, UINT id);

#endif // _WIN32
