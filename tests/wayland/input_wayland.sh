# Input under Wayland: a left drag turns the view (and the reflection with it), and the close
# button of the window's title bar ends the demo with exit code 0.
. "$(dirname "$0")/lib.sh"
start_weston x11 1024x768

start_client reflection-map
answer_helper_question Escape || fail "the question was not asked"
wait_for_client_window || fail "no window with a title bar: $(shot no-window)"
sleep 1
before=$(shot before-drag)
xdotool mousemove $((win_x + 400)) $((win_y + 300)) mousedown 1
for dx in 20 40 60 80 100 120 140; do
  xdotool mousemove $((win_x + 400 + dx)) $((win_y + 300))
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5
after=$(shot after-drag)
turned=$(differing "$before" "$after" "200x200+$((win_x + 300))+$((win_y + 150))")
[ "$turned" -gt 10000 ] || fail "the drag did not turn the view ($turned pixels)"

# The close button sits at the right end of the title bar.
xdotool mousemove $((win_x + win_w - 16)) $((win_y - bar_h / 2))
sleep 0.3
xdotool click 1
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code after the close button"
echo "ok"
