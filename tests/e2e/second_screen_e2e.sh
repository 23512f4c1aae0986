# A display that names the second screen of its server (":N.1"): the question, the window and
# full screen all belong on that screen, full screen with that screen's size, and nothing of the
# program shows on the first.
. "$(dirname "$0")/lib.sh"
start_xvfb 1280x1024 -screen 1 1024x768x24
server=$DISPLAY
export DISPLAY=$server.1

on_first_screen() { DISPLAY=$server.0 xwininfo -root -children | grep -E '"(Video!|Reflection map)"'; }

for case in "Escape 0 0 800 600" "Return 0 0 1024 768"; do
  read -r answer expected <<<"$case"
  start_demo
  answer_question "$answer" || fail "$answer: no question on screen 1 ($(on_first_screen))"
  w=$(wait_for_window '"Reflection map"') || fail "$answer: no window on screen 1 ($(on_first_screen))"
  sleep 0.5
  g=$(geometry "$w")
  [ "$g" = "$expected" ] || fail "$answer: geometry '$g' on screen 1, expected '$expected'"
  [ -z "$(on_first_screen)" ] || fail "$answer: on screen 0: $(on_first_screen)"
  focus "$w"
  xdotool key Escape
  wait_exit 10
  [ "$exit_code" = 0 ] || fail "$answer: exit code $exit_code after Escape"
done
echo "ok"
