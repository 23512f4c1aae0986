// Process-level basics: the module handle, the tick count and the thread's last error.
#include "native.h"

#include <platform/win32.h>

namespace {
DWORD last_error = 0;
// The program's own module; the layer knows no other.
constexpr HMODULE kProgramInstance{1};
} // namespace

HMODULE GetModuleHandleA(LPCSTR name) {
  if (name) return SetLastError(ERROR_FILE_NOT_FOUND), nullptr;
  return kProgramInstance;
}

DWORD GetTickCount() {
  return orvex::platform::native::milliseconds();
}

DWORD GetLastError() {
  return last_error;
}
void SetLastError(DWORD code) {
  last_error = code;
}
