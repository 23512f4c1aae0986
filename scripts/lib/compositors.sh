# Helpers for GNOME's and KDE's window managers and compositors (mutter, KWin): starting them as
# nested Wayland compositors on a private Xvfb (scripts/deps compositors installs them). Sourced
# by the scripts; needs xvfb.sh sourced first.

# compositor_runs COMPOSITOR WAY: whether the compositor can run here in that way, "nested" (a
# Wayland compositor whose output is a window of an X server), "x11" (an X11 window manager) or
# "headless" (a Wayland compositor of its own with a virtual monitor). GNOME 50's mutter can do
# neither of the first two; when it cannot, says so on standard output, for the scenario to go
# on without it.
# (Its help is read whole before grep: see wait_for_window_gone in xvfb.sh.)
compositor_runs() {
  [ "$1" = mutter ] || return 0
  grep -qE -- "^ *--$2 " <<<"$(mutter --help 2>&1)" && return 0
  echo "$1: skipped, $(mutter --version 2>/dev/null | head -1) cannot run as $([ "$2" = x11 ] &&
    echo "an X11 window manager" || echo "a compositor nested in an X server")"
  return 1
}

# Starts a compositor ("mutter" or "kwin") as a Wayland compositor whose one output is a window
# of a private Xvfb of the given size, at the Xvfb's origin, so that xdotool drives it and the
# Xvfb's screenshots show it. Needs a session bus (dbus-run-session). Sets WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR, DISPLAY (the Xvfb, for the tools) and COMPOSITOR_PID. With a third argument
# "xwayland" the compositor also runs Xwayland, whose display and authority file it sets as
# XWAYLAND_DISPLAY and XWAYLAND_AUTHORITY (empty where it needs none).
start_nested_compositor() {
  local compositor=$1 size=${2:-1024x768} with_x=${3:-}
  COMPOSITOR_RUNTIME=$(mktemp -d)
  chmod 700 "$COMPOSITOR_RUNTIME"
  export XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME WAYLAND_DISPLAY=orvex-wayland
  start_xvfb "$size" || return 1
  # Services the session bus starts on demand (KWin's shortcuts) need the display.
  dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR 2>/dev/null || true
  # With Xwayland, the compositor starts a program of its own that writes down the display it
  # gives its X clients.
  # (and the file that authorises them).
  local x_options=(--no-x11) reporter=()
  if [ "$with_x" = xwayland ]; then
    x_options=()
    reporter=("$(x_display_reporter)")
  fi
  case $compositor in
  mutter)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=$size mutter --wayland --nested "${x_options[@]}" \
      --wayland-display="$WAYLAND_DISPLAY" "${reporter[@]}" \
      >"$COMPOSITOR_RUNTIME/compositor.log" 2>&1 &
    ;;
  kwin)
    # NOTE: Debian installs kwin_wayland with a file capability (to raise its own limits),
    # which a container without that capability refuses to execute; a copy carries none.
    cp /usr/bin/kwin_wayland "$COMPOSITOR_RUNTIME/kwin_wayland"
    x_options=()
    [ "$with_x" = xwayland ] && x_options=(--xwayland)
    "$COMPOSITOR_RUNTIME/kwin_wayland" --x11-display "$DISPLAY" --socket "$WAYLAND_DISPLAY" \
      --width "${size%x*}" --height "${size#*x}" "${x_options[@]}" "${reporter[@]}" \
      >"$COMPOSITOR_RUNTIME/compositor.log" 2>&1 &
    ;;
  *) echo "unknown compositor '$compositor'" >&2; return 1 ;;
  esac
  COMPOSITOR_PID=$!
  local waited=0
  until [ -S "$COMPOSITOR_RUNTIME/$WAYLAND_DISPLAY" ] &&
    grep -q "${size%x*}x${size#*x}+0+0" <<<"$(xwininfo -root -children 2>/dev/null)"; do
    sleep 0.1
    waited=$((waited + 1))
    if [ $waited -gt 300 ] || ! kill -0 "$COMPOSITOR_PID" 2>/dev/null; then
      echo "$compositor did not start:" >&2
      tail -20 "$COMPOSITOR_RUNTIME/compositor.log" >&2
      return 1
    fi
  done
  if [ "$with_x" = xwayland ]; then wait_for_xwayland "$compositor" || return 1; fi
  sleep 1
}

