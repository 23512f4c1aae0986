// The layer's clock on a real system.
#include "native.h"

#include <chrono>

namespace orvex::platform::native {

std::uint32_t milliseconds() {
  // The monotonic clock counts from system start on Linux, as Win32's tick count does.
  auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_boot).count());
}

} // namespace orvex::platform::native
