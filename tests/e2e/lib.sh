# Shared set-up of the end-to-end scenarios: a private Xvfb and the built programs.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib/scenario.sh"

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/stderr" ] && { echo "--- program's standard error:" >&2; cat "$work/stderr" >&2; }
  exit 1
}

# The search path the programs start with: the caller's, or (zenity hidden) one that finds no
# desktop tools. Message boxes must behave the same either way.
program_path=$PATH
mkdir -p "$work/no-programs"
with_zenity() {
  case $1 in
  present)
    command -v zenity >/dev/null || fail "zenity is not installed (scripts/deps installs it)"
    program_path=$PATH
    ;;
  hidden) program_path=$work/no-programs ;;
  esac
}

# Starts the demo from the build directory in the background; sets app_pid.
start_demo() {
  (cd "$build" && PATH=$program_path exec ./reflection-map) >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
}
