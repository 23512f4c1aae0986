# Every group that a script asks scripts/deps for exists and names packages: a misspelt group
# would only fail on a machine that lacks its packages, such as CI's.
# usage: deps_groups.sh <repository root>
set -euo pipefail
root=$1
# Calls as the scripts write them: "$root/scripts/deps" GROUP..., or through a path that ends
# in /deps", or scripts/deps GROUP... at the start of a line.
calls=$(grep -rhoE '(/deps"|^ *scripts/deps) +[a-z][a-z -]*' "$root/scripts" "$root/tests" "$root/.ci" |
  sed -E 's/^(\/deps"| *scripts\/deps) +//; s/ +$//' | sort -u)
[ -n "$calls" ] || { echo "FAIL: no call of scripts/deps with a group found" >&2; exit 1; }
status=0
while read -r groups; do
  # shellcheck disable=SC2086 # the groups are words
  if packages=$("$root/scripts/deps" --list $groups 2>&1) && [ -n "$packages" ]; then
    echo "ok   scripts/deps $groups: $(echo $packages | wc -w) packages"
  else
    echo "FAIL: scripts/deps $groups: $packages" >&2
    status=1
  fi
done <<<"$calls"

# scripts/deps is the one place that installs packages from the archive: a script of its own
# that calls apt-get itself skips the groups, the progress lines and the unattended settings.
# scripts/install_check installs the packages the build made, which is what it tests.
others=$(cd "$root" && grep -rlE 'apt(-get)?( +-[^ ]+)* +install' scripts tests .ci |
  grep -vxE 'scripts/deps|scripts/install_check' || true)
if [ -n "$others" ]; then
  echo "FAIL: packages installed outside scripts/deps, in: $others" >&2
  status=1
else
  echo "ok   only scripts/deps installs packages from the archive"
fi
exit $status
