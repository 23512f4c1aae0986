# Environments that the other suites never build: other X servers, old OpenGL, a broken driver
# installation, a display that is missing, refusing or lost, signals, another locale, another
# working directory, a closed pipe. Each row makes its environment on a private X server, runs a
# program there and checks what it shows (picture, box, standard error), its exit code and how
# long it took. Rows run side by side, three at a time.
#
# Usage: hostile_environments.sh BUILD_DIR [ROW...]   (default: every row)
set -euo pipefail
build=$(cd "$1" && pwd)
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib/scenario.sh"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# --- What a row uses (each row runs in a subshell of its own, with $work and its own server).

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/stderr" ] && { echo "--- program's standard error:" >&2; cat "$work/stderr" >&2; }
  exit 1
}

# Closes the descriptors above the three standard ones that this shell inherited.
close_inherited() {
  local fd
  for fd in $(ls /proc/$BASHPID/fd); do
    [ "$fd" -gt 2 ] && eval "exec $fd>&-" 2>/dev/null
  done
  return 0
}

# launch [VAR=value...] PROGRAM [ARGS...]: starts a program of the build in the background from
# the build directory (run_dir: another one), under the limits of run_limit ("-n 6": ulimit's
# options) where a row sets it; sets app_pid and started (ms). Signals reach it as from a terminal (a
# background job of a script would otherwise start with SIGINT ignored).
launch() {
  local settings=()
  while [[ $1 == *=* ]]; do settings+=("$1"); shift; done
  # shellcheck disable=SC2086
  # Under a limit the program starts as from a shell with only its three standard descriptors:
  # whatever else the test's own runner left open would count against the limit.
  (cd "${run_dir:-$build}" && { [ -z "${run_limit:-}" ] || { close_inherited && ulimit $run_limit; }; } &&
    exec env --default-signal=INT "${settings[@]}" "$build/$1" "${@:2}") \
    >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
  started=$(now_ms)
}

# expect_exit CODE SECONDS [SINCE_MS]: the program ends with CODE within SECONDS of SINCE_MS.
expect_exit() {
  local code=$1 seconds=$2 since=${3:-$started} exit_code=0
  for _ in $(seq $((seconds * 20))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    kill -9 "$app_pid" 2>/dev/null
    fail "still running after ${seconds}s"
  fi
  wait "$app_pid" || exit_code=$?
  took=$(($(now_ms) - since))
  [ "$exit_code" = "$code" ] || fail "exit code $exit_code, expected $code"
}

# expect_said PATTERN [COUNT]: standard error has COUNT lines (default: at least one) matching.
expect_said() {
  local count
  count=$(grep -cE -- "$1" "$work/stderr" || true)
  if [ -n "${2:-}" ]; then
    [ "$count" = "$2" ] || fail "'$1' said $count times, expected $2"
  else
    [ "$count" -ge 1 ] || fail "'$1' not said"
  fi
}

# expect_drawn WINDOW: the demo's picture stops being black within 30 s. The first frame comes
# once the pictures are loaded and the lists built, which takes many seconds on a loaded machine.
expect_drawn() {
  for _ in $(seq 60); do
    import -window "$1" "$work/shot.png" 2>/dev/null &&
      [ "$(mean_rgb "$work/shot.png" 800x600+0+0)" != "0 0 0" ] && return 0
    sleep 0.5
  done
  fail "the picture is black"
}

# Whether the build runs under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitized() { grep -q '^ORVEX_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; }

# The top-level window of a box or the demo, within a timeout.
box() { wait_for_window "\"$1\"" "${2:-20}" || fail "no \"$1\" window"; }

press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.2
  xdotool key "$2"
}

