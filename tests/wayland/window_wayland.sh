# The demo as a Wayland client: the start-up question is asked; answered No, an 800 x 600
# window with its title bar and title, and no idle inhibitor (the screen may blank and lock);
# answered Yes, the whole screen, the compositor's panel covered; Escape ends it with exit code
# 0 either way.
. "$(dirname "$0")/lib.sh"
start_weston x11 1024x768

# -- No: the window.
start_client reflection-map
answer_helper_question Escape || fail "the question was not asked"
wait_for_client_window || fail "no window with a title bar: $(shot no-window)"
[ "$win_w" = 800 ] || fail "the title bar is $win_w pixels wide, not 800"
# WAYLAND_DEBUG names an object interface@id, and interface#id from libwayland 1.23 on.
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Reflection map")' "$work/stderr" || fail "no title set"
grep -qE 'create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, 800, 600,' "$work/stderr" ||
  fail "no 800 x 600 picture presented"
grep -q 'No plugins found' "$work/stderr" && fail "no decoration plugin"
grep -q 'create_inhibitor' "$work/stderr" && fail "an idle inhibitor holds the screen saver off"
sleep 1
window_shot=$(shot window)
read -r r g b <<<"$(mean_rgb "$window_shot" "800x60+$win_x+$win_y")"
[ "$b" -gt "$r" ] && [ "$b" -gt 120 ] || fail "no sky at the window's top ($r $g $b)"
xdotool key Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code after Escape in the window"

# -- Yes: full screen, over the panel.
start_client reflection-map
answer_helper_question Return || fail "the question was not asked"
for _ in $(seq 40); do
  sleep 0.5
  full=$(shot full-screen)
  read -r r g b <<<"$(mean_rgb "$full" 1024x30+0+0)"
  [ "$b" -gt "$r" ] && [ "$b" -gt 120 ] && break
done
[ "$b" -gt "$r" ] && [ "$b" -gt 120 ] || fail "the panel is not covered: the top rows are ($r $g $b)"
[ -z "$(locate_window "$full")" ] || fail "a title bar in full screen"
grep -qE 'create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, 1024, 768,' "$work/stderr" ||
  fail "no 1024 x 768 picture presented"
xdotool key Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code after Escape in full screen"
echo "ok"
