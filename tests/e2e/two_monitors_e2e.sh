# One X screen of 2560x1024 split into two monitors of 1280x1024, the left one primary, and no
# window manager: the question box stands on the primary monitor (not across the border), and
# answering Yes gives a window over exactly that monitor.
. "$(dirname "$0")/lib.sh"
start_xvfb 2560x1024
# The server's one output goes to the left monitor, which replaces the one it made for it.
xrandr --setmonitor '*left' 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null

start_demo
box=$(wait_for_window '"Video!"') || fail "no question"
sleep 0.5
read -r bx _ bw _ <<<"$(geometry "$box")"
[ "$bx" -ge 0 ] && [ $((bx + bw)) -le 1280 ] ||
  fail "the question box (x $bx, $bw wide) is not on the primary monitor (0 to 1280)"
answer_question Return || fail "no answer taken"
w=$(wait_for_window '"Reflection map"') || fail "no window"
for _ in $(seq 50); do
  g=$(geometry "$w")
  [ "$g" = "0 0 1280 1024" ] && break
  sleep 0.1
done
[ "$g" = "0 0 1280 1024" ] || fail "geometry '$g', expected the primary monitor, '0 0 1280 1024'"
focus "$w"
xdotool key Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code after Escape"
echo "ok (question box at x $bx, window at $g)"