# The processes the program has started (a box shows in a child process); checked gone later.
children_now() { pgrep -P "$app_pid" || true; }
expect_gone() {
  local pid
  sleep 0.3
  for pid in "$@"; do
    # A process that has ended but not yet been reaped by its new parent is gone.
    case $(ps -o stat= -p "$pid" 2>/dev/null) in
    '' | Z*) ;;
    *) fail "process $pid of the program outlived it" ;;
    esac
  done
  grep -qE '"(Video!|Error)"' <<<"$(xwininfo -root -children 2>/dev/null)" && fail "a box outlived the program"
  return 0
}

# A broken driver installation, as the settings that make one for the program: the GL driver
# cannot be set up. Where Mesa loads its DRI driver from a directory (Debian 12), that directory
# is one that does not exist. Where Mesa links its drivers into its GLX library (libgallium,
# Debian 13) it reads no driver directory, so that setting changes nothing there; the software
# driver it is to use is then one that does not exist, and GLX cannot make its screen.
broken_driver=(LIBGL_DRIVERS_PATH=/nonexistent)
if compgen -G '/usr/lib/*/libgallium*.so' >/dev/null; then
  broken_driver+=(GALLIUM_DRIVER=nonexistent)
fi

# Brings the program to a state: the start-up question, the "Error" box (with a broken driver
# installation), or the frame loop.
reach() {
  case $1 in
  question) launch reflection-map && box "Video!" >/dev/null ;;
  error_box)
    launch "${broken_driver[@]}" reflection-map
    answer_question Escape || fail "the question did not take its answer"
    box Error >/dev/null
    ;;
  loop)
    launch reflection-map
    answer_question Escape || fail "the question did not take its answer"
    box "Reflection map" >/dev/null
    sleep 1
    ;;
  esac
}

# A still frame of the demo (30 frames, the 800 x 600 window) on the driver the environment
# gives, as a screenshot.
still_picture() {
  local out=$1 window
  shift
  launch "$@" still_frame 30 "$work/stop"
  for _ in $(seq 600); do grep -qx still "$work/stdout" && break; sleep 0.1; done
  grep -qx still "$work/stdout" || fail "no still frame"
  # A row's commands run without errexit (its status is read), and import, like xwininfo
  # below, given no window waits for a click on one: a missing window ends the row here.
  window=$(box "Reflection map") || exit 1
  import -window "$window" "$out"
  touch "$work/stop"
  expect_exit 0 10
  rm -f "$work/stop"
}

# --- The rows.

# No GLX on the server: no OpenGL window can be made.
row_no_glx() {
  start_xvfb 1280x1024 -extension GLX
  launch reflection-map
  answer_question Escape || fail "no question"
  press "$(box Error)" Return
  expect_exit 2 10
}

# Screens of depth 8, 16 and 30 (the latter under a compositing manager): the demo runs, or
# says that it cannot, with the set-up error's exit code. A window it shows is opaque.
depth_row() {
  local depth=$1 window
  start_xvfb "1280x1024x$depth"
  if [ "${2:-}" = composited ]; then
    xcompmgr >/dev/null 2>&1 &
    compositor=$!
    sleep 0.5
  fi
  launch reflection-map
  answer_question Escape || fail "no question"
  for _ in $(seq 100); do
    window=$(xwininfo -root -children | grep -E '"(Reflection map|Error)"' | head -1 | awk '{print $1, $2}')
    [ -n "$window" ] && break
    sleep 0.1
  done
  case $window in
  *'"Error"'*)
    press "${window%% *}" Return
    expect_exit 2 10
    echo "no OpenGL window at depth $depth: the Error box, exit code 2" >"$work/outcome"
    ;;
  *'"Reflection'*)
    window=${window%% *}
    sleep 1
    local visual_depth
    visual_depth=$(xwininfo -id "$window" | awk '/Depth:/{print $2}')
    [ "$visual_depth" != 32 ] || fail "the window has an alpha channel (depth 32)"
    expect_drawn "$window"
    press "$window" Escape
    expect_exit 0 10
    echo "the demo at depth $depth in a window of depth $visual_depth" >"$work/outcome"
    ;;
  *) fail "neither the window nor the Error box appeared" ;;
  esac
  [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
  return 0
}
row_depth_8() { depth_row 8; }
row_depth_16() { depth_row 16; }
row_depth_30_composited() { depth_row 30 composited; }

