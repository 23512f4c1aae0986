# The scene looks the same under Wayland as under X11: the same still frame photographed in
# both, compared pixel by pixel, from the Xvfb underneath and with the compositor's own
# screenshot; the window presents buffers without alpha (XRGB8888), so no compositor can blend
# the half-transparent reflective pass with what lies behind the window.
. "$(dirname "$0")/lib.sh"

wait_for_still() {
  for _ in $(seq 600); do
    grep -qx still "$work/stdout" && return 0
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# -- X11: a bare private Xvfb.
start_xvfb 1024x768
(cd "$build" && exec ./still_frame) >"$work/stdout" 2>"$work/stderr" &
app_pid=$!
w=$(wait_for_window '"Reflection map"') || fail "no window under X11"
wait_for_still || fail "no still frame under X11"
sleep 1
import -window "$w" "$shots/still-x11.png"
xdotool windowfocus "$w" 2>/dev/null || true
xdotool key --window "$w" Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code under X11"
stop_xvfb

# -- Wayland: weston on its own Xvfb, the window's client area cut out of the screen.
start_weston x11 1024x768 --debug # --debug offers the screenshot protocol
# The program ends when the screenshots are taken: the file named below appears. Keys need the
# keyboard focus, which this scenario has no need to give it (the input scenarios test them).
start_client still_frame 30 "$work/stop"
wait_for_still || fail "no still frame under Wayland"
xdotool mousemove 1023 767 # the pointer away from the window
wait_for_client_window unfocused || fail "no window under Wayland: $(shot still-no-window)"
sleep 1
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "800x600+$win_x+$win_y" +repage "$shots/still-wayland.png"
(cd "$work" && env -u DISPLAY weston-screenshooter) || fail "the compositor took no screenshot"
convert "$work"/wayland-screenshot-*.png -crop "800x600+$win_x+$win_y" +repage \
  "$shots/still-wayland-compositor.png"
least_alpha=$(convert "$shots/still-wayland-compositor.png" -alpha extract -format '%[fx:minima]' info:)
touch "$work/stop"
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code under Wayland"
# create_buffer(id, offset, width, height, stride, format): format 1 is XRGB8888, 0 ARGB8888.
formats=$(sed -n 's/.*create_buffer(new id wl_buffer[@#][0-9]*, [0-9]*, 800, 600, [0-9]*, \([0-9]*\)).*/\1/p' \
  "$work/stderr" | sort -u | tr '\n' ' ')
[ "$formats" = "1 " ] || fail "the window's 800 x 600 buffers have the formats '$formats', not only XRGB8888 (1)"

# Pixels differing by more than 2 % in any channel, and the root mean square difference.
differ=$(differing_over 2 "$shots/still-x11.png" "$shots/still-wayland.png")
rmse=$(compare -metric RMSE "$shots/still-x11.png" "$shots/still-wayland.png" null: 2>&1 |
  sed 's/.*(\(.*\))/\1/' || true)
echo "differing pixels: $differ of 480000; RMSE $rmse"
[ -n "$differ" ] && [ "$differ" -le 2400 ] || fail "'$differ' pixels differ (more than 0.5 %)"
awk -v e="$rmse" 'BEGIN { exit !(e < 0.01) }' || fail "RMSE $rmse"
echo "least alpha in the compositor's screenshot of the window: $least_alpha"
[ "$least_alpha" = 1 ] || fail "the window's pixels are not opaque (least alpha $least_alpha)"
convert "$shots/still-wayland-compositor.png" -alpha off "$work/compositor-opaque.png"
differ=$(differing_over 2 "$shots/still-x11.png" "$work/compositor-opaque.png")
echo "compositor's screenshot: $differ differing pixels"
[ -n "$differ" ] && [ "$differ" -le 2400 ] ||
  fail "the compositor's screenshot differs in '$differ' pixels"
echo "ok"
