// The layer's state, module by module. Each module keeps what it knows in one struct behind one
// accessor, and registers, when that accessor is first used, how the struct is given its
// starting value again. reset_layer_state() runs every registration: a program never calls it;
// a test does, so that many tests can run one after another in one process, each on a layer as
// it is when a program starts.
#pragma once

namespace orvex::platform {

enum class ResetStep {
  // Gives back what the module holds outside its own struct: windows destroyed with their
  // messages, native contexts and cursors deleted. Runs first, while every module still knows
  // what it holds.
  Release,
  // Gives the module's struct its starting value.
  Clear,
};

// Registers one step of a module's reset; the steps of one kind run in the order registered.
void register_module_reset(ResetStep step, void (*reset)());

// Runs every Release step, then every Clear step.
void reset_layer_state();

// The accessor of a module's state: made on first use, with its Clear step registered then.
template <class State> State& module_state() {
  static State* state = [] {
    static State kept{};
    register_module_reset(ResetStep::Clear, [] { module_state<State>() = State{}; });
    return &kept;
  }();
  return *state;
}

} // namespace orvex::platform
