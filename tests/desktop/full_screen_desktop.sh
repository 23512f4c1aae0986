# Answering Yes gives a window over the whole screen, panel included: at (0, 0) with the
# screen's size and the desktop's full-screen state, and a screenshot of the screen shows the
# demo's sky where the panel stands.
. "$(dirname "$0")/lib.sh"
start_desktop 1280x1024

start_demo
answer_question Return || fail "no question"
w=$(wait_for_window '"Reflection map"') || fail "no window"
wait_full_screen_at "0 0 1280 1024" || true
[ "$g" = "0 0 1280 1024" ] || fail "$wm: geometry '$g', expected '0 0 1280 1024'"
full_screen_state ||
  fail "$wm: no full-screen state ($(xprop -id "$w" _NET_WM_STATE))"
if [ -n "$headless_compositor" ]; then
  # No picture of the screen: the compositor's own stacking, as it gives it to X, must have the
  # demo above the panel.
  panel=$(xdotool search --class tint2 | head -1)
  for _ in $(seq 40); do
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | xargs printf '%d\n')
    above=$(awk -v w="$((w))" -v p="$((panel))" '$1 == p {seen = 1} $1 == w && seen {print "yes"}' <<<"$stacking")
    [ "$above" = yes ] && break
    sleep 0.5
  done
  [ "$above" = yes ] ||
    fail "$wm: the demo is not stacked above the panel ($(xprop -root _NET_CLIENT_LIST_STACKING))"
  end_with_escape "stacked above the panel (no picture of the screen)"
  exit 0
fi
# The top strip of the screen, where the panel stands, shows the sky: blue, not the panel.
for _ in $(seq 40); do
  import -window root "$work/screen.png" 2>/dev/null
  read -r r g b <<<"$(mean_rgb "$work/screen.png" "1280x${panel_height}+0+0")"
  [ "$b" -gt "$r" ] && [ "$b" -gt 120 ] && break
  sleep 0.5
done
[ "$b" -gt "$r" ] && [ "$b" -gt 120 ] ||
  fail "$wm: the top ${panel_height} rows are not the sky ($r $g $b): the panel is above the picture"
[ -n "${DESKTOP_SHOTS:-}" ] && cp "$work/screen.png" "$DESKTOP_SHOTS/full_screen_$wm.png"
end_with_escape "panel of $panel_height rows covered"
