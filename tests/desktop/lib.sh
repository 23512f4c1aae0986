# Shared set-up of the desktop scenarios: the e2e set-up, then a window manager with a panel
# along the top of a private Xvfb; or, as in a GNOME or KDE Wayland session, mutter or KWin as a
# Wayland compositor nested in the Xvfb, the program and the panel their X clients through
# Xwayland, the input coming from the Xvfb's devices as a user's does.
# usage: . lib.sh <build directory> <openbox | xfwm4 | mutter | kwin | xwayland-mutter | xwayland-kwin>
wm=$2
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" "$1"
. "$root/scripts/lib/compositors.sh"
panel_height=

# Under Xwayland, pointer and keys go through the Xvfb under the compositor (a window's own
# coordinates made absolute: the compositor's output stands at the Xvfb's origin, one to one);
# questions about windows and workspaces go to the program's display.
if [[ $wm == xwayland-* ]]; then
  xdotool() {
    case $1 in
    mousemove | mousedown | mouseup | click | key | keydown | keyup | mousemove_relative)
      if [ -n "${remote_input_fd:-}" ]; then
        remote_xdotool "$@"
        return
      fi
      local args=() ox oy
      while [ $# -gt 0 ]; do
        if [ "$1" = --window ]; then
          read -r ox oy _ _ <<<"$(geometry "$2")"
          args+=($((ox + $3)) $((oy + $4)))
          shift 4
        else
          args+=("$1")
          shift
        fi
      done
      DISPLAY=$HOST_DISPLAY XAUTHORITY= command xdotool "${args[@]}"
      ;;
    *) command xdotool "$@" ;;
    esac
  }
  # A rootless X server has no picture of its root: the screen is photographed on the Xvfb
  # that shows the compositor's output.
  import() {
    if [ "$1 $2" = "-window root" ]; then
      DISPLAY=$HOST_DISPLAY XAUTHORITY= command import "$@"
    else
      command import "$@"
    fi
  }
fi

# A scenario that moves the pointer by relative motion, as a mouse does (move_pointer_by), sets
# relative_pointer=1 before start_desktop. Under Xwayland the compositor then gets it as real
# relative motion: KWin through its fake-input protocol (allowed to any client), mutter as a
# compositor of its own (start_headless_mutter) with all its input from its remote-desktop
# service, there being no X server under it.
relative_pointer=
# mutter runs on its own that way too where it cannot nest in an X server (GNOME 50); then there
# is no picture of the whole screen (headless_compositor=1), only of the program's windows.
headless_compositor=

# Starts the window manager and its top panel; sets panel_height once the panel has reserved
# its strip of the screen.
start_desktop() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  if [[ $wm == xwayland-* ]]; then
    if [ "$wm" = xwayland-mutter ] &&
      { [ -n "$relative_pointer" ] || ! compositor_runs mutter nested >/dev/null; }; then
      headless_compositor=1
      start_headless_mutter "${1:-1280x1024}" || fail "$wm did not start"
      start_remote_input
    else
      [ -z "$relative_pointer" ] || export KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
      start_nested_compositor "${wm#xwayland-}" "${1:-1280x1024}" xwayland || fail "$wm did not start"
    fi
    export COMPOSITOR_WAYLAND_DISPLAY=$WAYLAND_DISPLAY
    export HOST_DISPLAY=${DISPLAY:-} DISPLAY=$XWAYLAND_DISPLAY XAUTHORITY=$XWAYLAND_AUTHORITY
    # SDL takes the X display where it finds one; a Wayland one it is not told of.
    unset WAYLAND_DISPLAY
  else
    # A scenario may bring an X server of its own (real monitor outputs) instead of the Xvfb.
    if [ "$(type -t start_x_server)" = function ]; then
      start_x_server || fail "$wm: the X server did not start"
    else
      start_xvfb "${1:-1280x1024}"
    fi
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
  fi
  # A scenario may set up the screen (its monitors) before the window manager reads it.
  [ "$(type -t before_window_manager)" != function ] || before_window_manager
  # Services the session bus starts on demand (KWin's shortcuts) need the display.
  dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR 2>/dev/null || true
  # The panel keeps above normal windows. Under mutter it is a plain dock, as GNOME's own panel
  # is: mutter 48 keeps a window that asks to stay above over a full-screen one too.
  local layer=top
  [[ $wm == *mutter ]] && layer=normal
  cat >"$work/tint2rc" <<RC
