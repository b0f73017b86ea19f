# The daily features in velmora run: their event icons at their unlock
# levels, the daily popup's week and its claim, the home icons' badges, the
# lucky wheel's free spin and its coin spin. Each folder but the first two is
# primed at level 5, where both events have started.
daily_at_level() {
  printf '' | "$velmora" play --seed 7 --level "$2" --data "$work/$1" >/dev/null 2>&1
}
daily_folder() {
  daily_at_level "$1" 5
}

# The event icons: none below level 4; at 4 the daily event starts and its
# icon appears, the wheel's only from 5.
daily_at_level daily-level3 3
check_absent "below both unlock levels the home shows no event icon" \
  '^shown ScrollScreenHome$' 'IconButton' 'show\n' run --seed 7 --data "$work/daily-level3"
daily_at_level daily-level4 4
check_absent "at level 4 the daily event's icon appears, the wheel's not yet" \
  '^      DailyRewardIconButton \[Daily\] tap$' 'LuckySpinIconButton' 'show\n' run --seed 7 --data "$work/daily-level4"

daily_folder daily-week
check "the home icons show their badges and the daily popup its week; claiming day 1 pays row 0" 0 \
  $'^      DailyRewardIconButton \\[Daily\\] tap$\n^        Count "1"$\n^      LuckySpinIconButton \\[Spin\\] tap$
^shown PopupDailyReward$\n^      ReadyTitle "Today"$\n^      ClaimDay1 \\[Claim\\] tap$
^      ClaimDay2 \\[Claim\\] refused: not interactable$\n^      LastClaim <last_claim>$\n^      Progress "0/7"$
^coins 50$\n^      Claimed <claimed>$\n^      ClaimDay1 \\[Claim\\] refused: not interactable$\n^      Progress "1/7"$' \
  'show\nclick DailyRewardIconButton\nshow\nclick ClaimDay1\nshow\n' run --seed 7 --data "$work/daily-week"
check_absent "the day's claim is made once: the next start that day offers no cell" \
  '^      Progress "1/7"$' '^      ReadyTitle "Today"$' \
  'click DailyRewardIconButton\nshow\n' run --seed 7 --data "$work/daily-week"

daily_folder daily-wheel
check "the wheel's free spin turns to its prize, which the popup shows, and the button waits for tomorrow" 0 \
  $'^shown PopupLuckySpin$\n^    FreeSpinButton \\[Free Spin\\] tap$\n^    Result "[^"]+"$
^    FreeSpinButton \\[Free Spin\\] refused: not interactable$\n^    FreeSpinIn "Free Spin in: <color=yellow>[0-9][0-9]:[0-9][0-9]:[0-9][0-9]</color>"$' \
  'click LuckySpinIconButton\nshow\nclick FreeSpinButton\nwait 6\nshow\n' run --seed 7 --data "$work/daily-wheel"
daily_folder daily-lights
check "while the wheel shows, its rim lights blink and the light behind it turns" 0 \
  $'^shown PopupLuckySpin$\n^    LightBack <light_back> \\(tween ImageRotation\\)$\n^    Light0 <rim_light> \\(tween ImageFadeLoop_0\\)$
^    Light7 <rim_light> \\(tween ImageFadeLoop_7\\)$' \
  'click LuckySpinIconButton\nwait 1\nshow\n' run --seed 7 --data "$work/daily-lights"
daily_folder daily-ads
check "two rewarded ads count towards the advertisement spin and the third spins at once" 0 \
  $'^    Ads "0/3"$\n^ad rewarded$\n^    Ads "2/3"$\n^ad rewarded$\n^    Ads "0/3"$\n^    Result "[^"]+"$' \
  'click LuckySpinIconButton\nshow\nclick SpinAdsButton\nclick SpinAdsButton\nshow\nclick SpinAdsButton\nwait 6\nshow\n' \
  run --seed 7 --data "$work/daily-ads"
# A folder of its own: the free spin above may have paid the coins.
daily_folder daily-coins
check "a coin spin without the coins says so and opens the shop" 0 \
  $'^toast Not enough coins!$\n^shown ScrollScreenShop$' \
  'click LuckySpinIconButton\nclick SpinCoinButton\n' run --seed 7 --data "$work/daily-coins"

# Waiting for the web time (the remote value turns UseLocalTime off; the time
# service does not answer): the icon says so instead of opening the popup.
daily_folder daily-wait
printf '{"daily_reward_config": {"UseLocalTime": false}}' >"$work/daily-wait.json"
VELMORA_REMOTE_CONFIG_FILE=$work/daily-wait.json VELMORA_TIME_SERVICE_URL=http://127.0.0.1:9 check \
  "the daily icon answers a tap with a notice until the web time has come" 0 \
  $'^toast Fetching data...$' 'click DailyRewardIconButton\n' run --seed 7 --data "$work/daily-wait"

