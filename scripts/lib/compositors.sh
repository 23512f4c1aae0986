# Helpers for GNOME's and KDE's window managers and compositors (mutter, KWin): starting them as
# nested Wayland compositors on a private Xvfb (scripts/deps compositors installs them). Sourced
# by the scripts; needs xvfb.sh sourced first.

# compositor_runs COMPOSITOR WAY: whether the compositor can run here in that way, "nested" (a
# Wayland compositor whose output is a window of an X server) or "x11" (an X11 window manager).
# GNOME 50's mutter can do neither (only a display of its own, or none); when it cannot, says so
# on standard output, for the scenario to go on without it.
compositor_runs() {
  [ "$1" = mutter ] || return 0
  mutter --help 2>&1 | grep -qE -- "^ *--$2 " && return 0
  echo "$1: skipped, $(mutter --version 2>/dev/null | head -1) cannot run as $([ "$2" = x11 ] &&
    echo "an X11 window manager" || echo "a compositor nested in an X server")"
  return 1
}

# Starts a compositor ("mutter" or "kwin") as a Wayland compositor whose one output is a window
# of a private Xvfb of the given size, at the Xvfb's origin, so that xdotool drives it and the
# Xvfb's screenshots show it. Needs a session bus (dbus-run-session). Sets WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR, DISPLAY (the Xvfb, for the tools) and COMPOSITOR_PID.
start_nested_compositor() {
  local compositor=$1 size=${2:-1024x768}
  COMPOSITOR_RUNTIME=$(mktemp -d)
  chmod 700 "$COMPOSITOR_RUNTIME"
  export XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME WAYLAND_DISPLAY=orvex-wayland
  start_xvfb "$size" || return 1
  # Services the session bus starts on demand (KWin's shortcuts) need the display.
  dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR 2>/dev/null || true
  case $compositor in
  mutter)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=$size mutter --wayland --nested --no-x11 \
      --wayland-display="$WAYLAND_DISPLAY" >"$COMPOSITOR_RUNTIME/compositor.log" 2>&1 &
    ;;
  kwin)
    # NOTE: Debian installs kwin_wayland with a file capability (to raise its own limits),
    # which a container without that capability refuses to execute; a copy carries none.
    cp /usr/bin/kwin_wayland "$COMPOSITOR_RUNTIME/kwin_wayland"
    "$COMPOSITOR_RUNTIME/kwin_wayland" --x11-display "$DISPLAY" --socket "$WAYLAND_DISPLAY" \
      --width "${size%x*}" --height "${size#*x}" >"$COMPOSITOR_RUNTIME/compositor.log" 2>&1 &
    ;;
  *) echo "unknown compositor '$compositor'" >&2; return 1 ;;
  esac
  COMPOSITOR_PID=$!
  local waited=0
  until [ -S "$COMPOSITOR_RUNTIME/$WAYLAND_DISPLAY" ] &&
    xwininfo -root -children 2>/dev/null | grep -q "${size%x*}x${size#*x}+0+0"; do
    sleep 0.1
    waited=$((waited + 1))
    if [ $waited -gt 300 ] || ! kill -0 "$COMPOSITOR_PID" 2>/dev/null; then
      echo "$compositor did not start:" >&2
      tail -20 "$COMPOSITOR_RUNTIME/compositor.log" >&2
      return 1
    fi
  done
  sleep 1
}

stop_nested_compositor() {
  if [ -n "${COMPOSITOR_PID:-}" ]; then
    kill "$COMPOSITOR_PID" 2>/dev/null || true
    wait "$COMPOSITOR_PID" 2>/dev/null || true
  fi
  COMPOSITOR_PID=
  stop_xvfb
  [ -n "${COMPOSITOR_RUNTIME:-}" ] && rm -rf "$COMPOSITOR_RUNTIME"
  COMPOSITOR_RUNTIME=
  return 0
}
