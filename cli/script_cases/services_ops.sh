# The ads pacing counts each rule on its own, the idle break is heard, and the
# rating prompt follows the rating level; all from remote values, on fresh
# folders.

# count_lines NAME PATTERN WANTED OUTPUT: OUTPUT holds WANTED lines matching PATTERN.
count_lines() {
  local got
  got=$(grep -cE -- "$2" <<<"$4")
  if [[ $got -ne $3 ]]; then
    echo "FAIL $1: $got lines match '$2', wanted $3; output:"
    echo "$4" | tail -20
    failures=$((failures + 1))
  fi
}

# Every interstitial of these cases may show at once: from level 1, no interval.
ops_pacing() {
  printf '{"ad_config":{"ad_start_at_level":0,"interstitialTimeInterval":0,"win_count_show_ad":%s,"lose_count_show_ad":%s}}' \
    "$1" "$2" >"$work/ops_ads.json"
}

# A win count of 1: the first win shows no interstitial, the second does.
ops_pacing 1 -1
output=$(printf '%b' "${level1}wait 3\nclick Continue\nwait 2\n${level2}wait 3\nclick Continue\nwait 2\n" |
  VELMORA_REMOTE_CONFIG_FILE="$work/ops_ads.json" "$velmora" run --seed 7 --data "$work/ops_win" 2>&1)
count_lines "a win count of 1 shows one interstitial in two wins" '^ad interstitial$' 1 "$output"
if ! awk '/^won$/{won++} /^ad interstitial$/{exit !(won == 2)}' <<<"$output"; then
  echo "FAIL the interstitial of a win count of 1 comes after the second win: $(tr '\n' ' ' <<<"$output")"
  failures=$((failures + 1))
fi

# A replay count of 1 from the settings' retry: the first replay shows none,
# the second one; the win counter is not touched by them.
ops_pacing -1 1
replay='click SettingsButton\nwait 1\nclick RetryButton\nwait 1\nclick RetryButton\nwait 2\n'
# The new player's guided tap on level 1 first brings back the header.
output=$(printf '%b' "tap 3 2\n${replay}${replay}" |
  VELMORA_REMOTE_CONFIG_FILE="$work/ops_ads.json" "$velmora" run --seed 7 --data "$work/ops_replay" 2>&1)
count_lines "two replays start the level twice" '^level 1$' 3 "$output"
count_lines "a replay count of 1 shows one interstitial in two replays" '^ad interstitial$' 1 "$output"

# Leaving a level for home always shows one, whatever the counts say.
ops_pacing -1 -1
VELMORA_REMOTE_CONFIG_FILE="$work/ops_ads.json" check "leaving a level for home shows an interstitial" 0 \
  $'^shown PopupQuitLevelWarning$\n^ad interstitial$\n^shown ScrollScreenHome$' \
  'tap 3 2\nclick SettingsButton\nwait 1\nclick HomeButton\nwait 1\nclick LeaveButton\nwait 3\n' run --seed 7 --data "$work/ops_home"

# The idle break: thirty untouched seconds from its level on; the shipped
# pacing starts it at level 10, so a fresh player is never told.
printf '{"ad_config":{"break_ads_start_at_level":1}}' >"$work/ops_idle.json"
output=$(printf 'wait 29\nshow\nwait 2\ntap 3 2\nwait 29\nshow\nwait 2\n' |
  VELMORA_REMOTE_CONFIG_FILE="$work/ops_idle.json" "$velmora" run --seed 7 --data "$work/ops_idle" 2>&1)
count_lines "thirty untouched seconds are an idle break, a tap starts the count again" '^idle$' 2 "$output"
output=$(printf 'wait 31\n' | "$velmora" run --seed 7 --data "$work/ops_idle_shipped" 2>&1)
count_lines "below the shipped idle level no idle break is heard" '^idle$' 0 "$output"

# The rating prompt after the rating level's win (remote: level 1), over the
# next level once the win popup is gone; the high rating thanks the player.
printf '{"gameplay_config":{"levelShowRating":1}}' >"$work/ops_rating.json"
VELMORA_REMOTE_CONFIG_FILE="$work/ops_rating.json" check "winning the rating level offers the rating prompt" 0 \
  $'^shown PopupRating$\n^      LowRatingButton .* tap$\n^      HighRatingButton .* tap$\n^      Text "Thank you!"$' \
  "${level1}wait 3\nclick Continue\nwait 2\nshow\nclick HighRatingButton\nwait 1\nshow\n" run --seed 7 --data "$work/ops_rating"
