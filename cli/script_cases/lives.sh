# Lives on a set clock: the header shows "Full", each level given up takes a
# life and starts the countdown, Play without lives opens the refill popup
# (coins, an ad, close), and moving the clock brings a life back.

# The daily reward and the road race stay off, so their popups do not cover home when a level is given up.
printf '{"daily_reward_config":{"IsActive":false},"road_race_config":{"IsEnabled":false}}' >"$work/lives-remote.json"
lives_folder() {
  printf '' | "$velmora" play --seed 7 --level 5 --data "$work/$1" >/dev/null 2>&1
}
give_up='click Play\nclick SettingsButton\nclick HomeButton\nclick LeaveButton\n'
five_given_up="${give_up}${give_up}${give_up}${give_up}${give_up}"

lives_folder lives-clock
VELMORA_REMOTE_CONFIG_FILE="$work/lives-remote.json" check "a given-up level takes a life, the header counts down and the clock brings lives back" 0 \
  $'^  Lives "5"$\n^  LivesTime "Full"$\n^  Lives "4"$\n^  LivesTime "29m 5[0-9]s"$\n^  LivesTime "29m [0-4][0-9]s"$
^clock 2027-03-01T09:[0-9]{2}:[0-9]{2} UTC$\n^  Lives "1"$\n^shown PopupRefillHeart$\n^    Hearts "0"$\n^    Price "75"$
^    RefillCoinButton \\[Refill\\] tap$\n^    RefillAdButton \\[Watch ad\\] tap$\n^hidden PopupRefillHeart$
^shown ScrollScreenShop$' \
  "show\n${give_up}show\nwait 10\nshow\n${give_up}${give_up}${give_up}${give_up}click Play\nshow\nclick RefillCoinButton\nclick HomeTab\nclock +30m\nshow\n" \
  run --seed 7 --data "$work/lives-clock" --clock 2027-03-01T09:00:00Z

lives_folder lives-ad
VELMORA_REMOTE_CONFIG_FILE="$work/lives-remote.json" check "a rewarded ad in the refill popup gives one life and the level starts" 0 \
  $'^shown PopupRefillHeart$\n^ad rewarded$\n^hidden PopupRefillHeart$\n^level 5$\n^  Lives "1"$' \
  "${five_given_up}click Play\nclick RefillAdButton\nclick SettingsButton\nshow\n" \
  run --seed 7 --data "$work/lives-ad" --clock 2027-03-01T09:00:00Z

lives_folder lives-coins
# Four free packs of 20 coins, four hours apart, pay for the refill.
free_packs='click ShopTab\nclick FreePackButton\nwait 3\nclock +4h\nclick FreePackButton\nwait 3\nclock +4h\nclick FreePackButton\nwait 3\nclock +4h\nclick FreePackButton\nwait 3\nclick HomeTab\n'
VELMORA_REMOTE_CONFIG_FILE="$work/lives-remote.json" check "the coin refill charges the price shown and fills every life" 0 \
  $'^coins 80$\n^    Price "75"$\n^coins 5$\n^hidden PopupRefillHeart$\n^level 5$' \
  "${free_packs}${five_given_up}click Play\nshow\nclick RefillCoinButton\n" \
  run --seed 7 --data "$work/lives-coins" --clock 2027-03-01T09:00:00Z
