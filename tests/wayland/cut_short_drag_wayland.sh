# A left drag in the demo is cut short by the compositor: an operation it begins from the
# keyboard while the button is held (mutter's keyboard move, Alt+F7, takes the pointer from the
# window, and the release goes to no client; weston's window switcher, Super+Tab, and KWin's
# keyboard move leave the pointer with the window). Back over the demo, plain hovering must
# not turn the view, and the first press there starts a drag that does.
# Environment: WAYLAND_CUT_SHORT (default "weston mutter kwin").
[ -n "${ORVEX_SESSION_BUS:-}" ] || exec env ORVEX_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
. "$(dirname "$0")/lib.sh"
. "$root/scripts/lib/compositors.sh"
trap 'cleanup; stop_nested_compositor' EXIT

# Pixels of the demo's bottom rows (floor and sea, where the orbiting sphere never passes,
# moved only by the view) that differ between two screenshots.
bottom_rows_changed() {
  differing "$1" "$2" "800x60+$win_x+$((win_y + 540))"
}

for compositor in ${WAYLAND_CUT_SHORT:-weston mutter kwin}; do
  other_pid=
  case $compositor in
  weston)
    start_weston x11 1024x768 || fail "weston did not start"
    # The switcher needs a second window to switch to.
    env -u DISPLAY weston-flower >/dev/null 2>&1 &
    other_pid=$!
    sleep 1
    ;;
  *)
    compositor_runs "$compositor" nested || continue
    start_nested_compositor "$compositor" 1024x768 || fail "$compositor did not start"
    ;;
  esac
  start_client reflection-map
  answer_helper_question Escape || fail "$compositor: the question was not asked"
  wait_for_demo_window
  sleep 1

  xdotool mousemove $((win_x + 400)) $((win_y + 300)) mousedown 1
  for dx in 10 20 30; do xdotool mousemove $((win_x + 400 + dx)) $((win_y + 300)); sleep 0.05; done
  case $compositor in
  weston) xdotool keydown super key Tab && sleep 0.5 && xdotool keyup super ;;
  *) xdotool key alt+F7 ;;
  esac
  sleep 0.5
  # Sideways only: a keyboard move takes the window with the pointer until the release.
  xdotool mousemove $((win_x + 470)) $((win_y + 300))
  sleep 0.2
  xdotool mouseup 1
  sleep 1
  wait_for_client_window unfocused || fail "$compositor: the window is gone: $(shot "$compositor-gone")"
  breeze_corners

  # Back over the demo without a button: the view stays where the drag left it.
  xdotool mousemove $((win_x + 100)) $((win_y + 100))
  sleep 0.5
  import -window root "$work/before-hover.png"
  for x in 150 250 350 450 550 650 700; do
    xdotool mousemove $((win_x + x)) $((win_y + x / 2 + 100))
    sleep 0.05
  done
  sleep 0.5
  import -window root "$work/after-hover.png"
  turned=$(bottom_rows_changed "$work/before-hover.png" "$work/after-hover.png")
  [ "$turned" -lt 1000 ] ||
    fail "$compositor: hovering after the cut-short drag turned the view ($turned pixels)"
  # The first press back in the demo and a drag turn the view.
  xdotool mousemove $((win_x + 200)) $((win_y + 300)) mousedown 1
  for x in 260 320 380 440 500; do xdotool mousemove $((win_x + x)) $((win_y + 300)); sleep 0.05; done
  xdotool mouseup 1
  sleep 0.5
  import -window root "$work/after-drag.png"
  dragged=$(bottom_rows_changed "$work/after-hover.png" "$work/after-drag.png")
  echo "$compositor: pixels of the bottom rows that the first drag after it changed: $dragged"
  [ "$dragged" -ge 1000 ] ||
    fail "$compositor: the first press after the cut-short drag did not start a drag ($dragged pixels): $(shot "$compositor-no-drag")"

  [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  case $compositor in
  weston) stop_weston ;;
  *) stop_nested_compositor ;;
  esac
done
echo "ok"
