# The services start-up wires: attribution starts and reports the ads that
# load, and the analytics user property of the lives is filled.

# expect_line NAME FILE LINE: FILE holds LINE.
expect_line() {
  if ! grep -qxF -- "$3" "$2" 2>/dev/null; then
    echo "FAIL $1: $2 lacks $3"
    failures=$((failures + 1))
  fi
}

VELMORA_ATTRIBUTION_FILE=attribution.jsonl VELMORA_ANALYTICS_FILE=analytics.jsonl \
  check "the app boots with attribution and analytics files" 0 $'^loading hidden$' 'wait 1\n' run --data "$work/services"
expect_line "attribution starts at start-up" "$work/services/attribution.jsonl" '{"event":"int_req"}'
expect_line "the lives' user property is filled" "$work/services/analytics.jsonl" \
  '{"user_property":"lives_number","value":"5"}'
