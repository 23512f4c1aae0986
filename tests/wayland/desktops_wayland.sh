# The demo under GNOME's and KDE's compositors (mutter and KWin, each nested in a private
# Xvfb): the question, the window with a fixed size that the compositor is told (so it offers
# no maximising, and a double click on the title bar leaves it as it is), no idle inhibitor, and the title bar's minimise button: minimised, the demo
# uses next to no processor time over ten seconds (the figure is printed), and shown again it
# draws again; under KWin likewise on a workspace not shown. Escape ends it with exit code 0.
# Environment: WAYLAND_DESKTOPS (default "mutter kwin").
[ -n "${ORVEX_SESSION_BUS:-}" ] || exec env ORVEX_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
. "$(dirname "$0")/lib.sh"
. "$root/scripts/lib/compositors.sh"
trap 'cleanup; stop_nested_compositor' EXIT

# The sky at the top of the client area moves between two screenshots: the demo draws.
drawing() {
  import -window root "$work/a.png"
  sleep 0.5
  import -window root "$work/b.png"
  local moved
  moved=$(differing "$work/a.png" "$work/b.png")
  [ "${moved:-0}" -gt 200 ]
}

# KWin's Breeze rounds the title bar's top corners, so the bar's colour spans fewer pixels than
# the window: the measure is widened by the corners of the KWin of either release.
for compositor in ${WAYLAND_DESKTOPS:-mutter kwin}; do
  compositor_runs "$compositor" nested || continue
  start_nested_compositor "$compositor" 1024x768 || fail "$compositor did not start"
  start_client reflection-map
  answer_helper_question Escape || fail "$compositor: the question was not asked"
  wait_for_demo_window
  [ "$win_w" = 800 ] || fail "$compositor: the title bar is $win_w pixels wide, not 800"
  # The compositor knows the size is fixed: the last limits sent are one size.
  limits=$(grep -oE 'set_(min|max)_size\([0-9]+, [0-9]+\)' "$work/stderr" | tail -2 | sed 's/.*(//' | sort -u || true)
  [ -n "$limits" ] && [ "$(echo "$limits" | wc -l)" = 1 ] && [ "$limits" != "0, 0)" ] ||
    fail "$compositor: no fixed size told to the compositor: $(grep -E 'set_(min|max)_size' "$work/stderr" | tail -2)"
  # A double click on the title bar maximises a window that may be maximised; this one keeps
  # its size.
  xdotool mousemove $((win_x + 200)) $((bar_y + bar_h / 2)) click --repeat 2 --delay 100 1
  sleep 1
  wait_for_client_window || fail "$compositor: no window after a double click on its title: $(shot "$compositor-double-click")"
  breeze_corners
  [ "$win_w" = 800 ] || fail "$compositor: a double click on the title made the window $win_w pixels wide"
  # libwayland writes an object's number after "@" up to 1.22 and after "#" from 1.23 on.
  widest=$(grep -oE 'xdg_toplevel[@#][0-9]+\.configure\([0-9]+' "$work/stderr" | sed 's/.*(//' | sort -n | tail -1 || true)
  [ "${widest:-0}" -le 800 ] || fail "$compositor: the compositor sized the window $widest pixels wide"
  grep -q 'create_inhibitor' "$work/stderr" && fail "$compositor: an idle inhibitor holds the screen saver off"
  drawing || fail "$compositor: the demo does not draw: $(shot "$compositor-still")"

  # The minimise button: the decoration plugin's (mutter) or KWin's own, left of the close one.
  case $compositor in
  mutter) button=$((win_x + win_w - 81)) ;;
  kwin) button=$((win_x + win_w - 49)) ;;
  esac
  xdotool mousemove "$button" $((bar_y + bar_h / 2)) click 1
  # Minimised: the title bar's strip no longer has the bar's colour.
  bar=$(mean_rgb "$work/find.png" "${win_w}x${bar_h}+${win_x}+${bar_y}")
  gone=
  for _ in $(seq 50); do
    import -window root "$work/now.png"
    read -r r g b <<<"$(mean_rgb "$work/now.png" "${win_w}x${bar_h}+${win_x}+${bar_y}")"
    read -r r0 g0 b0 <<<"$bar"
    [ $(((r - r0) * (r - r0) + (g - g0) * (g - g0) + (b - b0) * (b - b0))) -gt 400 ] && gone=1 && break
    sleep 0.2
  done
  [ -n "$gone" ] || fail "$compositor: the window was not minimised: $(shot "$compositor-not-minimised")"
  sleep 1
  expect_idle "$compositor" "while minimised"
  # Shown again (the window switcher, Alt+Tab), it draws again at once, and Escape ends it.
  xdotool keydown alt key Tab
  sleep 0.5
  xdotool keyup alt
  wait_for_client_window || fail "$compositor: the window did not come back: $(shot "$compositor-not-back")"
  drawing || fail "$compositor: the demo does not draw after the restore: $(shot "$compositor-still-after")"
  # On a second workspace that is not shown (KWin's, through its service; mutter alone keeps
  # one workspace per window it has), the compositor holds the demo's frames back: next to no
  # processor time, and drawing again once its workspace is shown.
  if [ "$compositor" = kwin ]; then
    kwin_add_desktop
    kwin_show_desktop 1 || fail "kwin: no second workspace"
    expect_idle kwin "on another workspace"
    kwin_show_desktop 0
    drawing || fail "kwin: the demo does not draw with its workspace shown again: $(shot kwin-still-workspace)"
    focus_client_window
  fi
  xdotool key Escape
  wait_exit 10
  [ "$exit_code" = 0 ] || fail "$compositor: exit code $exit_code after Escape"
  stop_nested_compositor
done
echo "ok"