# Through the settable clock: day 1, a day later day 2, then the free spin
# (on a seed whose free spin draws no gift box, whose popup would cover the result).
# Run only by a program that has the clock (`velmora run --clock ISO`, the
# script command `clock +1d`).
if printf 'help\n' | "$velmora" run --seed 7 --data "$work/daily-help" 2>&1 | grep -q '^clock'; then
  daily_folder daily-clock
  check "claims on two days of the settable clock, then the free spin" 0 \
    $'^coins 50$\n^      ClaimDay2 \\[Claim\\] tap$\n^coins 150$\n^      Progress "2/7"$\n^    Result "[^"]+"$' \
    'click DailyRewardIconButton\nclick ClaimDay1\nclick CloseButton\nclock +1d\nclick DailyRewardIconButton\nshow\nclick ClaimDay2\nshow\nclick CloseButton\nclick LuckySpinIconButton\nclick FreeSpinButton\nwait 6\nshow\n' \
    run --seed 3 --clock 2026-12-21T10:00:00 --data "$work/daily-clock"
fi

# The win that reaches the wheel's level (5) runs its tutorial to its end:
# home dimmed and the hand on the wheel's icon; its tap shows the wheel with
# the hand on the free spin and the close locked; the free spin ends it.
# The daily reward is off (a remote value), so its popup stays away.
printf '{"daily_reward_config":{"IsActive":false}}' >"$work/wheel-remote.json"
row_level 4 "$work/wheel-red-4.json" Red Red Red
daily_at_level wheel-tutorial 4
install_level "$work/wheel-tutorial" 4 "$work/wheel-red-4.json"
wheel_win_4='wait 2\nclick Play\nwait 1\ntap 0 0\ntap 1 0\ntap 2 0\nwait 4\nclick Continue\nwait 3\n'
VELMORA_REMOTE_CONFIG_FILE="$work/wheel-remote.json" check "the win that reaches level 5 dims home and lifts the wheel's icon, then points at its free spin" 0 \
  $'^PlayButton refused: covered by TutorialView$\n^TutorialView$\n^  Dimmer <tutorial_dim>$\n^  LuckySpinIconButton \\[Spin\\] tap$
^shown PopupLuckySpin$\n^    CloseButton \\[Close\\] tap$\n^  Hand <tutorial_hand> \\(state Select\\)$\n^    FreeSpinButton \\[Free Spin\\] tap$' \
  "${wheel_win_4}click PlayButton\nshow\nclick LuckySpinIconButton\nwait 2\nclick CloseButton\nshow\n" \
  run --seed 7 --data "$work/wheel-tutorial"
daily_at_level wheel-tutorial-done 4
install_level "$work/wheel-tutorial-done" 4 "$work/wheel-red-4.json"
VELMORA_REMOTE_CONFIG_FILE="$work/wheel-remote.json" check_absent "the wheel's tutorial ends with its free spin, the close locked until then" \
  '^    Result "[^"]+"$' '^TutorialView$' \
  "${wheel_win_4}click LuckySpinIconButton\nwait 2\nclick CloseButton\nclick FreeSpinButton\nwait 6\nshow\n" \
  run --seed 7 --data "$work/wheel-tutorial-done"

# Coin spins at no cost (a remote value), 200 on the shipped wheel, then 200 on
# a wheel whose every slot is a gift box of one coin: each spin from the icon,
# then the close of what is up (the wheel, or the box's popup over it).
wheel_spins() {
  local spin
  for spin in $(seq 200); do
    printf 'click LuckySpinIconButton\nwait 1\nclick SpinCoinButton\nwait 6\nclick CloseButton\nwait 1\n'
  done
  printf 'click LuckySpinIconButton\nwait 1\nshow\n'
}
gift_slots=$(for slot in 0 1 2 3 4 5 6 7; do
  printf '{"OrderUI":%d,"CanClaimOnce":false,"Data":{"Weight":10,"Reward":{"Type":11,"Amount":1}},"GiftBoxChildItems":[{"Type":1,"Amount":1}]}\n' "$slot"
done | paste -sd,)
printf '{"daily_reward_config":{"IsActive":false},"lucky_spin_config":{"SpinCoinCost":0}}' >"$work/wheel-shipped.json"
printf '{"daily_reward_config":{"IsActive":false},"lucky_spin_config":{"SpinCoinCost":0,"LuckySpinRewards":[%s]}}' \
  "$gift_slots" >"$work/wheel-gifts.json"
daily_folder wheel-shipped
VELMORA_REMOTE_CONFIG_FILE="$work/wheel-shipped.json" check "200 coin spins on the shipped wheel" 0 \
  $'^shown PopupLuckySpin$\n^    SpinCoinButton \\[Spin\\] tap$' "$(wheel_spins)" run --seed 7 --data "$work/wheel-shipped"
daily_folder wheel-gifts
wheel_gifts=$(wheel_spins | VELMORA_REMOTE_CONFIG_FILE="$work/wheel-gifts.json" "$velmora" run --seed 7 --data "$work/wheel-gifts" 2>&1)
wheel_status=$?
if [[ $wheel_status -ne 0 || $(grep -c '^shown PopupOpenGiftReward$' <<<"$wheel_gifts") -ne 200 ]]; then
  echo "FAIL 200 coin spins on a wheel of gift boxes each open a box: exit $wheel_status; output:"
  echo "$wheel_gifts" | tail -20
  failures=$((failures + 1))
fi