# Mesa's version override: the mirror where cube maps work (1.3 and later, or the cube-map
# extension), none where they do not; the rest of the picture as on the driver's own version.
row_old_opengl() {
  start_xvfb 1280x1024
  local solid=200x200+300+150 rest=800x150+0+450 off
  still_picture "$work/own.png"
  for version in 2.0 1.3 1.1; do
    still_picture "$work/$version.png" MESA_GL_VERSION_OVERRIDE=$version
    off=$(differing "$work/own.png" "$work/$version.png" 800x600+0+0)
    [ "$off" -le 100 ] || fail "OpenGL $version: $off pixels differ from the driver's own version"
  done
  still_picture "$work/1.1-no-cube-maps.png" MESA_GL_VERSION_OVERRIDE=1.1 \
    MESA_EXTENSION_OVERRIDE=-GL_ARB_texture_cube_map
  off=$(differing "$work/own.png" "$work/1.1-no-cube-maps.png" "$solid")
  [ "$off" -ge 4000 ] || fail "OpenGL 1.1 without cube maps: the solid differs in only $off pixels"
  off=$(differing "$work/own.png" "$work/1.1-no-cube-maps.png" "$rest")
  [ "$off" -le 100 ] || fail "OpenGL 1.1 without cube maps: $off pixels of the floor differ"
  echo "2.0, 1.3, 1.1 with the extension: as 4.5; 1.1 without it: the solid without its mirror" \
    >"$work/outcome"
}

# No DRI driver where the GL library looks for one: the "Error" box, not the library's abort.
row_no_dri_driver() {
  start_xvfb 1280x1024
  reach error_box
  press "$(box Error)" Return
  expect_exit 2 10
  expect_said "X Error of failed request" 0
}

# Indirect GLX (a server with +iglx, LIBGL_ALWAYS_INDIRECT=1): a context that reports no version
# cannot draw, and is no context (the "Error" box, exit code 2, the reason said); one that
# reports a version (a server that serves indirect OpenGL 1.4) runs the demo.
row_indirect_glx() {
  # NOTE: Mesa's indirect GLX reads past the end of the empty version string the server gives
  # (strtol in glXCreateContext), which AddressSanitizer stops at.
  if sanitized; then
    echo "not under the sanitizers" >"$work/outcome"
    return 0
  fi
  start_xvfb 1280x1024 +iglx
  launch LIBGL_ALWAYS_INDIRECT=1 reflection-map
  answer_question Escape || fail "no question"
  local window
  for _ in $(seq 30); do
    # Newer X servers (21.1.x of Debian 14) abort on a client's indirect context: the program
    # then ends as on any lost display.
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      expect_exit 5 10
      expect_said "The connection to the display was lost" 1
      echo "the X server aborted on the indirect context: exit code 5, the display lost" >"$work/outcome"
      return 0
    fi
    if window=$(wait_for_window '"Error"' 1); then
      press "$window" Return
      expect_exit 2 10
      expect_said "The OpenGL context reports no version" 1
      echo "no version: the Error box, exit code 2" >"$work/outcome"
      return 0
    fi
    window=$(wait_for_window '"Reflection map"' 1) || continue
    import -window "$window" "$work/shot.png" 2>/dev/null || continue
    [ "$(mean_rgb "$work/shot.png" 800x600+0+0)" != "0 0 0" ] || continue
    press "$window" Escape
    expect_exit 0 10
    echo "a working indirect context: the demo drew" >"$work/outcome"
    return 0
  done
  fail "neither the Error box nor a picture: a black window"
}

