# scripts/check's choices, on a small repository of its own with cmake, ctest and scripts/deps
# replaced by stand-ins that log what they were asked: the format stage sees new files git does
# not track yet, and the header checks run when a header changed since they last passed, when
# they failed last time, or when named, and are skipped otherwise.
# usage: check_stages.sh <repository root>
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

repo=$work/repo
mkdir -p "$repo/scripts" "$repo/platform/src" "$repo/include" "$repo/build-test" "$work/bin"
cp "$root/scripts/check" "$root/scripts/include_graph" "$repo/scripts/"
cp "$root/.clang-format" "$repo/"
printf '#!/bin/sh\nexit 0\n' >"$repo/scripts/deps"
# cmake does nothing; ctest lists two labels and logs the labels it is asked to run, failing the
# headers label when the file "fail" exists.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
cat >"$work/bin/ctest" <<EOF
#!/bin/sh
case "\$*" in *--print-labels*) printf 'All Labels:\n  headers\n  unit\n'; exit 0 ;; esac
echo "\$*" >>"$work/ctest.log"
case "\$*" in *headers*) [ ! -e "$work/fail" ] ;; esac
EOF
chmod +x "$repo/scripts/deps" "$work/bin/cmake" "$work/bin/ctest"
printf 'int one() {\n  return 1;\n}\n' >"$repo/one.cpp"
printf '#pragma once\nint one();\n' >"$repo/include/one.h"
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=t -c user.email=t@t commit -qm start

# Runs scripts/check with the given arguments; "headers" or "no headers" is whether it ran the
# header checks. Expected status and output follow.
check() {
  local what=$1 expect_status=$2 expect_headers=$3
  shift 3
  rm -f "$work/ctest.log"
  local got=0
  (cd "$repo" && PATH="$work/bin:$PATH" scripts/check "$@") >"$work/out" 2>&1 || got=$?
  local ran="no headers"
  grep -q -- '-L ^headers\$' "$work/ctest.log" 2>/dev/null && ran=headers
  if [ "$got" != "$expect_status" ] || [ "$ran" != "$expect_headers" ]; then
    fail "$what: expected status $expect_status and $expect_headers, got $got and $ran"
    sed 's/^/    /' "$work/out" >&2
  fi
}

check "the first run" 0 headers
check "nothing changed" 0 "no headers"
grep -q "skipped" "$work/out" || fail "the skipped header checks are not said"
printf '#pragma once\nint one(); // changed\n' >"$repo/include/one.h"
check "a tracked header edited" 0 headers
check "and then nothing changed" 0 "no headers"
printf '#pragma once\nint two();\n' >"$repo/include/two.h"
check "a new header git does not track" 0 headers
printf '#include "include/one.h"\nint one() {\n  return 1;\n}\n' >"$repo/one.cpp"
check "a source's include lines changed" 0 headers
check "named with --only" 0 headers --only headers
check "not named with --only" 0 "no headers" --only layering

printf '#pragma once\nint three();\n' >"$repo/include/three.h"
touch "$work/fail"
check "the header checks fail" 1 headers
rm "$work/fail"
check "they failed last time" 0 headers

printf 'int  badly( ){return 2;}\n' >"$repo/new.cpp"
check "a badly formatted new file" 123 "no headers" --only format
grep -q "new.cpp" "$work/out" || fail "the format stage does not name the new file"
echo new.cpp >"$repo/.gitignore"
check "the same file ignored by git" 0 "no headers" --only format
rm "$repo/one.cpp"
check "a tracked file deleted in the work tree" 0 "no headers" --only format

check "a stage that does not exist" 2 "no headers" --only nosuch
(cd "$repo" && scripts/check --list) | grep -q '^headers ' || fail "--list does not name the headers stage"
exit $status
