# The helpers of the scenario scripts (tests/*/*.sh, scripts/windows, scripts/fidelity,
# scripts/desktop, the benchmarks): a private virtual display (xvfb.sh, sourced here), and what
# the scenarios do to a running program and measure of it. One name, one meaning: a helper that
# needs another behaviour gets another name.
#
# What the sourcing script provides: fail MESSAGE (reports a failure; whether it ends the script
# is the script's choice), app_pid (the program under test) and work (a private directory).
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# --- The program under test ---

# wait_exit [timeout]: waits for the program started as $app_pid to end and sets exit_code to
# its status. After the timeout (seconds, default 10) the program is killed, exit_code is
# "timeout" and the sourcing script's fail is called: a script whose fail carries on never
# reads an earlier run's exit code, nor leaves the program running into its next step.
wait_exit() {
  local timeout=${1:-10}
  for _ in $(seq $((timeout * 10))); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      exit_code=0
      wait "$app_pid" || exit_code=$?
      app_pid=
      return 0
    fi
    sleep 0.1
  done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  exit_code=timeout
  fail "the program did not end within ${timeout}s"
}

# Processor time (user + system) the running program ($app_pid) uses over ten seconds, in
# percent of one core with all its threads.
cpu_percent_over_10s() {
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }'
}

# expect_idle WHO WHERE: the running program, not shown, uses next to no processor time over ten
# seconds; prints the figure ("WHO: processor time WHERE, over 10 s: N % of one core"). The
# bound only tells a stopped frame loop from a running one, which takes half a core or more.
expect_idle() {
  local percent
  percent=$(cpu_percent_over_10s)
  echo "$1: processor time $2, over 10 s: $percent % of one core"
  awk -v p="$percent" 'BEGIN { exit !(p < 10) }' ||
    fail "$1: the demo still draws $2 ($percent % of one core)"
}

# wait_for_line LINE [FILE]: waits up to 5 s for a whole line of the program's output (default
# $work/stdout); a Windows program's carriage returns are ignored.
wait_for_line() {
  local file=${2:-$work/stdout}
  for _ in $(seq 50); do
    tr -d '\r' <"$file" | grep -qxF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

# commands ID: how many times the gallery has printed "command ID" (a button's command) in
# $work/stdout.
commands() { grep -c "^command $1\$" "$work/stdout" || true; }

# wait_for_commands ID COUNT: waits up to 5 s until the gallery has printed "command ID" COUNT
# times; fails (status 1) otherwise.
wait_for_commands() {
  for _ in $(seq 50); do
    [ "$(commands "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# button_place ID: "x y width height" of a hover button, from the line the gallery prints for
# it ("button ID at X,Y size WxH") in $work/stdout.
button_place() {
  tr -d '\r' <"$work/stdout" | awk -v id="$1" '$1 == "button" && $2 == id {
    split($4, p, ","); split($6, s, "x"); print p[1], p[2], s[1], s[2] }'
}

# --- Windows on the display ---

# Geometry of a window as "x y width height" (its outer place on the screen).
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# Gives a window the keyboard focus, then lets the server settle. A window that cannot take it
# is named on standard error; the step that needed the focus then fails with its own message.
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null ||
    echo "note: window $1 could not be given the focus" >&2
  sleep 0.2
}

# --- Pictures ---

# mean_rgb PICTURE [REGION]: mean colour of a region (WxH+X+Y; default the whole picture) as
# "r g b" (0..255).
mean_rgb() {
  local crop=()
  [ -n "${2:-}" ] && crop=(-crop "$2" +repage)
  convert "$1" "${crop[@]}" -resize 1x1\! \
    -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:
}

# differing_over PERCENT FIRST SECOND [MASK]: the number of pixels of two pictures of one size
# where a colour channel differs by more than PERCENT % of its range, as an integer; MASK, when
# given, receives those pixels in white on black. Prints nothing when the pictures cannot be
# compared. Counted from the pictures' difference rather than taken from compare's metric,
# whose printed count changed meaning between ImageMagick 6 (pixels) and 7 (pixel channels,
# averaged over the channels).
differing_over() {
  local size_first size_second
  size_first=$(identify -format '%wx%h' "$2" 2>/dev/null) || return 0
  size_second=$(identify -format '%wx%h' "$3" 2>/dev/null) || return 0
  [ "$size_first" = "$size_second" ] || return 0
  convert "$2" "$3" -alpha off -colorspace sRGB -type TrueColor -compose difference -composite -separate \
    -evaluate-sequence max -threshold "$1%" -write "${4:-null:}" \
    -format '%[fx:int(mean*w*h+0.5)]\n' info: 2>/dev/null || true
}

# differing FIRST SECOND [REGION]: the number of pixels that differ by more than 5 % between two
# pictures, inside a region (WxH+X+Y) of both, or over the whole of two pictures of one size.
# Prints nothing when the pictures cannot be compared.
differing() {
  local first=$1 second=$2
  if [ -n "${3:-}" ]; then
    convert "$1" -crop "$3" +repage "$work/differing-first.png" || return 0
    convert "$2" -crop "$3" +repage "$work/differing-second.png" || return 0
    first=$work/differing-first.png second=$work/differing-second.png
  fi
  differing_over 5 "$first" "$second"
}

# --- Measures ---

# Milliseconds since the epoch.
now_ms() { date +%s%3N; }

# The median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.6g\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
