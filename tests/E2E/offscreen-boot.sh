#!/usr/bin/env bash
# Real GL rendering without a display: the loading screen renders and a screenshot is written.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unset DISPLAY WAYLAND_DISPLAY
"$game" --offscreen --frames 60 --data-dir "$dir/data" --screenshot "$dir/shot.png" 2>"$dir/log" ||
  { cat "$dir/log"; echo "FAIL: offscreen run exited $?"; exit 1; }
[ "$(head -c 8 "$dir/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  { echo "FAIL: no PNG written"; exit 1; }
echo "offscreen boot: ok"
