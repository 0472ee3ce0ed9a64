#!/usr/bin/env bash
# The saves of whole-game runs under faults the player's system can cause: a second instance on the
# data folder, a hang-up, a log reader that goes away, the file-size limit, closed standard
# descriptors and hostile preferences.
set -uo pipefail
game=$1
dir=$(mktemp -d)
trap 'kill -9 $first 2>/dev/null; rm -rf "$dir"' EXIT
first=

fail() { echo "FAIL: $*"; exit 1; }
inodes() { stat -c %i "$dir/data/Saves/UserInventory.sav" "$dir/data/Saves/UserData.sav" | tr '\n' ' '; }
wait_for() { for _ in $(seq 200); do grep -q "$1" "$2" 2>/dev/null && return 0; sleep 0.05; done; return 1; }

"$game" --headless --frames 5 --data-dir "$dir/data" 2>"$dir/log0" || fail "first run exited $?"

# A second instance is refused while the first runs; a hang-up then ends the first with its save.
"$game" --headless --frames 100000000 --data-dir "$dir/data" 2>"$dir/log1" &
first=$!
wait_for 'Scene loaded: Game' "$dir/log1" || fail "the first instance did not start"
before=$(inodes)
"$game" --headless --frames 5 --data-dir "$dir/data" 2>"$dir/log2" && fail "a second instance was let in"
grep -q "another cobbler is already running on the data folder '$dir/data'" "$dir/log2" ||
  { cat "$dir/log2"; fail "the second instance was not told why"; }
kill -HUP "$first"
wait "$first"
status=$?
first=
[ "$status" = 0 ] || { cat "$dir/log1"; fail "a hang-up ended the run with $status"; }
[ "$(inodes)" != "$before" ] || fail "a hang-up ended the run without saving"

# A log reader that goes away does not kill the run: it ends normally and saves.
before=$(inodes)
"$game" --headless --frames 600 --data-dir "$dir/data" 2>&1 | head -c 1 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" = 0 ] || fail "a closed log pipe ended the run with $status"
[ "$(inodes)" != "$before" ] || fail "the run with a closed log pipe did not save"

# With stderr closed no save's temporary becomes descriptor 2 and takes the log.
"$game" --headless --frames 30 --data-dir "$dir/data" 2>&- || fail "a run with stderr closed exited $?"
for record in UserInventory UserData; do
  python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$dir/data/Saves/$record.sav" ||
    fail "$record.sav unreadable after a run with stderr closed"
  cp "$dir/data/Saves/$record.sav" "$dir/$record.kept"
done

# Beyond the file-size limit the exit save fails: one error names each file and the reason, the
# previous files stay, and the run fails. The same limit at a first start fails the start.
# (The log goes through a pipe: the limit holds for every file the run writes.)
limited() { (ulimit -f 0; exec "$game" --headless --frames 30 --data-dir "$1" 2>&1 >/dev/null) | cat >"$2"; return "${PIPESTATUS[0]}"; }
limited "$dir/data" "$dir/log3" && fail "a failed exit save reported success"
[ "$(grep -c '^\[error\].*Save failed' "$dir/log3")" = 1 ] || { cat "$dir/log3"; fail "not one error for the failed save"; }
for record in UserInventory UserData; do
  grep -q "^\[error\].*Save failed.*$record.sav'.*File too large" "$dir/log3" ||
    { cat "$dir/log3"; fail "$record.sav not named with the reason"; }
  cmp -s "$dir/data/Saves/$record.sav" "$dir/$record.kept" || fail "$record.sav changed by a failed save"
done
limited "$dir/fresh" "$dir/log4" && fail "a start that could not write its first files reported success"
grep -q "^\[error\].*UserInventory.sav'.*File too large" "$dir/log4" || { cat "$dir/log4"; fail "start failure not named"; }

# Hostile preferences are set aside, not a crash: deep nesting, and a NUL byte.
for text in "{\"a\": $(printf '[%.0s' $(seq 100000))$(printf ']%.0s' $(seq 100000)), \"b\": 1}" \
            $'{"isVibrationEnabledKey": 0}\x01'; do
  rm -f "$dir/data/prefs.json.corrupt"*
  printf '%s' "$text" | tr '\001' '\000' >"$dir/data/prefs.json"
  "$game" --headless --frames 30 --data-dir "$dir/data" 2>"$dir/log5" || { cat "$dir/log5"; fail "hostile prefs: exit $?"; }
  ls "$dir/data" | grep -q 'prefs.json.corrupt' || fail "hostile prefs not kept aside"
done
echo "save faults: ok"
