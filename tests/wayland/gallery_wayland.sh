# The gallery as a Wayland client: its title carries the frame rate; its buttons take clicks;
# the look button's free look turns the view from plain motion while the pointer is locked
# (it cannot be moved back to the middle there), and the same motion back turns it back to the
# very same picture; any key hands the pointer back at once; Escape ends it with exit code 0.
. "$(dirname "$0")/lib.sh"

click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}

# Six steps of 15 pixels to the right, one at a time.
look_right() {
  for _ in 1 2 3 4 5 6; do
    xdotool mousemove_relative -- 15 0
    sleep 0.2
  done
  sleep 1
}

# Six steps of 15 pixels to the left.
look_left() {
  for _ in 1 2 3 4 5 6; do
    xdotool mousemove_relative -- -15 0
    sleep 0.2
  done
  sleep 1
}

start_weston x11 1024x768
start_client gallery
wait_for_client_window || fail "no window with a title bar: $(shot gallery-no-window)"
read -r look_x look_y look_w look_h <<<"$(button_place 101)"
read -r spin_x spin_y spin_w spin_h <<<"$(button_place 102)"
[ -n "${look_h:-}" ] && [ -n "${spin_h:-}" ] || fail "no button lines: $(cat "$work/stdout")"
for _ in $(seq 50); do
  grep -qE 'xdg_toplevel[@#][0-9]+\.set_title\("Orvex gallery - FPS \[[0-9]+\]' "$work/stderr" && break
  sleep 0.2
done
grep -qE 'xdg_toplevel[@#][0-9]+\.set_title\("Orvex gallery - FPS \[[0-9]+\]' "$work/stderr" ||
  fail "no frame rate in the title"

# The spin button stops the spinning (it starts on); the scene then stands still.
spin_at_x=$((win_x + spin_x + spin_w / 2))
spin_at_y=$((win_y + spin_y + spin_h / 2))
click_at "$spin_at_x" "$spin_at_y"
wait_for_commands 102 1 || fail "no 'command 102' after a click: $(cat "$work/stdout")"

# The look button: free look. Plain motion to the right turns the view.
click_at $((win_x + look_x + look_w / 2)) $((win_y + look_y + look_h / 2))
wait_for_commands 101 1 || fail "no 'command 101' from the look button: $(cat "$work/stdout")"
sleep 1
before=$(shot gallery-free-look-before)
look_right
after=$(shot gallery-free-look-after)
scene="300x300+$((win_x + 250))+$((win_y + 150))"
turned=$(differing "$before" "$after" "$scene")
[ "$turned" -gt 2000 ] || fail "free look did not turn the view ($turned pixels)"
look_left
back=$(shot gallery-free-look-back)
unlike=$(differing "$before" "$back" "$scene")
echo "free look: $turned pixels turned, $unlike differ after turning back"
[ "$unlike" -le 100 ] || fail "the same motion back did not turn the view back ($unlike pixels differ)"

# Any key ends free look, and with it the lock: the pointer is the user's again without any
# motion in between (some compositors send none to a locked pointer), and the first click lands
# on the spin button where it stands.
xdotool key a
sleep 2
click_at "$spin_at_x" "$spin_at_y"
wait_for_commands 102 2 || fail "the pointer was not handed back after free look: $(cat "$work/stdout")"

xdotool key Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code after Escape"
echo "ok"
