#!/usr/bin/env bash
# The outside services end to end, headless: the install event reaches every analytics stand-in
# once, about 3 s after the first start, and never again; remote values from a file and from a
# loopback server apply; a rewarded test ad completes after its watch time, and fails with its
# code when one is configured.
set -euo pipefail
game=$1
dir=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
errors() { if grep -q '^\[error\]' "$1"; then cat "$1"; fail "errors logged in $1"; fi; }
sdk="$dir/data/sdk"
takers="amplitude appmetrica facebook firebase"

"$game" --headless --frames 400 --data-dir "$dir/data" 2>"$dir/log1" || fail "first run exited $?"
errors "$dir/log1"
for service in $takers; do
  [ "$(grep -c '"bi_install"' "$sdk/$service.jsonl")" = 1 ] || fail "$service did not get bi_install once"
  grep '"bi_install"' "$sdk/$service.jsonl" | grep -q '"at":3\.0' || fail "$service got bi_install at the wrong time"
done
grep -q 'bi_install' "$sdk/appsflyer.jsonl" && fail "the attribution stand-in got an event"
grep -q '"isInstallTracked": true' "$dir/data/Saves/AnalyticsData.sav" || fail "AnalyticsData.sav does not record the install"

"$game" --headless --frames 400 --data-dir "$dir/data" 2>"$dir/log2" || fail "second run exited $?"
for service in $takers; do
  [ "$(grep -c '"bi_install"' "$sdk/$service.jsonl")" = 1 ] || fail "$service got bi_install again"
done

echo '{"ad_rewarded_enabled": false}' >"$dir/values.json"
"$game" --headless --frames 200 --data-dir "$dir/file" --remote-config "$dir/values.json" --ad-test restart_screen \
  2>"$dir/log3" || fail "remote-config run exited $?"
errors "$dir/log3"
grep -q 'IsRewardedAvailable("restart_screen") = false' "$dir/log3" || { cat "$dir/log3"; fail "rewarded ads not switched off"; }

"$game" --headless --frames 600 --data-dir "$dir/ads" --ad-test restart_screen 2>"$dir/log4" || fail "ad run exited $?"
errors "$dir/log4"
grep -q 'rewarded ad at "restart_screen" completed true' "$dir/log4" || { cat "$dir/log4"; fail "rewarded ad did not pay"; }

"$game" --headless --frames 200 --data-dir "$dir/fail" --ad-test restart_screen --ad-fail-code 509 2>"$dir/log5" ||
  fail "failing ad run exited $?"
grep -q 'rewarded ad at "restart_screen" completed false' "$dir/log5" || { cat "$dir/log5"; fail "failed ad did not complete false"; }
for service in $takers; do
  grep -E '"ad[-_]rewarded_fail"' "$dir/fail/sdk/$service.jsonl" | grep -q '"fail_reason":"509 : ' ||
    fail "$service has no ad-rewarded_fail with its 509 reason"
done

# Remote values from a loopback server, through the settings' address.
if command -v python3 >/dev/null; then
  mkdir -p "$dir/www"
  echo '{"ad_rewarded_enabled": false, "ad_inter_timeout": 45}' >"$dir/www/values.json"
  python3 -m http.server --bind 127.0.0.1 --directory "$dir/www" 0 >"$dir/server.log" 2>&1 &
  server=$!
  port=""
  for _ in $(seq 50); do
    port=$(grep -oE 'port [0-9]+' "$dir/server.log" | grep -oE '[0-9]+' || true)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || fail "the loopback server did not start"
  assets=$(dirname "$0")/../../assets
  cp -r "$assets" "$dir/assets"
  echo "{\"address\": \"http://127.0.0.1:$port/values.json\", \"timeoutMs\": 5000}" \
    >"$dir/assets/settings/RemoteConfigService.json"
  COBBLER_ASSETS="$dir/assets" "$game" --headless --frames 3000 --data-dir "$dir/server" 2>"$dir/log6" ||
    fail "server run exited $?"
  grep -q 'Remote config: fetched values applied' "$dir/log6" || { cat "$dir/log6"; fail "server values not applied"; }
  grep -q '"ad_inter_timeout"' "$dir/server/sdk/remote-config.json" || fail "activated values not kept"
fi
echo "services: ok"
