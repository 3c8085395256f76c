#!/usr/bin/env bash
# Checks the C++ lines a change touches against .clang-format. The change is the one since the
# merge base with main, work not yet committed included; on main itself (CI's clean clone) it is
# the last commit; or pass a commit to compare with. Only the touched lines are checked, so older
# code need not be reformatted first (an include block is sorted whole when one of its lines changes).
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-}
if [ -z "$base" ]; then
  base=$(git merge-base HEAD main 2>/dev/null || true)
  if [ "$base" = "$(git rev-parse HEAD)" ] && ! git diff --quiet HEAD; then
    : # the change is the work not yet committed
  elif [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    if ! base=$(git rev-parse -q --verify 'HEAD~1'); then
      echo "check_format: no earlier commit to compare with; nothing checked"
      exit 0
    fi
  fi
fi

# The new side of each hunk: "@@ -a,b +start,count @@"; a count of 0 only deletes.
declare -A ranges=()
file=
while IFS= read -r line; do
  case $line in
    '+++ b/'*) file=${line#+++ b/} ;;
    '@@ '*)
      hunk=${line#*+}
      hunk=${hunk%% *}
      start=${hunk%%,*}
      count=1
      [[ $hunk == *,* ]] && count=${hunk#*,}
      [ "$count" -eq 0 ] && continue
      ranges[$file]+=" --lines=$start:$((start + count - 1))"
      ;;
  esac
done < <(git diff -U0 --no-color --diff-filter=ACMR "$base" -- '*.cpp' '*.h')

failed=0
for f in "${!ranges[@]}"; do
  # shellcheck disable=SC2086 # the ranges are separate arguments
  if ! clang-format --dry-run --Werror ${ranges[$f]} "$f"; then
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "check_format: the lines above differ from .clang-format (fix with: clang-format -i --lines=A:B FILE)"
  exit 1
fi
echo "check_format: ${#ranges[@]} changed C++ files formatted as .clang-format says (since $(git rev-parse --short "$base"))"