# A display where nothing listens, and one that refuses the program's authorisation: said at
# once, in one line naming the display, and exit code 2.
row_display_missing() {
  local unused=200
  while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done
  launch DISPLAY=":$unused" reflection-map
  expect_exit 2 3
  expect_said "the display :$unused cannot be opened: nothing is listening there"
  echo "$took ms" >"$work/outcome"
}
row_display_refused() {
  local cookie
  cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
  xauth -f "$work/server-auth" add ":0" . "$cookie" 2>/dev/null
  start_xvfb 1280x1024 -auth "$work/server-auth"
  launch XAUTHORITY=/nonexistent reflection-map
  expect_exit 2 3
  expect_said "the display $DISPLAY refuses the program"
  [ "$(grep -c . "$work/stderr")" -le 4 ] || fail "$(grep -c . "$work/stderr") lines on standard error"
  echo "$took ms, $(grep -c . "$work/stderr") lines" >"$work/outcome"
}

# SDL_VIDEODRIVER naming a driver that shows nothing (offscreen, dummy), exported for other
# programs: the demo shows on the display all the same, drawn, and says once why it did not
# take the setting. The suites' own headless runs ask with ORVEX_HEADLESS_VIDEO=1 too.
headless_driver_row() {
  start_xvfb 1280x1024
  launch SDL_VIDEODRIVER="$1" reflection-map
  answer_question Escape || fail "no question"
  local window
  window=$(box "Reflection map") || exit 1
  expect_drawn "$window"
  press "$window" Escape
  expect_exit 0 10
  expect_said "SDL_VIDEODRIVER names $1, which shows no window: the display is used instead" 1
}
row_videodriver_offscreen() { headless_driver_row offscreen; }
row_videodriver_dummy() { headless_driver_row dummy; }

# SDL_VIDEODRIVER=wayland where no compositor runs but an X display does: the "Error" box on X,
# exit code 2, and standard error says why.
row_videodriver_wayland_absent() {
  start_xvfb 1280x1024
  launch SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY= reflection-map
  answer_question Escape || fail "no question"
  press "$(box Error)" Return
  expect_exit 2 10
  expect_said "SDL_VIDEODRIVER names wayland, but no Wayland compositor" 1
}

# The X server killed while the program shows the question, the "Error" box, or frames: the
# lost display said once, exit code 5, at once.
lost_row() {
  start_xvfb 1280x1024
  reach "$1"
  kill -9 "$XVFB_PID"
  local killed
  killed=$(now_ms)
  XVFB_PID=
  expect_exit 5 3 "$killed"
  expect_said "The connection to the display was lost" 1
  echo "$took ms" >"$work/outcome"
}
row_display_lost_question() { lost_row question; }
row_display_lost_error_box() { lost_row error_box; }
row_display_lost_loop() { lost_row loop; }

# SIGINT, SIGTERM and SIGHUP while the program shows the question, the "Error" box, or frames:
# it ends with 128 plus the signal's number, promptly, and nothing of it stays behind.
signal_row() {
  local signal=$1 state=$2 number children sent
  number=$(kill -l "$signal")
  start_xvfb 1280x1024
  reach "$state"
  children=$(children_now)
  kill "-$signal" "$app_pid"
  sent=$(now_ms)
  expect_exit $((128 + number)) 3 "$sent"
  # shellcheck disable=SC2086
  expect_gone $children
  echo "$took ms" >"$work/outcome"
}
for signal in INT TERM HUP; do
  for state in question error_box loop; do
    eval "row_signal_${signal}_$state() { signal_row $signal $state; }"
  done
done

# Too few file descriptors (ulimit -n 4, 5, 6; the demo runs with 7): the real reason said at
# once, exit code 2, no question taken as answered and no window.
open_files_row() {
  start_xvfb 1280x1024
  run_limit="-n $1" launch reflection-map
  expect_exit 2 3
  expect_said "The program cannot start: too many open files \(the limit of open files is $1," 1
  expect_said "Video!" 0
  wait_for_window '"(Reflection map|Video!|Error)"' 0 >/dev/null && fail "a window appeared"
  echo "$took ms" >"$work/outcome"
}
for limit in 4 5 6; do eval "row_open_files_$limit() { open_files_row $limit; }"; done