panel_items = T
panel_size = 100% 30
panel_position = top center horizontal
panel_layer = $layer
strut_policy = follow_size
background_color = #c03030 100
panel_background_id = 0
RC
  case $wm in
  xwayland-*)
    # The compositor is the window manager of its X clients.
    wait_for_wm || fail "$wm: no window manager on the Xwayland display"
    tint2 -c "$work/tint2rc" >"$work/panel.log" 2>&1 &
    desktop_pids+=($!)
    ;;
  openbox | mutter | kwin)
    # GNOME's and KDE's own panels need their whole shells; tint2 reserves the same strip.
    case $wm in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --replace --sm-disable >"$work/wm.log" 2>&1 & ;;
    kwin) kwin_x11 --replace >"$work/wm.log" 2>&1 & ;;
    esac
    desktop_pids=($!)
    wait_for_wm || fail "$wm did not start"
    tint2 -c "$work/tint2rc" >"$work/panel.log" 2>&1 &
    desktop_pids+=($!)
    ;;
  xfwm4)
    # The panel and the window manager keep their settings in xfconf, over the session bus
    # that the caller started (dbus-run-session).
    xfwm4 --compositor=on >"$work/wm.log" 2>&1 &
    desktop_pids=($!)
    wait_for_wm || fail "xfwm4 did not start"
    xfce4-panel >"$work/panel.log" 2>&1 &
    desktop_pids+=($!)
    ;;
  *) fail "unknown window manager '$wm'" ;;
  esac
  for _ in $(seq 200); do
    panel_height=$(xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' '{print $3+0}')
    [ "${panel_height:-0}" -gt 0 ] && break
    # NOTE: KWin 6.7 as a Wayland compositor names _NET_WORKAREA among what it supports but never
    # sets it on the Xwayland root: there the panel's own strut, once it has set one, says it.
    if [[ $wm == xwayland-* ]] && ! xprop -root _NET_WORKAREA 2>/dev/null | grep -q =; then
      local dock
      for dock in $(xdotool search --class tint2 2>/dev/null); do
        panel_height=$(xprop -id "$dock" _NET_WM_STRUT 2>/dev/null | awk -F'[=,]' '/=/ {print $4+0}')
        [ "${panel_height:-0}" -gt 0 ] && break
      done
      [ "${panel_height:-0}" -gt 0 ] && break
    fi
    sleep 0.1
  done
  [ "${panel_height:-0}" -gt 0 ] || fail "$wm: the panel reserved no space at the top"
  sleep 0.5
}

# Moves the pointer by DX,DY as a mouse does: a motion, not a new position.
move_pointer_by() {
  case $wm in
  xwayland-kwin)
    WAYLAND_DISPLAY=$COMPOSITOR_WAYLAND_DISPLAY "$build/fake-pointer-motion" "$1" "$2" ||
      fail "$wm: the pointer could not be moved by relative motion"
    ;;
  *) xdotool mousemove_relative -- "$1" "$2" ;;
  esac
}

# mutter's remote-desktop input (tests/desktop/remote_desktop_input.py), a process that keeps
# the session; remote_input sends it one command and waits for mutter to have taken it.
start_remote_input() {
  mkfifo "$work/remote-input"
  /usr/bin/python3 "$root/tests/desktop/remote_desktop_input.py" <"$work/remote-input" \
    >"$work/remote-input.log" 2>&1 &
  desktop_pids+=($!)
  exec {remote_input_fd}>"$work/remote-input"
  for _ in $(seq 100); do
    grep -q ready "$work/remote-input.log" && return 0
    sleep 0.1
  done
  fail "$wm: no remote-desktop input: $(cat "$work/remote-input.log")"
}

