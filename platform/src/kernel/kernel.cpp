// Process-level basics: the module handle, the tick count and the thread's last error.
#include "module_state.h"
#include "native.h"

#include <platform/win32/kernel.h>

namespace {

struct KernelState {
  DWORD last_error = 0;
};

KernelState& state() {
  return orvex::platform::module_state<KernelState>();
}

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
  return state().last_error;
}
void SetLastError(DWORD code) {
  state().last_error = code;
}
