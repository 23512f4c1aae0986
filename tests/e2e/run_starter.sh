# The starter program under a real X server, started from the directory given as the argument
# (where its build put it and its texture): the window comes up showing the tiled texture on its
# shapes, the shapes turn between two screenshots, and Escape ends it with exit code 0. Run in
# the tree by starter_e2e.sh and by scripts/install_check on builds against an installed Orvex.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_xvfb 1024x768

# Pixels of a region where red stands clearly above blue: the texture's warm tiles, lit. Neither
# the clear colour (dark blue-grey) nor an untextured white surface has them.
warm_pixels() {
  convert "$1" -crop "$2" +repage -separate -delete 1 -compose MinusSrc -composite -threshold 15% \
    -format '%[fx:int(mean*w*h)]' info:
}

(cd "$build" && exec ./starter) >"$work/stdout" 2>"$work/stderr" &
app_pid=$!
w=$(wait_for_window '"Orvex starter"') || fail "no window"
# The first frames come once the texture is loaded; a loaded machine may take a while.
for _ in $(seq 60); do
  import -window "$w" "$work/a.png" 2>/dev/null &&
    [ "$(warm_pixels "$work/a.png" 800x600+0+0)" -gt 2000 ] && break
  sleep 0.5
done
warm=$(warm_pixels "$work/a.png" 800x600+0+0)
[ "$warm" -gt 2000 ] || fail "no textured shapes on the screen ($warm warm pixels)"
sleep 0.5
import -window "$w" "$work/b.png"
moved=$(differing "$work/a.png" "$work/b.png")
[ "$moved" -gt 200 ] || fail "the shapes did not turn between two screenshots ($moved pixels)"
[ -n "${STARTER_SHOT:-}" ] && cp "$work/b.png" "$STARTER_SHOT"

focus "$w"
xdotool key Escape
wait_exit 10
[ "$exit_code" = 0 ] || fail "exit code $exit_code after Escape"
echo "ok: starter in $build ($warm warm pixels, $moved moved)"