# A program for the compositor to start once its Xwayland is up, which writes down the display
# it gives its X clients (and the file that authorises them); prints its path.
x_display_reporter() {
  local reporter=$COMPOSITOR_RUNTIME/report-x-display
  cat >"$reporter" <<REPORT
#!/bin/sh
echo "\$DISPLAY \${XAUTHORITY:-}" >"$COMPOSITOR_RUNTIME/x-display.tmp"
mv "$COMPOSITOR_RUNTIME/x-display.tmp" "$COMPOSITOR_RUNTIME/x-display"
exec sleep 100000
REPORT
  chmod +x "$reporter"
  echo "$reporter"
}

# Waits for the display the reporter writes down to answer; sets XWAYLAND_DISPLAY and
# XWAYLAND_AUTHORITY.
wait_for_xwayland() {
  XWAYLAND_DISPLAY= XWAYLAND_AUTHORITY=
  for _ in $(seq 300); do
    [ -s "$COMPOSITOR_RUNTIME/x-display" ] &&
      read -r XWAYLAND_DISPLAY XWAYLAND_AUTHORITY <"$COMPOSITOR_RUNTIME/x-display" &&
      XAUTHORITY=$XWAYLAND_AUTHORITY xdpyinfo -display "$XWAYLAND_DISPLAY" >/dev/null 2>&1 && return 0
    XWAYLAND_DISPLAY=
    kill -0 "$COMPOSITOR_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "$1 started no Xwayland:" >&2
  tail -20 "$COMPOSITOR_RUNTIME/compositor.log" >&2
  return 1
}

# Starts mutter as a Wayland compositor of its own with one virtual monitor of the given size
# and no window on any X server, and its Xwayland, as start_nested_compositor does with
# "xwayland" (the same variables; no DISPLAY). Nested in an X server, mutter moves its pointer
# by the server's absolute positions only and offers its clients no relative pointer motion,
# without which Xwayland cannot hold the pointer for a program that moves it back after each
# motion; on its own, its input comes from its remote-desktop D-Bus service as from a real
# device (tests/desktop/remote_desktop_input.py). Needs a session bus (dbus-run-session).
start_headless_mutter() {
  local size=${1:-1280x1024}
  COMPOSITOR_RUNTIME=$(mktemp -d)
  chmod 700 "$COMPOSITOR_RUNTIME"
  export XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME WAYLAND_DISPLAY=orvex-wayland
  unset DISPLAY
  mutter --wayland --headless --virtual-monitor "$size" --wayland-display="$WAYLAND_DISPLAY" \
    "$(x_display_reporter)" >"$COMPOSITOR_RUNTIME/compositor.log" 2>&1 &
  COMPOSITOR_PID=$!
  wait_for_xwayland mutter || return 1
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

# KWin's workspaces through its own D-Bus service, which a Wayland client cannot reach and which
# KWin 6.7 keeps from its X clients too. kwin_add_desktop adds a second one after the first;
# kwin_show_desktop N shows workspace N (from 0), named by its id in KWin's list.
kwin_desktops() {
  dbus-send --session --print-reply --dest=org.kde.KWin /VirtualDesktopManager "$@"
}
kwin_add_desktop() {
  kwin_desktops org.kde.KWin.VirtualDesktopManager.createDesktop uint32:1 string:Two >/dev/null
}
kwin_show_desktop() {
  local property=(string:org.kde.KWin.VirtualDesktopManager) id
  id=$(kwin_desktops org.freedesktop.DBus.Properties.Get "${property[@]}" string:desktops |
    grep -A1 "uint32 $1\$" | grep -o '"[^"]*"' | tr -d '"')
  [ -n "$id" ] || return 1
  kwin_desktops org.freedesktop.DBus.Properties.Set "${property[@]}" string:current \
    "variant:string:$id" >/dev/null
  sleep 1
}
