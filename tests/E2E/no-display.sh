#!/usr/bin/env bash
# A window run without any display stops at once, naming the ways to run it, and exits non-zero.
set -uo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
  timeout 60 "$game" --data-dir "$dir/data" >"$dir/log" 2>&1
status=$?
fail() { cat "$dir/log"; echo "FAIL: $*"; exit 1; }
[ $status -eq 124 ] && fail "the window run without a display did not stop"
[ $status -ne 0 ] || fail "the window run without a display exited 0"
grep -q '^\[error\] No display.*xvfb-run scripts/play.*--offscreen.*--headless.*--frames' "$dir/log" ||
  fail "no message naming the ways to run"
grep -q 'XDG_RUNTIME_DIR' "$dir/log" && fail "a library's own warning reached the output"
echo "no display: ok"
