# The demo's window destroyed by another client (xdotool windowclose) ends the demo as a closed
# window does: exit code 0, no X error on standard error.
. "$(dirname "$0")/lib.sh"
start_desktop 1024x768

start_demo
answer_question Escape || fail "no question"
w=$(wait_for_window '"Reflection map"') || fail "no window"
sleep 1
xdotool windowclose "$w" || fail "$wm: could not destroy the window"
wait_exit 10
[ "$exit_code" = 0 ] || fail "$wm: exit code $exit_code after the window was destroyed from outside"
! grep -q "X Error\|BadDrawable\|BadWindow" "$work/stderr" || fail "$wm: an X error reached standard error"
echo "ok ($wm)"
