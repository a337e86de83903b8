#!/usr/bin/env bash
# Rewrites the expected files of one converter case from a run of the built converter.
# Review every change with `git diff` before committing it: the expected files are the contract.
#   usage: tests/converter/update_expected.sh <level folder> <answers file> <expected folder> <Tebrin>
set -euo pipefail
level=$(cd "$1" && pwd)
answers=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
expected=$3
exe=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run"
cp -r "$level" "$work/run/level"
(cd "$work/run/level" && "$exe" < "$answers" > "$work/console.txt" 2>&1) || true
# Inputs are not part of the expected files.
(cd "$level" && find . -type f) | while read -r input; do rm -f "$work/run/level/$input"; done
rm -rf "$expected"
mkdir -p "$expected"
cp -r "$work/run/." "$expected/"
cp "$work/console.txt" "$expected/console.txt"
find "$expected" -type d -empty -delete
echo "expected files in $expected rewritten; review them with git diff"
