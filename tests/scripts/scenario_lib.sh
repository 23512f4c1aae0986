# The scenario library's helpers (scripts/lib/scenario.sh) on small fixtures: each name keeps one
# meaning for every caller, whether its fail ends the script or carries on.
# usage: scenario_lib.sh <repository root>
set -euo pipefail
root=$1
. "$root/scripts/lib/scenario.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
failures=()
# The library reports through the caller's fail; this one carries on, as scripts/windows' does.
fail() { failures+=("$*"); }
check() { # what expected actual
  if [ "$2" = "$3" ]; then
    echo "ok   $1: $3"
  else
    echo "FAIL: $1: expected '$2', got '$3'" >&2
    status=1
  fi
}

# --- Pictures: a 4 x 2 picture, red on the left half, blue on the right; and one all red.
convert -size 2x2 xc:'#ff0000' -size 2x2 xc:'#0000ff' +append "$work/halves.png"
convert -size 4x2 xc:'#ff0000' "$work/red.png"
# The whole picture: both halves count (the exact blend is the resize filter's).
read -r r g b <<<"$(mean_rgb "$work/halves.png")"
check "mean_rgb halves whole: red and blue both in it" yes \
  "$([ "$r" -gt 100 ] && [ "$r" -lt 155 ] && [ "$b" -gt 100 ] && [ "$b" -lt 155 ] && echo yes || echo "no ($r $g $b)")"
while read -r region expected; do
  check "mean_rgb halves $region" "$expected" "$(mean_rgb "$work/halves.png" "$region")"
done <<'CASES'
2x2+0+0  255 0 0
2x2+2+0  0 0 255
1x1+3+1  0 0 255
CASES
while read -r region expected; do
  [ "$region" = - ] && region=
  check "differing halves red ${region:-whole}" "$expected" \
    "$(differing "$work/halves.png" "$work/red.png" $region)"
done <<'CASES'
-        4
2x2+0+0  0
2x2+2+0  4
CASES
# One pixel channel past the limit makes the pixel count once; channels within it, however
# many, do not; a picture with an alpha channel counts by its colours; pictures of two sizes
# are not compared. (5 % of 255 is 12.75.)
while read -r name recipe; do convert $recipe "$work/$name.png"; done <<'PICTURES'
black -size 3x2 xc:black
red13 -size 3x2 xc:rgb(13,0,0)
grey12 -size 3x2 xc:rgb(12,12,12)
two-blue -size 1x2 xc:rgb(0,0,40) -size 2x2 xc:black +append
alpha -size 3x2 xc:rgba(0,200,0,0.5)
small -size 2x2 xc:red
PICTURES
while read -r percent second expected; do
  [ "$expected" = - ] && expected=
  check "differing_over $percent black $second" "$expected" \
    "$(differing_over "$percent" "$work/black.png" "$work/$second.png")"
done <<'CASES'
5  red13    6
6  red13    0
5  grey12   0
5  two-blue 2
20 two-blue 0
5  alpha    6
5  small    -
CASES
# The region's crops never overwrite a caller's pictures in $work.
convert -size 1x1 xc:'#00ff00' "$work/first.png"
differing "$work/halves.png" "$work/red.png" 2x2+0+0 >/dev/null
check "a region comparison leaves \$work/first.png alone" "0 255 0" "$(mean_rgb "$work/first.png")"

# --- The program under test: its exit code, or after the timeout its end and a failure.
while IFS='|' read -r command expected_code expected_failures; do
  failures=()
  exit_code=unset
  bash -c "$command" &
  app_pid=$!
  pid=$app_pid
  wait_exit 1
  check "wait_exit: '$command' exit code" "$expected_code" "$exit_code"
  check "wait_exit: '$command' failures reported" "$expected_failures" "${#failures[@]}"
  check "wait_exit: '$command' app_pid cleared" "" "$app_pid"
  gone=yes
  kill -0 "$pid" 2>/dev/null && { gone=no; kill "$pid"; }
  check "wait_exit: '$command' the program is gone" yes "$gone"
done <<'CASES'
exit 0|0|0
exit 3|3|0
exec sleep 30|timeout|1
CASES

# --- Lines of a program's output; a Windows program's end with carriage returns.
printf 'button 101 at 16,16 size 64x64\r\nbutton 102 at 92,12 size 72x72\ncommand 1020\na.b\r\n' \
  >"$work/stdout"
while IFS='|' read -r line expected; do
  found=no
  wait_for_line "$line" && found=yes
  check "wait_for_line '$line'" "$expected" "$found"
done <<'CASES'
command 1020|yes
command 102|no
a.b|yes
axb|no
CASES
while read -r id expected; do
  check "button_place $id" "$expected" "$(button_place "$id")"
done <<'CASES'
101 16 16 64 64
102 92 12 72 72
CASES

# --- The median of odd and even counts.
check "median of 3 1 2" 2 "$(printf '3\n1\n2\n' | median)"
check "median of 4 1 3 2" 2.5 "$(printf '4\n1\n3\n2\n' | median)"

exit $status
