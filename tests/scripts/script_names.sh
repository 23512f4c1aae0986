# The scripts' names follow one rule, and every script the repository names is there.
#   scripts/NAME           a command: executable, a #! line, no extension, words joined by "_"
#   scripts/lib/NAME.sh    sourced by the commands and the scenarios, never run: no #! line,
#                          not executable
# A renamed script leaves its callers, the README and the docs naming the old file, which fails
# only when that caller runs; here it fails at once.
# usage: script_names.sh <repository root>
set -euo pipefail
root=$1
cd "$root"
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

for f in scripts/*; do
  [ -d "$f" ] && { [ "$f" = scripts/lib ] || fail "$f: a folder other than scripts/lib"; continue; }
  name=${f#scripts/}
  [[ $name =~ ^[a-z]+(_[a-z]+)*$ ]] || fail "$f: a command's name is lower-case words joined by '_'"
  [ -x "$f" ] || fail "$f: a command must be executable"
  [ "$(head -c 2 "$f")" = '#!' ] || fail "$f: a command starts with a #! line"
done
for f in scripts/lib/*; do
  [[ ${f#scripts/lib/} =~ ^[a-z]+(_[a-z]+)*\.sh$ ]] || fail "$f: a sourced file is NAME.sh"
  [ -x "$f" ] && fail "$f: a sourced file is not executable"
  [ "$(head -c 2 "$f")" = '#!' ] && fail "$f: a sourced file has no #! line"
done

# Every path under scripts/ that a tracked text file names, written as a path from the
# repository root, from a script's "$root/", CMake's "${PROJECT_SOURCE_DIR}/" or a folder beside
# scripts/ ("../scripts/"). Other prefixes name other folders (tests/scripts/).
names=$(git ls-files -z | xargs -0 grep -IohE '([A-Za-z0-9_.${}-]+/)?scripts/[A-Za-z0-9_./-]*[A-Za-z0-9_]' |
  sed -E 's#^(\$root/|\$\{PROJECT_SOURCE_DIR\}/|\.\./)##' | grep '^scripts/' | sort -u)
[ -n "$names" ] || fail "no script named anywhere: the search is broken"
checked=0
while read -r path; do
  # A placeholder in prose ("scripts/NAME") is no file.
  [[ ${path#scripts/} =~ [A-Z] ]] && continue
  [ -e "$path" ] || fail "'$path' is named in $(git grep -lF "$path" | tr '\n' ' ')but does not exist"
  checked=$((checked + 1))
done <<<"$names"
echo "ok   $checked paths under scripts/ named in the repository exist"
exit $status
