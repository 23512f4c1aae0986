# Minimised, the demo stops drawing: over ten seconds it uses next to no processor time (the
# figure is printed). Restored, it draws again at once.
. "$(dirname "$0")/lib.sh"
start_desktop 1024x768

start_windowed_demo
minimise_window
expect_idle "$wm" "while minimised"

# Restored: the orbiting sphere moves again between two screenshots.
xdotool windowactivate "$w" 2>/dev/null || xdotool windowmap "$w"
for _ in $(seq 50); do minimised || break; sleep 0.1; done
minimised && fail "$wm: the window did not come back"
sleep 0.5
import -window "$w" "$work/a.png"
sleep 0.5
import -window "$w" "$work/b.png"
moved=$(differing "$work/a.png" "$work/b.png")
[ "${moved:-0}" -gt 200 ] || fail "$wm: nothing moved after the restore ($moved pixels)"
end_with_escape
