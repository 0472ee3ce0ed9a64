#!/usr/bin/env bash
# The bot claims the victory reward through the victory window after each shoe: the HUD's coins
# grow every time, and they are saved (a second run starts from them).
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

run() {
  "$game" --headless --autoplay --autoplay-victory --shoes 2 --seed "$1" --ad-fill-rate 1 \
    --data-dir "$dir/data" 2>"$dir/log" || { cat "$dir/log"; fail "run exited $?"; }
  grep -q '^\[error\]' "$dir/log" && { cat "$dir/log"; fail "errors logged"; }
  grep -oE '^\[info\] hud: coins=[0-9]+$' "$dir/log" | cut -d= -f2 | tr '\n' ' '
}
first=$(run 1)
[ "$(wc -w <<<"$first")" = 2 ] || fail "hud lines: $first"
read -r a b <<<"$first"
[ "$a" -gt 0 ] && [ "$b" -gt "$a" ] || fail "coins did not grow: $first"
second=$(run 2)
read -r c _ <<<"$second"
[ "$c" -gt "$b" ] || fail "coins were not kept: $first / $second"
echo ok
