// Includes the one header named by PROBE_HEADER, as a program linking the framework would.
#include PROBE_HEADER

int main() {
  return 0;
}