# An address-space limit too low for the OpenGL driver (ulimit -v 300 MB, where the driver crashes
# while it makes the context): the "Error" box, exit code 2, the limit said.
row_address_limit_300() {
  # AddressSanitizer reserves terabytes of address space for its shadow: it cannot start under
  # any such limit.
  if sanitized; then
    echo "not under the sanitizers" >"$work/outcome"
    return 0
  fi
  start_xvfb 1280x1024
  run_limit="-v $((300 * 1024))" launch reflection-map
  answer_question Escape || fail "no question"
  press "$(box Error)" Return
  expect_exit 2 10
  expect_said "the address space is limited to 300 MB \(ulimit -v\)" 1
}

# A crash under an address-space limit the program could not judge too low in advance (the
# driver's own allocations can fail at any size): standard error names the limit, then the
# crash goes on as the crash it is. The driver's failure is not repeatable at one limit, so the
# row makes the crash itself, with the signal the driver's would raise.
row_address_limit_crash_said() {
  if sanitized; then
    echo "not under the sanitizers" >"$work/outcome"
    return 0
  fi
  start_xvfb 1280x1024
  run_limit="-c 0 -v $((2048 * 1024))" launch reflection-map
  answer_question Escape || fail "no question"
  box "Reflection map" >/dev/null
  sleep 1
  kill -SEGV "$app_pid"
  expect_exit 139 10
  expect_said "crashed while its address space was limited to 2048 MB \(ulimit -v\)" 1
}

