# Drags that leave the window past its top and its left edge (the window manager places it away
# from the screen's corner) and come back: held outside the top with the right button, the
# scene stays in view (the distance changes by the path, not by a wrapped-around coordinate), and a
# left drag out past the left edge and back leaves the view where it started.
. "$(dirname "$0")/lib.sh"
start_desktop 1280x1024

start_windowed_demo
read -r wx wy _ _ <<<"$(geometry "$w")"
[ "$wy" -gt 20 ] || fail "$wm: the window stands at the screen's top ($wx, $wy); no room above it"
focus "$w"

# Right drag from near the top to 15 rows above the window, held there.
xdotool mousemove --window "$w" 400 60 mousedown 3
for y in 40 20 0; do xdotool mousemove --window "$w" 400 "$y"; sleep 0.05; done
xdotool mousemove $((wx + 400)) $((wy - 15))
sleep 0.8
import -window "$w" "$work/outside.png"
[ -n "${DESKTOP_SHOTS:-}" ] && cp "$work/outside.png" "$DESKTOP_SHOTS/outside-$(basename "$1").png"
# A distance jumped by a wrapped-around coordinate puts the whole scene behind the eye: black.
read -r r g b <<<"$(mean_rgb "$work/outside.png" 800x600+0+0)"
[ $((r + g + b)) -gt 100 ] ||
  fail "$wm: held above the window, the scene is gone (mean $r $g $b): the distance jumped"
for y in 0 30 60; do xdotool mousemove --window "$w" 400 "$y"; sleep 0.05; done
xdotool mouseup 3
sleep 0.5

# Left drag out past the left edge and back to where it started.
import -window "$w" "$work/start.png"
xdotool mousemove --window "$w" 100 300 mousedown 1
for x in 50 0; do xdotool mousemove --window "$w" "$x" 300; sleep 0.05; done
xdotool mousemove $((wx > 15 ? wx - 15 : 0)) $((wy + 300))
sleep 0.3
for x in 0 50 100; do xdotool mousemove --window "$w" "$x" 300; sleep 0.05; done
xdotool mouseup 1
sleep 0.5
import -window "$w" "$work/back.png"
turned=$(differing "$work/start.png" "$work/back.png" 800x60+0+540)
echo "$wm: window at ($wx, $wy); bottom-row pixels changed by the drag out and back: $turned"
[ "$turned" -lt 1000 ] || fail "$wm: the drag out past the left edge and back turned the view ($turned pixels)"
end_with_escape
