// No display for the layer's message boxes while it lives: DISPLAY and WAYLAND_DISPLAY are unset
// and put back afterwards, so that a test that makes an "Error" box gets its text on standard
// error even where it runs inside a desktop session, and no box waits for an answer.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace orvex::test {

class ScopedNoDisplay {
public:
  ScopedNoDisplay() {
    for (Saved& s : saved_) {
      if (const char* value = std::getenv(s.name)) s.value = value;
      unsetenv(s.name);
    }
  }
  ~ScopedNoDisplay() {
    for (const Saved& s : saved_)
      if (s.value) setenv(s.name, s.value->c_str(), 1);
  }
  ScopedNoDisplay(const ScopedNoDisplay&) = delete;
  ScopedNoDisplay& operator=(const ScopedNoDisplay&) = delete;

private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved_[2] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};
};

} // namespace orvex::test
