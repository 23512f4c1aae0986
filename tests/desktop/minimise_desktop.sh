# Minimised, the demo stops drawing: over ten seconds it uses next to no processor time (the
# figure is printed; the bound only tells a stopped frame loop from a running one, which takes
# half a core or more). Restored, it draws again at once.
. "$(dirname "$0")/lib.sh"
start_desktop 1024x768

start_demo
answer_question Escape || fail "no question"
w=$(wait_for_window '"Reflection map"') || fail "no window"
wait_first_frame "$w"
sleep 1
minimised() { xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN; }

xdotool windowminimize "$w"
for _ in $(seq 50); do minimised && break; sleep 0.1; done
minimised || fail "$wm: the window did not become minimised"
sleep 1
before=$(cpu_ticks "$app_pid")
sleep 10
after=$(cpu_ticks "$app_pid")
ticks_per_second=$(getconf CLK_TCK)
percent=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }')
echo "$wm: processor time while minimised, over 10 s: $percent % of one core"
awk -v p="$percent" 'BEGIN { exit !(p < 10) }' ||
  fail "$wm: the demo still draws while minimised ($percent % of one core)"

# Restored: the orbiting sphere moves again between two screenshots.
xdotool windowactivate "$w" 2>/dev/null || xdotool windowmap "$w"
for _ in $(seq 50); do minimised || break; sleep 0.1; done
minimised && fail "$wm: the window did not come back"
sleep 0.5
import -window "$w" "$work/a.png"
sleep 0.5
import -window "$w" "$work/b.png"
moved=$(compare -metric AE -fuzz 5% "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1 || true)
[ "${moved%.*}" -gt 200 ] || fail "$wm: nothing moved after the restore ($moved pixels)"
focus "$w"
xdotool key Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "$wm: exit code $exit_code"
echo "ok ($wm)"
