#!/usr/bin/env bash
# The bot plays both models twice headless through the screens (main screen, a tap on the field,
# the game screen): every stage is logged in order, the run ends with the shoe count and exit
# code 0, and nothing is logged as an error.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

"$game" --headless --autoplay --shoes 4 --seed 1 --data-dir "$dir/data" 2>"$dir/log" ||
  { cat "$dir/log"; fail "run exited $?"; }
stages=$(grep -oE 'stage: [A-Za-z]+ seconds=[0-9.]+' "$dir/log" | cut -d' ' -f2 | tr '\n' ' ')
expected="StitchState FoamState WaterState PaintState GlueState PaintState StitchState FoamState WaterState PaintState GlueState PaintState "
[ "$stages" = "$expected" ] || { cat "$dir/log"; fail "stages: $stages"; }
grep -qE '^\[info\] autoplay: shoes=4 frames=[0-9]+$' "$dir/log" || fail "no closing line"
grep -q '^\[error\]' "$dir/log" && { cat "$dir/log"; fail "errors logged"; }

# --shoes without --autoplay is refused, and so is --autoplay-victory.
if "$game" --headless --shoes 1 --data-dir "$dir/data" 2>/dev/null; then
  fail "--shoes without --autoplay was accepted"
fi
if "$game" --headless --autoplay-victory --data-dir "$dir/data" 2>/dev/null; then
  fail "--autoplay-victory without --autoplay was accepted"
fi
echo ok
