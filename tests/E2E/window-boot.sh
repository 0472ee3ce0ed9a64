#!/usr/bin/env bash
# The default host: a real window on a virtual X display, closed after a few frames.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run missing (scripts/setup installs it)"; exit 1; }
xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --frames 90 --data-dir "$dir/data" --screenshot "$dir/shot.png" \
  2>"$dir/log" || { cat "$dir/log"; echo "FAIL: windowed run exited $?"; exit 1; }
grep -q 'Scene loaded: Loading (Single)' "$dir/log" || { cat "$dir/log"; echo "FAIL: no scene flow"; exit 1; }
[ "$(head -c 8 "$dir/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  { echo "FAIL: no PNG written"; exit 1; }
[ -s "$dir/data/Saves/UserData.sav" ] || { echo "FAIL: closing the window did not leave the saves"; exit 1; }
echo "window boot: ok"
