# The program does not hold the screen saver off: with a time-out of 3 s, the saver of the X
# server starts while the demo draws, as it would without it.
. "$(dirname "$0")/lib.sh"
start_xvfb 1024x768
saver() { python3 "$root/tests/e2e/screen_saver_state.py" "$@"; }

saver set 3
start_demo
answer_question Escape || fail "no question"
w=$(wait_for_window '"Reflection map"') || fail "no window"
# The answer was the last input; the saver starts 3 s after it.
for _ in $(seq 100); do
  [ "$(saver state)" = on ] && break
  sleep 0.1
done
state=$(saver state)
[ "$state" = on ] || fail "the screen saver is '$state' 10 s after the last input, not on"
kill -0 "$app_pid" 2>/dev/null || fail "the demo ended"
focus "$w"
xdotool key Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code after Escape"
echo "ok"
