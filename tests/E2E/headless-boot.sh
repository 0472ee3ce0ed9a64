#!/usr/bin/env bash
# Boots the game headless twice on one data folder: the scene flow runs in order, the player's
# records are written, read back unchanged, and an unreadable record is kept aside and replaced.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

"$game" --headless --frames 300 --data-dir "$dir/data" 2>"$dir/log1" || fail "first run exited $?"
order=$(grep -oE 'Scene (loaded|unloaded): [A-Za-z]+( \((Single|Additive)\))?' "$dir/log1" | head -6 | tr '\n' '|')
case "$order" in
  "Scene loaded: Splash (Single)|Scene unloaded: Splash|Scene loaded: Loading (Single)|Scene loaded: Game (Additive)|Scene loaded: Ui (Additive)|Scene unloaded: Loading|" | \
  "Scene loaded: Splash (Single)|Scene unloaded: Splash|Scene loaded: Loading (Single)|Scene loaded: Ui (Additive)|Scene loaded: Game (Additive)|Scene unloaded: Loading|") ;;
  *) cat "$dir/log1"; fail "unexpected scene order: $order" ;;
esac
grep -q '^\[error\]' "$dir/log1" && { cat "$dir/log1"; fail "errors logged"; }

saves="$dir/data/Saves"
for record in UserInventory UserData; do
  [ -s "$saves/$record.sav" ] || fail "$record.sav missing"
  head -2 "$saves/$record.sav" | grep -q "\"\$type\": \"QuorvelCommon.UserProfile.$record, QuorvelCommon\"" ||
    fail "$record.sav does not start with its type"
  cp "$saves/$record.sav" "$dir/$record.first"
done

"$game" --headless --frames 60 --data-dir "$dir/data" 2>"$dir/log2" || fail "second run exited $?"
for record in UserInventory UserData; do
  cmp -s "$saves/$record.sav" "$dir/$record.first" || fail "$record.sav changed across a plain restart"
done

printf '{ "$type": "broken' >"$saves/UserInventory.sav"
"$game" --headless --frames 30 --data-dir "$dir/data" 2>"$dir/log3" || fail "run with a corrupt save exited $?"
grep -q '^\[error\].*UserInventory' "$dir/log3" || { cat "$dir/log3"; fail "corrupt save not reported"; }
ls "$saves" | grep -q 'UserInventory.sav.corrupt' || fail "corrupt save not kept aside"
head -2 "$saves/UserInventory.sav" | grep -q '"$type"' || fail "corrupt save not replaced by defaults"
# A font that cannot be read stops the start with an error naming it.
assets=$(dirname "$0")/../../assets
cp -r "$assets" "$dir/assets"
echo '{"fontPath": "/nonexistent/Missing.ttf"}' >"$dir/assets/settings/UiSettings.json"
if COBBLER_ASSETS="$dir/assets" "$game" --headless --frames 5 --data-dir "$dir/data" 2>"$dir/log4"; then
  fail "a missing font did not stop the start"
fi
grep -q '^\[error\].*Missing.ttf' "$dir/log4" || { cat "$dir/log4"; fail "missing font not named"; }
echo "headless boot: ok"