remote_input() {
  local before
  before=$(grep -c done "$work/remote-input.log" || true)
  echo "$*" >&"$remote_input_fd"
  for _ in $(seq 100); do
    [ "$(grep -c done "$work/remote-input.log" || true)" -gt "$before" ] && return 0
    sleep 0.02
  done
  fail "$wm: mutter did not take the input '$*': $(tail -3 "$work/remote-input.log")"
}

# xdotool's pointer and key commands as remote-desktop input. A position is reached by relative
# motion from the screen's top-left corner, where a motion far beyond it leaves the pointer.
# NOTE: a pointer still locked in a window (a look just ended) is let go by the first motion
# that takes it out of the window, and then stands where it was locked: a second motion
# reaches the corner.
remote_xdotool() {
  local ox oy
  case $1 in
  mousemove)
    if [ "$2" = --window ]; then
      read -r ox oy _ _ <<<"$(geometry "$3")"
      set -- mousemove $((ox + $4)) $((oy + $5))
    fi
    remote_input motion -100000 -100000
    remote_input motion -100000 -100000
    remote_input motion "$2" "$3"
    ;;
  mousemove_relative)
    [ "$2" != -- ] || shift
    remote_input motion "$2" "$3"
    ;;
  mousedown) remote_input button "$2" 1 ;;
  mouseup) remote_input button "$2" 0 ;;
  click)
    remote_input button "$2" 1
    remote_input button "$2" 0
    ;;
  key)
    shift
    local k
    for k in "$@"; do
      remote_input key "$k" 1
      remote_input key "$k" 0
    done
    ;;
  keydown) remote_input key "$2" 1 ;;
  keyup) remote_input key "$2" 0 ;;
  esac
}

# Ends a scenario that does not apply to this environment, saying why, with the status that
# scripts/desktop counts as "not applicable".
not_applicable() {
  echo "$wm: not applicable: $1"
  exit 77
}

# A window manager puts each client window into a frame of its own.
WINDOW_SEARCH=-tree

wait_for_wm() {
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  return 1
}

stop_desktop() {
  local pid
  for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The window managers write their caches under $work while they go: the folder is removed
  # only after they have ended.
  for pid in "${desktop_pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  desktop_pids=()
  [ -z "${COMPOSITOR_PID:-}" ] || stop_nested_compositor
}
desktop_pids=()
trap 'stop_desktop; cleanup' EXIT

# Whether the window is in the desktop's full-screen state.
full_screen_state() { xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
# Waits up to 20 s, as the window manager takes the full-screen state on its own time, for the
# window to stand at the given geometry ("x y width height") in that state; g is left where the
# window stands.
wait_full_screen_at() {
  for _ in $(seq 100); do
    g=$(geometry "$w")
    [ "$g" = "$1" ] && full_screen_state && return 0
    sleep 0.2
  done
  return 1
}

# Waits until the window shows a drawn frame (not all black): loading the pictures and the
# first frame take a while on a loaded machine or in a sanitizer build.
wait_first_frame() {
  local w=$1
  for _ in $(seq 120); do
    import -window "$w" "$work/frame-check.png" 2>/dev/null &&
      [ "$(convert "$work/frame-check.png" -resize 1x1\! -format '%[fx:int(255*mean)]' info:)" -gt 10 ] &&
      return 0
    sleep 0.5
  done
  fail "$wm: no frame was drawn"
}

minimised() { xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN; }

# Minimises the window w and waits until the window manager says it is.
minimise_window() {
  xdotool windowminimize "$w"
  for _ in $(seq 50); do minimised && break; sleep 0.1; done
  minimised || fail "$wm: the window did not become minimised"
  sleep 1
}

# Starts the demo, answers No (windowed) and waits for its first drawn frame; sets w.
start_windowed_demo() {
  start_demo
  answer_question Escape || fail "no question"
  w=$(wait_for_window '"Reflection map"') || fail "no window"
  wait_first_frame "$w"
  sleep 1
}

# Ends the scenario: Escape in the focused demo must end it with exit code 0; then prints ok
# with the window manager's name and anything the caller adds.
end_with_escape() {
  focus "$w"
  xdotool key Escape
  wait_exit 10
  [ "$exit_code" = 0 ] || fail "$wm: exit code $exit_code after Escape"
  echo "ok ($wm${1:+, $1})"
}
