# Picture names that are not plain files (a FIFO nobody writes to, a device, a directory) are
# pictures that are missing: the demo and the gallery open their windows, draw without them,
# and Escape ends each with exit code 0.
. "$(dirname "$0")/lib.sh"
start_xvfb 1024x768

# Makes each named file in the directory a special file, in turn a FIFO, a link to a device
# and a directory.
make_special() {
  local dir=$1 i=0 name
  shift
  mkdir -p "$dir"
  for name in "$@"; do
    case $((i++ % 3)) in
    0) mkfifo "$dir/$name" ;;
    1) ln -s /dev/zero "$dir/$name" ;;
    2) mkdir "$dir/$name" ;;
    esac
  done
}

run_until_escape() {
  local dir=$1 program=$2 title=$3
  (cd "$dir" && exec "$build/$program") >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
  [ "$program" = reflection-map ] && { answer_question Escape || fail "$program: no question"; }
  local w
  w=$(wait_for_window "$title") || fail "$program: no window"
  sleep 1
  focus "$w"
  xdotool key Escape
  wait_exit 10
  [ "$exit_code" = 0 ] || fail "$program: exit code $exit_code"
}

make_special "$work/demo" sky_seaday6.bmp Floor05.bmp wall.bmp
run_until_escape "$work/demo" reflection-map '"Reflection map"'
make_special "$work/gallery" LOOKN.BMP LOOKH.BMP LOOKP.BMP SPINN.BMP SPINH.BMP SPINP.BMP \
  gallery_tiles.bmp
run_until_escape "$work/gallery" gallery '"Orvex gallery'
echo "ok"
