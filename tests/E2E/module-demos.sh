#!/usr/bin/env bash
# Runs the common library's module demos headless with their scripted fingers: each main path
# (a purchase, an equip, a rewarded unlock, a five-star rating, a drag that turns the body) ends
# in the logged result, nothing is logged as an error, and the rate-us record is saved rated.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
run() {
  "$game" --demo "$1" --headless --frames "$2" --data-dir "$dir/data" 2>"$dir/$1.log" || fail "$1 demo exited $?"
  if grep -q '^\[error\]' "$dir/$1.log"; then cat "$dir/$1.log"; fail "$1 demo logged errors"; fi
}
expect() {
  grep -qF -- "$2" "$dir/$1.log" || { cat "$dir/$1.log"; fail "$1 demo: no line with: $2"; }
}

run shop 480
expect shop "unlock runner for 150 coins: granted"
expect shop "unlock skate for 300 coins: refused"
expect shop "selected default_item in shoes: Classic - equipped"
expect shop "for a rewarded ad: granted"
expect shop "unlock lace_gold for 1 keys: granted"
expect shop "shop demo: coins=50 keys=0"

run rateus 260
expect rateus "asked for a rating at level 2: too early, nothing shows"
expect rateus "rated 3 stars: not a rating, the prompt may come again"
expect rateus "rated 5 stars: marked as rated"
expect rateus "already rated, nothing shows"
saved="$dir/data/demos/rateus/Saves/RateUsData.sav"
head -2 "$saved" | grep -q '"$type": "QuorvelCommon.RateUs.RateUsData, QuorvelCommon"' || fail "RateUsData.sav not in the common form"
grep -q '"wasRated": true' "$saved" || fail "RateUsData.sav not saved as rated"

run movement 320
expect movement "finger lifted"
line=$(grep -o 'turned -\?[0-9]* deg' "$dir/movement.log") || { cat "$dir/movement.log"; fail "no turn reported"; }
turned=$(echo "$line" | grep -o -- '-\?[0-9]*' | tr -d -)
[ "$turned" -ge 45 ] || fail "the drags turned the body only $turned degrees"
echo "module demos: ok"
