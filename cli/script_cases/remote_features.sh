# Remote values reach the features' managers, which read the one instance the
# remote loader overwrote: a remote unlock level moves the leaderboard's.

printf '{"leagues":{"LevelUnlock":3}}' >"$work/remote_leagues_later.json"
printf '' | "$velmora" play --seed 7 --level 2 --data "$work/remote_leagues_later" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/remote_leagues_later.json" check "a remote leagues unlock level is the one the locked tab tells" 0 \
  $'^shown PopupLeaguesUnlock$\n^    LevelUnlock "Unlock at Level 3"$' \
  'click RanksTab\nshow\n' run --seed 7 --data "$work/remote_leagues_later"
printf '{"leagues":{"LevelUnlock":2}}' >"$work/remote_leagues_now.json"
printf '' | "$velmora" play --seed 7 --level 2 --data "$work/remote_leagues_now" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/remote_leagues_now.json" check "a remote leagues unlock level reached opens the leaderboard" 0 \
  $'^shown ScrollScreenLeaderBoard$\n^    RanksTab \\[Ranks\\] tap$' \
  'click RanksTab\nshow\n' run --seed 7 --data "$work/remote_leagues_now"

# A feature switched off by its remote value is gone: the daily reward off at
# level 5 shows no home icon (the wheel's, under it, still shows).
printf '{"daily_reward_config":{"IsActive":false}}' >"$work/remote_daily_off.json"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/remote_daily_off" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/remote_daily_off.json" check_absent "the daily reward switched off remotely shows no home icon" \
  '^      LuckySpinIconButton \[Spin\] tap$' 'DailyRewardIconButton' 'wait 3\nshow\n' run --seed 7 --data "$work/remote_daily_off"

# Off, its flow entries complete at once: the first trip home of the run with
# the daily reward off still reaches the entries after it (the delivery's
# first show at its unlock level, 12).
printf '' | "$velmora" play --seed 7 --level 11 --data "$work/remote_daily_off_trip" >/dev/null 2>&1
row_level 11 "$work/remote-red-11.json" Red Red Red
install_level "$work/remote_daily_off_trip" 11 "$work/remote-red-11.json"
VELMORA_REMOTE_CONFIG_FILE="$work/remote_daily_off.json" check "the daily reward switched off remotely leaves the later entries of the way home running" 0 \
  $'^won$\n^shown ScrollScreenHome$\n^shown PopupGoodDeliveryGame$' \
  'wait 3\nclick Play\nwait 1\ntap 0 0\ntap 1 0\ntap 2 0\nwait 4\nclick Continue\nwait 3\n' \
  run --seed 7 --data "$work/remote_daily_off_trip"
