# The comparison's accepted differences that hold for some versions of the reference only: one
# pair of records that differs by one line (a move the reference queues), and entries for it with and without a condition on
# the reference's version, each case run through fidelity-compare.
# usage: compare_versions.sh <fidelity-compare>
set -euo pipefail
compare=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/native/s" "$work/reference/s"
printf 'msg WM_PAINT main dispatched\n' >"$work/native/s/record.txt"
printf 'msg WM_PAINT main dispatched\nmsg WM_MOUSEMOVE main dispatched w=0x0 l=(60,70)\n' \
  >"$work/reference/s/record.txt"

status=0
# expected exit status | version argument | accepted-differences line
while IFS='|' read -r expected version entry; do
  printf '%s | the queued move\n' "$entry" >"$work/accepted.txt"
  # shellcheck disable=SC2086 # the version argument is zero or two words
  got=0
  "$compare" $version "$work/accepted.txt" "$work/native" "$work/reference" s \
    >"$work/out" 2>&1 || got=$?
  if [ "$got" = "$expected" ]; then
    echo "ok   exit $got: [$version] $entry"
  else
    echo "FAIL: [$version] $entry: exit $got, expected $expected" >&2
    sed 's/^/    /' "$work/out" >&2
    status=1
  fi
done <<'CASES'
0||drop reference s ^msg WM_MOUSEMOVE main
0|--reference-version 10|drop reference s ^msg WM_MOUSEMOVE main
0|--reference-version 10|reference>=10 drop reference s ^msg WM_MOUSEMOVE main
1|--reference-version 8|reference>=10 drop reference s ^msg WM_MOUSEMOVE main
0|--reference-version 8|reference<9 drop reference s ^msg WM_MOUSEMOVE main
1|--reference-version 9|reference<9 drop reference s ^msg WM_MOUSEMOVE main
1||reference>=10 drop reference s ^msg WM_MOUSEMOVE main
2|--reference-version 10|reference>10 drop reference s ^msg WM_MOUSEMOVE main
2|--reference-version 10|reference<x drop reference s ^msg WM_MOUSEMOVE main
2|--reference-version ten|drop reference s ^msg WM_MOUSEMOVE main
CASES
exit $status
