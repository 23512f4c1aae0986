# The comparison's accepted differences that need more than one line to be narrow: entries that
# hold for some versions of the reference only, and runs of lines dropped after an anchor line
# where the same lines elsewhere are no difference. Two pairs of records that differ by one
# line each, and a table of entries run through fidelity-compare with the exit status each
# must give (0 the records match, 1 they differ, 2 the entry is refused).
# usage: compare_entries.sh <fidelity-compare>
set -euo pipefail
compare=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/native/move" "$work/reference/move" "$work/native/paint" "$work/reference/paint"
# A move the reference queues after the button-up; the same move came before from the pointer.
printf '%s\n' 'msg WM_MOUSEMOVE main dispatched w=0x0 l=(50,30)' 'def WM_LBUTTONUP main = 0' \
  >"$work/native/move/record.txt"
printf '%s\n' 'msg WM_MOUSEMOVE main dispatched w=0x0 l=(50,30)' 'def WM_LBUTTONUP main = 0' \
  'msg WM_MOUSEMOVE main dispatched w=0x0 l=(50,30)' >"$work/reference/move/record.txt"
# A paint of the parent under a new child in the reference; the same paint after the child is
# destroyed is on both sides.
printf '%s\n' 'call CreateWindowExA(second) = second' 'msg WM_PAINT second dispatched' \
  'call DestroyWindow(second) = 1' 'msg WM_PAINT main dispatched' \
  'call BeginPaint(main) = nonzero paint={80,20,130,50}' >"$work/native/paint/record.txt"
printf '%s\n' 'call CreateWindowExA(second) = second' 'msg WM_PAINT main dispatched' \
  'call BeginPaint(main) = nonzero paint={80,20,130,50}' 'msg WM_PAINT second dispatched' \
  'call DestroyWindow(second) = 1' 'msg WM_PAINT main dispatched' \
  'call BeginPaint(main) = nonzero paint={80,20,130,50}' >"$work/reference/paint/record.txt"

status=0
# expected exit status | version argument | scenario | accepted-differences line
while IFS='|' read -r expected version scenario entry; do
  printf '%s | the reason\n' "$entry" >"$work/accepted.txt"
  got=0
  # shellcheck disable=SC2086 # the version argument is zero or two words
  "$compare" $version "$work/accepted.txt" "$work/native" "$work/reference" "$scenario" \
    >"$work/out" 2>&1 || got=$?
  if [ "$got" = "$expected" ]; then
    echo "ok   exit $got: [$version] $entry"
  else
    echo "FAIL: [$version] $entry: exit $got, expected $expected" >&2
    sed 's/^/    /' "$work/out" >&2
    status=1
  fi
done <<'CASES'
0||move|drop-after reference move ^def WM_LBUTTONUP ;; ^msg WM_MOUSEMOVE main
1||move|drop reference move ^msg WM_MOUSEMOVE main
1||move|drop-after native move ^def WM_LBUTTONUP ;; ^msg WM_MOUSEMOVE main
0|--reference-version 10|move|reference>=10 drop-after reference move ^def WM_LBUTTONUP ;; ^msg WM_MOUSEMOVE main
1|--reference-version 8|move|reference>=10 drop-after reference move ^def WM_LBUTTONUP ;; ^msg WM_MOUSEMOVE main
0|--reference-version 8|move|reference<9 drop-after reference move ^def WM_LBUTTONUP ;; ^msg WM_MOUSEMOVE main
1|--reference-version 9|move|reference<9 drop-after reference move ^def WM_LBUTTONUP ;; ^msg WM_MOUSEMOVE main
1||move|reference>=10 drop-after reference move ^def WM_LBUTTONUP ;; ^msg WM_MOUSEMOVE main
0||paint|drop-after reference paint ^call CreateWindowExA ;; ^msg WM_PAINT main ;; ^call BeginPaint\(main\)
1||paint|drop-after reference paint ^call DestroyWindow ;; ^msg WM_PAINT main ;; ^call BeginPaint\(main\)
1||paint|drop-after reference paint ^call CreateWindowExA ;; ^msg WM_PAINT main ;; ^msg WM_PAINT second
1||paint|drop reference paint ^(msg WM_PAINT main|call BeginPaint\(main\))
2||move|drop-after reference move ^def WM_LBUTTONUP
2||move|drop-after reference move ^def WM_LBUTTONUP ;;  ;; ^msg
2||move|drop-after reference move ^def WM_LBUTTONUP ;; (
2|--reference-version 10|move|reference>10 drop reference move ^msg WM_MOUSEMOVE main
2|--reference-version 10|move|reference<x drop reference move ^msg WM_MOUSEMOVE main
2|--reference-version ten|move|drop reference move ^msg WM_MOUSEMOVE main
CASES
exit $status
