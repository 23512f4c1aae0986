# One X screen of 2560x1024 split into two monitors of 1280x1024, the left one primary (as a
# remote desktop's server or the user's own monitor set-up makes them): the question box stands
# on one monitor, and answering Yes gives a window that covers exactly the primary monitor, in
# the desktop's full-screen state, with the whole scene (not its left half stretched).
. "$(dirname "$0")/lib.sh"
# Under Xwayland the monitors are the compositor's outputs, which no split of an X screen makes.
[[ $wm != xwayland-* ]] || not_applicable "the monitors are the compositor's outputs"
# The server's one output goes to the left monitor, which replaces the one it made for it.
before_window_manager() {
  xrandr --setmonitor '*left' 1280/338x1024/270+0+0 screen >/dev/null
  xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null
}
start_desktop 2560x1024
# Where the floor stands across a band near the bottom of a picture: the mean x, weighted by how
# much redder than blue each of 64 columns is (the floor's tiles are, the sea is not).
floor_centre() {
  convert "$1" -crop "$2" +repage -resize 64x1\! -depth 8 txt:- |
    awk -F'[,:() ]+' -v width="${2%%x*}" 'NR > 1 { w = $4 - $6; if (w > 0) { sum += w * ($1 + 0.5); total += w } }
      END { if (total == 0) print -1; else printf "%d\n", sum / total * width / 64 }'
}

start_demo
box=$(wait_for_window '"Video!"') || fail "$wm: no question"
sleep 0.5
read -r bx _ bw _ <<<"$(geometry "$box")"
echo "$wm: question box at x $bx, $bw wide"
[ "$bx" -ge 0 ] && [ $((bx + bw)) -le 1280 ] ||
  fail "$wm: the question box (x $bx, $bw wide) is not on the primary monitor (0 to 1280)"
answer_question Return || fail "$wm: no question"
w=$(wait_for_window '"Reflection map"') || fail "$wm: no window"
full_screen_state() { xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
for _ in $(seq 100); do
  g=$(geometry "$w")
  [ "$g" = "0 0 1280 1024" ] && full_screen_state && break
  sleep 0.2
done
echo "$wm: full-screen window at $g"
# NOTE: mutter and KWin take their monitors from the server's outputs, not from the monitors
# that split one: to them the screen is one monitor, which their full screen covers whole.
case "$wm:$g" in
*:"0 0 1280 1024" | mutter:"0 0 2560 1024" | kwin:"0 0 2560 1024") ;;
*) fail "$wm: geometry '$g', expected the primary monitor, '0 0 1280 1024'" ;;
esac
full_screen_state || fail "$wm: no full-screen state ($(xprop -id "$w" _NET_WM_STATE))"
wait_first_frame "$w"
sleep 1
import -window root "$work/screen.png"
[ -n "${DESKTOP_SHOTS:-}" ] && cp "$work/screen.png" "$DESKTOP_SHOTS/two_monitors_$wm.png"
# The whole scene: the floor stands in the middle of the monitor, not off to its right as the
# left half of a scene twice as wide would.
centre=$(floor_centre "$work/screen.png" 1280x40+0+860)
echo "$wm: the floor's centre stands at x $centre (the monitor's middle: 640)"
[ "$centre" -ge 540 ] && [ "$centre" -le 740 ] ||
  fail "$wm: the floor's centre stands at x $centre, not in the monitor's middle: the scene is not whole"
end_with_escape
