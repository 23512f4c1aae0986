# Shared set-up of the scenarios under Wayland: weston with its X11 backend on a private Xvfb,
# the programs run as Wayland clients only, input and screenshots through the Xvfb underneath
# (weston's output is one X window at the Xvfb's origin, so its pixels are the screen's).
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$root/scripts/lib/scenario.sh"
. "$root/scripts/lib/weston.sh"

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  stop_weston
  rm -rf "$work"
}
trap cleanup EXIT

shots="$build/wayland-shots"
mkdir -p "$shots"

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/stderr" ] && { echo "--- program's standard error (last lines):" >&2; grep -v '^\[' "$work/stderr" | tail -20 >&2; }
  [ -n "${WESTON_RUNTIME:-}" ] && [ -f "$WESTON_RUNTIME/weston.log" ] &&
    { echo "--- weston (last lines):" >&2; tail -5 "$WESTON_RUNTIME/weston.log" >&2; }
  exit 1
}

# Starts a program of the build directory as a Wayland client in the background, its protocol
# traffic in $work/stderr; sets app_pid.
start_client() {
  (cd "$build" && exec env -u DISPLAY SDL_VIDEODRIVER=wayland WAYLAND_DEBUG=client "./$1" "${@:2}") \
    >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
}

# Clicks the client window's title bar, which gives it the keyboard focus.
focus_client_window() {
  xdotool mousemove $((win_x + 100)) $((bar_y + bar_h / 2)) click 1
  sleep 0.5
}

shot() {
  import -window root "$shots/$1.png"
  echo "$shots/$1.png"
}

# The start-up question: a box shown by a helper process of the demo (no X display to draw
# one on), where answer_question (xvfb.sh) looks for the box's own X window. Answers it with a
# key (Return: Yes, Escape: No), again if the box stays.
answer_helper_question() {
  local key=$1 box=
  for _ in $(seq 200); do
    box=$(pgrep -P "$app_pid" | head -1) && [ -n "$box" ] && break
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$box" ] || { echo "no start-up question appeared" >&2; return 1; }
  sleep 1.5 # until the box is drawn and has the keyboard
  for _ in 1 2 3 4 5; do
    xdotool key "$key"
    for _ in $(seq 30); do
      kill -0 "$box" 2>/dev/null || return 0
      sleep 0.1
    done
  done
  echo "the start-up question did not take the answer" >&2
  return 1
}

# "x y width title_height state" of the client window with a title bar on the screen, from a
# screenshot: the left end, top and width of its title bar, the bar's height, and whether the
# window is active.
locate_window() {
  python3 "$here/locate_window.py" "$1"
}

# Waits until the program's window shows a frame (its title bar is found) and makes it the
# active one (a click on its title) if it is not, unless told "unfocused"; sets win_x, win_y
# (client area origin on the screen), win_w and bar_h.
wait_for_client_window() {
  local found
  for _ in $(seq 60); do
    import -window root "$work/find.png" 2>/dev/null &&
      found=$(locate_window "$work/find.png") && [ -n "$found" ] && break
    found=
    sleep 0.5
  done
  [ -n "$found" ] || return 1
  local state
  read -r win_x bar_y win_w bar_h state <<<"$found"
  win_y=$((bar_y + bar_h))
  [ "$state" = active ] || [ "${1:-}" = unfocused ] || focus_client_window
}


# KWin's Breeze rounds the title bar's top corners (five pixels each in KWin 5, seven in KWin 6),
# so the bar found is narrower than the window: gives win_x and win_w the window's own.
breeze_corners() {
  [ "$compositor" = kwin ] || return 0
  case $win_w in
  790 | 786) win_x=$((win_x - (800 - win_w) / 2)) win_w=800 ;;
  esac
}

# After the start-up question: waits for the demo's own window (the question's box may still be
# fading out, its bar of KWin's colour; the demo's is wider) and sets win_x, win_y, win_w, bar_h.
wait_for_demo_window() {
  for _ in $(seq 20); do
    wait_for_client_window || fail "$compositor: no window with a title bar: $(shot "$compositor-no-window")"
    [ "$win_w" -ge 786 ] && break
    sleep 0.5
  done
  breeze_corners
}
