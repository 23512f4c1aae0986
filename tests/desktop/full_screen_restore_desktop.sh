# Full screen survives a minimise and a restore: afterwards the window again covers the screen
# and carries the desktop's full-screen state, which panels and idle logic go by.
. "$(dirname "$0")/lib.sh"
start_desktop 1280x1024

start_demo
answer_question Return || fail "no question"
w=$(wait_for_window '"Reflection map"') || fail "no window"
full_screen() {
  xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN && [ "$(geometry "$w")" = "0 0 1280 1024" ]
}
for _ in $(seq 100); do full_screen && break; sleep 0.2; done
full_screen || fail "$wm: not full screen at the start ($(geometry "$w"); $(xprop -id "$w" _NET_WM_STATE))"
wait_first_frame "$w"

# NOTE: KWin at times shows a full-screen window again at once when it is minimised: SDL asks
# to leave full screen when it sees the window minimised, and KWin may answer by restoring it.
# That restore must bring the full-screen state back as well; it is printed.
xdotool windowminimize "$w"
sleep 1.5
if minimised; then
  xdotool windowactivate "$w" 2>/dev/null || xdotool windowmap "$w"
  for _ in $(seq 50); do minimised || break; sleep 0.1; done
  minimised && fail "$wm: the window did not come back"
else
  echo "$wm: the window came back by itself at once after it was minimised"
fi
for _ in $(seq 50); do full_screen && break; sleep 0.1; done
full_screen ||
  fail "$wm: after the restore: $(geometry "$w"); $(xprop -id "$w" _NET_WM_STATE)"
end_with_escape
