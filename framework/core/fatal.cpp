#include "framework/core/fatal.h"

#include <platform/win32/windowing.h>

#include <cstdio>
#include <cstdlib>

namespace orvex {

namespace {

FATALHANDLER fatal_handler = nullptr;

} // namespace

void FAILEDCHECK(const char* text, int exit_code) {
  MessageBoxA(0, text, "Error", MB_OK);
  std::fflush(stdout);
  if (FATALHANDLER handler = fatal_handler) handler(text, exit_code);
  std::exit(exit_code);
}

FATALHANDLER SETFATALHANDLER(FATALHANDLER handler) {
  FATALHANDLER previous = fatal_handler;
  fatal_handler = handler;
  return previous;
}

} // namespace orvex
