# Helpers for running the programs under a private Wayland compositor (weston); sourced by the
# scripts. Needs xvfb.sh sourced first.

# Starts weston with the given backend ("x11": on a private Xvfb of the given size, with a seat
# of the X server's keyboard and pointer; "headless": no output and no input seat) and any
# further weston options. Sets
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR and WESTON_PID; with the X11 backend also DISPLAY, for the
# tools that drive and photograph the Xvfb underneath; the programs themselves run with DISPLAY
# unset and SDL_VIDEODRIVER=wayland.
start_weston() {
  local backend=${1:-x11} size=${2:-1024x768}
  WESTON_RUNTIME=$(mktemp -d)
  chmod 700 "$WESTON_RUNTIME"
  export XDG_RUNTIME_DIR=$WESTON_RUNTIME WAYLAND_DISPLAY=orvex-wayland
  # The panel's one launcher starts nothing: a click that lands on it by mistake opens no
  # terminal to take the keyboard focus from the program under test.
  cat >"$WESTON_RUNTIME/weston.ini" <<'INI'
[launcher]
icon=/usr/share/weston/icon_window.png
path=/bin/true
INI
  local options=(--backend="$backend-backend.so" --socket="$WAYLAND_DISPLAY" --idle-time=0
    --config="$WESTON_RUNTIME/weston.ini" --width="${size%x*}" --height="${size#*x}" "${@:3}")
  if [ "$backend" = x11 ]; then
    start_xvfb "$size" || return 1
  fi
  weston "${options[@]}" >"$WESTON_RUNTIME/weston.log" 2>&1 &
  WESTON_PID=$!
  # The compositor is ready once its socket is there and, with an output, its panel is drawn.
  local waited=0
  until [ -S "$WESTON_RUNTIME/$WAYLAND_DISPLAY" ]; do
    sleep 0.1
    waited=$((waited + 1))
    if [ $waited -gt 200 ] || ! kill -0 "$WESTON_PID" 2>/dev/null; then
      echo "weston did not start:" >&2
      cat "$WESTON_RUNTIME/weston.log" >&2
      return 1
    fi
  done
  if [ "$backend" = x11 ]; then
    wait_for_window '"Weston Compositor' >/dev/null || { echo "no weston output window" >&2; return 1; }
    sleep 1
    # NOTE: weston's X11 backend moves its pointer by the X pointer's steps, starting from a
    # place of its own, so the two differ by an offset until weston's pointer stops at an edge
    # of the output. Moving to both far corners makes them one, so input lands where xdotool
    # puts it.
    local width=${size%x*} height=${size#*x}
    xdotool mousemove 0 0
    sleep 0.2
    xdotool mousemove $((width - 1)) $((height - 1))
    sleep 0.2
  fi
}

stop_weston() {
  if [ -n "${WESTON_PID:-}" ]; then
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
  fi
  WESTON_PID=
  stop_xvfb
  [ -z "${WESTON_RUNTIME:-}" ] || rm -rf "$WESTON_RUNTIME"
  WESTON_RUNTIME=
}
