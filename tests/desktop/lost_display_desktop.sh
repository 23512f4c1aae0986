# The display going away under a running demo ends it with exit code 5, saying so: the X server
# stopped under an X window manager; under Xwayland the compositor killed, which takes its
# Xwayland with it.
. "$(dirname "$0")/lib.sh"
start_desktop 1024x768

start_windowed_demo
if [ -n "${COMPOSITOR_PID:-}" ]; then
  kill -9 "$COMPOSITOR_PID"
else
  kill -9 "$XVFB_PID"
fi
wait_exit 10
[ "$exit_code" = 5 ] || fail "$wm: exit code $exit_code after the display went away, expected 5"
echo "ok ($wm)"
