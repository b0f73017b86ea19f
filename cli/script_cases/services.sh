# The services start-up wires: attribution starts at start-up and reports what
# the ads do from then on, and the analytics user property of the lives is
# filled when the loading ends.

# file_has_line NAME FILE LINE: FILE holds LINE, a line of its own.
file_has_line() {
  if ! grep -qxF -- "$3" "$2" 2>/dev/null; then
    echo "FAIL $1: $2 lacks $3"
    failures=$((failures + 1))
  fi
}

# An interstitial after the first win (the remote pacing of remote.sh) pays
# revenue and loads the next one.
printf '{"ad_config":{"ad_start_at_level":0,"win_count_show_ad":0}}' >"$work/services_ads.json"
VELMORA_REMOTE_CONFIG_FILE="$work/services_ads.json" VELMORA_ATTRIBUTION_FILE=attribution.jsonl \
  VELMORA_ANALYTICS_FILE=analytics.jsonl check "an interstitial after the first win, with the services' files" 0 \
  '^ad interstitial$' "${level1}wait 3\nclick Continue\nwait 2\n" run --seed 7 --data "$work/services"
file_has_line "attribution reports the interstitial's revenue" "$work/services/attribution.jsonl" '{"event":"int_rev"}'
file_has_line "attribution reports the next interstitial's load" "$work/services/attribution.jsonl" '{"event":"int_req"}'
file_has_line "the lives' user property is filled" "$work/services/analytics.jsonl" \
  '{"user_property":"lives_number","value":"5"}'
