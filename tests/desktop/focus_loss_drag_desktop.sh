# A left drag in the demo is cut short: another program's window takes the focus, and the
# button is released over it. Back over the demo, plain hovering must not turn the view, and
# the first press there starts a drag that does.
. "$(dirname "$0")/lib.sh"
start_desktop 1280x1024

start_windowed_demo
focus "$w"
xdotool mousemove --window "$w" 400 300 mousedown 1
for x in 410 420 430; do xdotool mousemove --window "$w" "$x" 300; sleep 0.05; done
# Another program's window appears and takes the focus; the release happens over it.
xmessage -geometry 300x100+900+700 "another program" &
other_pid=$!
desktop_pids+=("$other_pid")
other=$(wait_for_window '"xmessage"') || fail "$wm: no second window"
xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus "$other"
sleep 0.3
xdotool mousemove --window "$other" 50 50
xdotool mouseup 1
sleep 0.3
# Back over the demo without a button: the view stays where the drag left it.
xdotool mousemove --window "$w" 100 100
sleep 0.5
import -window "$w" "$work/before-hover.png"
for x in 150 250 350 450 550 650 700; do xdotool mousemove --window "$w" "$x" $((x / 2 + 100)); sleep 0.05; done
sleep 0.5
import -window "$w" "$work/after-hover.png"
# The bottom rows (floor and sea), where the orbiting sphere never passes, move only with the
# view.
turned=$(differing "$work/before-hover.png" "$work/after-hover.png" 800x60+0+540)
[ -n "${DESKTOP_SHOTS:-}" ] && cp "$work/before-hover.png" "$work/after-hover.png" "$DESKTOP_SHOTS/"
echo "$wm: pixels of the bottom rows that changed while hovering: $turned"
[ "$turned" -lt 1000 ] || fail "$wm: hovering after the cut-short drag turned the view ($turned pixels)"
# The first press back in the demo (which also gives it the focus again) and a drag turn the view.
xdotool mousemove --window "$w" 200 300 mousedown 1
for x in 260 320 380 440 500; do xdotool mousemove --window "$w" "$x" 300; sleep 0.05; done
xdotool mouseup 1
sleep 0.5
import -window "$w" "$work/after-drag.png"
[ -n "${DESKTOP_SHOTS:-}" ] && cp "$work/after-drag.png" "$DESKTOP_SHOTS/"
dragged=$(differing "$work/after-hover.png" "$work/after-drag.png" 800x60+0+540)
echo "$wm: pixels of the bottom rows that changed with the first drag after it: $dragged"
[ "$dragged" -ge 1000 ] || fail "$wm: the first press after the cut-short drag did not start a drag ($dragged pixels)"
kill "$other_pid" 2>/dev/null || true
end_with_escape
