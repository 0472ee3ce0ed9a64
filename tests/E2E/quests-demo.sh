#!/usr/bin/env bash
# Runs the quests demo headless with its scripted finger: every daily quest of the draw and the
# extra reward are claimed, an achievement goes through both stages and the one that counts
# completed achievements follows; the wallet is logged after each claim, nothing is logged as an
# error, and both records are saved in the common form.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
"$game" --demo quests --headless --frames 720 --data-dir "$dir/data" 2>"$dir/run.log" || fail "quests demo exited $?"
if grep -q '^\[error\]' "$dir/run.log"; then cat "$dir/run.log"; fail "quests demo logged errors"; fi
expect() { grep -qF -- "$1" "$dir/run.log" || { cat "$dir/run.log"; fail "no line with: $1"; }; }

[ "$(grep -c 'wallet after claiming daily quest' "$dir/run.log")" -eq 3 ] || { cat "$dir/run.log"; fail "not three daily claims"; }
expect "wallet after claiming the extra reward"
[ "$(grep -c 'wallet after claiming an achievement stage' "$dir/run.log")" -eq 3 ] || fail "not three achievement claims"
expect "the clock jumped 86400 s ahead"

saves="$dir/data/demos/quests/Saves"
for record in AchievementsData DailyQuestData; do
  head -2 "$saves/$record.sav" | grep -q "\"\$type\": \"QuorvelCommon.Quest.Scripts.Data.$record, QuorvelCommon\"" \
    || fail "$record.sav not in the common form"
done
grep -q '"Stage": 2' "$saves/AchievementsData.sav" || fail "the two-stage achievement is not complete"
grep -q '"GettingExtraReward": false' "$saves/DailyQuestData.sav" || fail "the jump did not start a new period"

echo "quests demo: ok"