# The "Error" box in the C locale shows the whole text: it is as wide as in a UTF-8 locale.
row_locale_c() {
  start_xvfb 1280x1024
  local -a width=()
  for locale in C.UTF-8 C; do
    launch LC_ALL=$locale "${broken_driver[@]}" reflection-map
    answer_question Escape || fail "no question"
    local b
    b=$(box Error) || exit 1
    width[${#width[@]}]=$(xwininfo -id "$b" | awk '/Width:/{print $2}')
    press "$b" Return
    expect_exit 2 10
  done
  [ "${width[0]}" = "${width[1]}" ] || fail "the box is ${width[1]} wide in C, ${width[0]} in C.UTF-8"
  echo "${width[1]} pixels wide in both" >"$work/outcome"
}

# Started from another directory: the scene without pictures, and each missing picture said
# once with the directory it was looked for in.
row_other_directory() {
  start_xvfb 1280x1024
  mkdir -p "$work/elsewhere"
  run_dir=$work/elsewhere launch reflection-map
  answer_question Escape || fail "no question"
  press "$(box "Reflection map")" Escape
  expect_exit 0 10
  for picture in sky_seaday6.bmp Floor05.bmp wall.bmp; do
    expect_said "^Picture not found: $picture, looked for in $work/elsewhere\$" 1
  done
}

# The gallery on SDL's offscreen driver, asked for: its resident memory stays put over 20 s
# (each buffer swap flushes the frame), and SIGINT ends it within a second.
row_gallery_headless_memory() {
  # AddressSanitizer keeps freed memory in a quarantine of 256 MB, which grows with every frame
  # until full; a small one shows the program's own growth.
  local sanitizer=()
  sanitized && sanitizer=(ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=4")
  launch SDL_VIDEODRIVER=offscreen ORVEX_HEADLESS_VIDEO=1 "${sanitizer[@]}" gallery
  local first last sent
  sleep 2
  first=$(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status")
  sleep 18
  last=$(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status")
  [ -n "$first" ] && [ -n "$last" ] || fail "the gallery ended early"
  [ $((last - first)) -le 16384 ] || fail "resident memory grew from $first to $last kB"
  kill -INT "$app_pid"
  sent=$(now_ms)
  expect_exit 130 1 "$sent"
  echo "$first kB at 2 s, $last kB at 20 s; SIGINT to exit $took ms" >"$work/outcome"
}

# The gallery writing its command lines into a pipe whose reader has gone: it goes on.
row_gallery_closed_pipe() {
  start_xvfb 1280x1024
  mkfifo "$work/pipe"
  (cd "$build" && exec env --default-signal=INT ./gallery) >"$work/pipe" 2>"$work/stderr" &
  app_pid=$!
  started=$(now_ms)
  head -2 <"$work/pipe" >"$work/stdout"
  local window x y w h
  window=$(box "Orvex gallery")
  read -r x y w h <<<"$(awk '$1 == "button" { split($4, p, ","); split($6, s, "x");
    print p[1], p[2], s[1], s[2]; exit }' "$work/stdout")"
  for _ in 1 2; do
    xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
    sleep 0.5
  done
  kill -0 "$app_pid" 2>/dev/null || fail "the gallery ended when its reader had gone"
  press "$window" Escape
  expect_exit 0 10
}

# A picture that is there but too short for its headers (the floor's, cut to 40 bytes): the
# "Error" box, then the input/output error's exit code; the other pictures load as usual.
row_picture_cut_short() {
  start_xvfb 1280x1024
  mkdir -p "$work/cut"
  cp "$build/sky_seaday6.bmp" "$build/wall.bmp" "$work/cut/"
  head -c 40 "$build/Floor05.bmp" >"$work/cut/Floor05.bmp"
  run_dir=$work/cut launch reflection-map
  answer_question Escape || fail "no question"
  press "$(box Error)" Return
  expect_exit 6 10
  expect_said "Picture not found" 0
  echo "the Error box, exit code 6, $took ms" >"$work/outcome"
}

# --- Running the rows.

all_rows=$(declare -F | awk '{print $3}' | sed -n 's/^row_//p')
rows=("$@")
[ ${#rows[@]} -gt 0 ] || read -r -d '' -a rows <<<"$all_rows" || true

run_row() {
  local name=$1
  work=$(mktemp -d)
  (
    # NOTE: errexit holds in this trap: a step that fails (killing a program that has already
    # ended) would end it there and leave the row's X server running.
    trap 'echo "${XVFB_PID:-}" >"$results/$name.server"
      [ -z "${app_pid:-}" ] || kill -9 "$app_pid" 2>/dev/null || true; stop_xvfb; rm -rf "$work"' EXIT
    begun=$(now_ms)
    "row_$name" >"$results/$name.log" 2>&1
    echo "$(($(now_ms) - begun))" >"$results/$name.ms"
    [ -f "$work/outcome" ] && cat "$work/outcome" >"$results/$name.outcome"
    true
  ) || true
  # The row's X server ends with the row: a server left running would outlive the suite.
  local server
  server=$(cat "$results/$name.server" 2>/dev/null || true)
  if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
    echo "FAIL: the row left its X server (process $server) running" >>"$results/$name.log"
    kill "$server" 2>/dev/null || true
    return 0
  fi
  [ -f "$results/$name.ms" ] && touch "$results/$name.ok"
}

parallel=${HOSTILE_PARALLEL:-3}
for name in "${rows[@]}"; do
  declare -F "row_$name" >/dev/null || { echo "no row $name" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do sleep 0.2; done
  run_row "$name" &
done
wait

failed=0
for name in "${rows[@]}"; do
  if [ -f "$results/$name.ok" ]; then
    printf 'ok    %-28s %6s ms  %s\n' "$name" "$(cat "$results/$name.ms")" \
      "$(cat "$results/$name.outcome" 2>/dev/null || true)"
  else
    failed=$((failed + 1))
    printf 'FAIL  %-28s\n' "$name"
    sed 's/^/      /' "$results/$name.log"
  fi
done
passed=$((${#rows[@]} - failed))
echo "hostile environments: $passed passed, $failed failed"
[ "$failed" = 0 ]
