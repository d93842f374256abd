#!/usr/bin/env bash
# Arrows between the folders of src/: "from -> to (includes)", one line each,
# from the #include lines of a tree (default: the working tree; or a commit).
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:-}
if [[ -n $rev ]]; then
  files=$(git ls-tree -r --name-only "$rev" -- src | grep -E '\.(h|cpp)$')
  show() { git show "$rev:$1"; }
else
  files=$(find src -name '*.h' -o -name '*.cpp' | sort)
  show() { cat "$1"; }
fi
for f in $files; do
  from=$(cut -d/ -f2 <<<"$f")
  show "$f" | sed -n 's|^#include "\([a-z_]*\)/.*"|\1|p' | while read -r to; do
    if [[ $to != "$from" ]]; then echo "$from -> $to"; fi
  done
done | sort | uniq -c | awk '{print $2, $3, $4, "(" $1 ")"}'
