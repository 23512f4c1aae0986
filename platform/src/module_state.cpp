// The registry of the modules' resets.
#include "module_state.h"

#include <vector>

namespace orvex::platform {

namespace {

struct Resets {
  std::vector<void (*)()> release;
  std::vector<void (*)()> clear;
};

Resets& resets() {
  static Resets kept;
  return kept;
}

} // namespace

void register_module_reset(ResetStep step, void (*reset)()) {
  (step == ResetStep::Release ? resets().release : resets().clear).push_back(reset);
}

void reset_layer_state() {
  // A step may reach a module used for the first time, which registers its own: index, not
  // iterators.
  for (std::size_t i = 0; i < resets().release.size(); ++i) resets().release[i]();
  for (std::size_t i = 0; i < resets().clear.size(); ++i) resets().clear[i]();
}

} // namespace orvex::platform
