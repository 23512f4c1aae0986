// A message box shown in a process of its own must not outlive the program: zenity is one, and
// SDL 2's X11 box runs in a child of the program. (SDL 3's X11 box, behind the SDL 2 interface
// of sdl2-compat, runs inside the program and ends with it.)
#pragma once

#include <string>

namespace orvex::platform::native {

// While one exists, every child process the program starts is ended when the program ends: a
// program ended by a signal while its box waits takes the box along.
class BoxProcessTiedToProgram {
public:
  BoxProcessTiedToProgram();
  ~BoxProcessTiedToProgram();
  BoxProcessTiedToProgram(const BoxProcessTiedToProgram&) = delete;
  BoxProcessTiedToProgram& operator=(const BoxProcessTiedToProgram&) = delete;
};

// While one exists, an environment variable has another value (or none, for a null value).
class EnvironmentOverride {
public:
  EnvironmentOverride(const char* name, const char* value);
  ~EnvironmentOverride();
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
  const char* name_;
  bool had_value_ = false;
  std::string saved_;
};

// Whether the locale the environment names writes text in UTF-8 (a box started from it can show
// any character of its text).
bool environment_locale_is_utf8();

} // namespace orvex::platform::native
