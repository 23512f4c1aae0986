# On a workspace that is not shown, the demo stops drawing as a minimised one does: over ten
# seconds it uses next to no processor time (the figure is printed). Shown again it draws again
# at once; on every workspace (sticky), it draws on whichever is shown.
. "$(dirname "$0")/lib.sh"
start_desktop 1024x768

# The sphere moves between two screenshots of the window half a second apart.
drawing() {
  import -window "$w" "$work/a.png"
  sleep 0.5
  import -window "$w" "$work/b.png"
  local moved
  moved=$(differing "$work/a.png" "$work/b.png")
  [ "${moved:-0}" -gt 200 ]
}
on_desktop() {
  xdotool set_desktop "$1"
  for _ in $(seq 50); do [ "$(xdotool get_desktop)" = "$1" ] && break; sleep 0.1; done
  [ "$(xdotool get_desktop)" = "$1" ] || fail "$wm: workspace $1 was not shown"
  sleep 1
}

# KWin 6.7 as a Wayland compositor keeps its workspaces from X programs: the Xwayland root shows
# one workspace whatever KWin has, and a window on a workspace not shown stays mapped, in the
# normal state, on workspace 0, with no event. No X program can tell it is not shown, so the
# behaviour does not apply there; the scenario still shows the window's workspace through KWin's
# own service and prints what the demo costs there. (As a Wayland client the demo does stop
# there: tests/wayland/desktops_wayland.sh.)
xdotool set_num_desktops 2
for _ in $(seq 50); do [ "$(xdotool get_num_desktops)" = 2 ] && break; sleep 0.1; done
if [ "$wm" = xwayland-kwin ] && [ "$(xdotool get_num_desktops)" = 1 ]; then
  kwin_add_desktop
  start_windowed_demo
  kwin_show_desktop 1 || fail "$wm: KWin has no second workspace"
  percent=$(cpu_percent_over_10s)
  state=$(xprop -id "$w" WM_STATE | awk '/window state/ {print $3}')
  kwin_show_desktop 0
  end_with_escape
  not_applicable "KWin keeps its workspaces from X programs (the X server shows \
$(xdotool get_num_desktops) workspace, the window in the $state state while KWin shows another); \
the demo used $percent % of one core there"
fi
[ "$(xdotool get_num_desktops)" = 2 ] || fail "$wm: no second workspace"
start_windowed_demo
on_desktop 1
expect_idle "$wm" "on another workspace"
on_desktop 0
drawing || fail "$wm: nothing moved after its workspace was shown again"
end_with_escape
