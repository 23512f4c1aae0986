# Helpers for running the programs on a private virtual display; sourced by the scripts.

# Starts Xvfb with the given screen size, WIDTHxHEIGHT or WIDTHxHEIGHTxDEPTH (default depth 24),
# and any further server options, on a free display; sets DISPLAY and XVFB_PID.
# NOTE: an X server resets itself when its last client leaves and refuses every connection
# while it does; between one tool and the next there may be no client at all, hence -noreset.
start_xvfb() {
  local size=${1:-1280x1024}
  [[ $size == *x*x* ]] || size=${size}x24
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset "${@:2}" 3>"$fifo" \
    >/dev/null 2>&1 &
  XVFB_PID=$!
  local display
  read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$display"
}

# Stops the server started by start_xvfb. Never fails, so that an EXIT trap under set -e goes
# on to what follows it.
stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  XVFB_PID=
}

# Where windows are looked for: the root's children on a bare server; under a window manager,
# which puts each client window into a frame of its own, the whole tree (WINDOW_SEARCH=-tree).
WINDOW_SEARCH=${WINDOW_SEARCH:--children}

# The windows the search finds. Newer mutter (48 in Debian 13) draws its frames in a client of its own,
# whose frame windows carry the client's title too and come first in the tree: they are left
# out, so that a key or a size goes to the program's own window.
listed_windows() {
  xwininfo -root "$WINDOW_SEARCH" 2>/dev/null | grep -v '("mutter-x11-frames"'
}

# The first top-level window whose name matches, within a timeout (seconds); prints its id.
wait_for_window() {
  local pattern=$1 timeout=${2:-20} id
  for _ in $(seq $((timeout * 10))); do
    id=$(listed_windows | grep -E "$pattern" | head -1 | awk '{print $1}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until no top-level window matches the pattern.
# NOTE: grep -q stops reading at its first match; a writer still writing then dies of SIGPIPE
# and, under pipefail, the match counts as none. Output of several writes is taken whole first.
wait_for_window_gone() {
  local pattern=$1 timeout=${2:-20}
  for _ in $(seq $((timeout * 10))); do
    grep -qE "$pattern" <<<"$(listed_windows)" || return 0
    sleep 0.1
  done
  return 1
}

# Answers the demo's start-up question with a key (Return: Yes, Escape: No).
answer_question() {
  local key=$1 box
  box=$(wait_for_window '"Video!"') || { echo "no start-up question appeared" >&2; return 1; }
  # The key goes to the focused box as real input; a busy machine may need a second try.
  for _ in 1 2 3; do
    xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box" 2>/dev/null || true
    sleep 0.2
    xdotool key "$key"
    wait_for_window_gone '"Video!"' 5 && return 0
  done
  echo "the start-up question did not take the answer" >&2
  return 1
}
