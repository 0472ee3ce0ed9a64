#!/usr/bin/env bash
# A window run without any display stops at once, naming the ways to run it, and exits non-zero;
# so does scripts/play, before building.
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

# scripts/play says the same before it sets up and builds anything.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$(dirname "$0")/../../scripts/play" >"$dir/log" 2>&1
status=$?
[ $status -eq 1 ] || fail "scripts/play without a display exited $status"
grep -q "xvfb-run scripts/play" "$dir/log" || fail "scripts/play did not name the ways to run"
echo "no display: ok"
