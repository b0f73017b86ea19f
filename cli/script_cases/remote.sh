# Remote values reach the configurations in the app: a remote values file (the
# setting remote_config_file) changes what a player meets, from a fresh folder.

printf '{"gameplay_config":{"coinsRewardsWinLevel_Normal":777}}' >"$work/remote_coins.json"
VELMORA_REMOTE_CONFIG_FILE="$work/remote_coins.json" check "a remote value sets the coins of a normal win" 0 \
  $'^won$\n^coins 777$\n^    Coins "777"$' "${level1}wait 3\nshow\n" run --seed 7 --data "$work/remote_coins"
check "the record holds the remote win's coins" 0 $'^  Coins "777"$' 'show\n' run --seed 7 --data "$work/remote_coins"

# The shipped pacing shows the first interstitial from level 6 on; the remote
# pacing shows one after every win.
after_win="${level1}wait 3\nclick Continue\nwait 2\n"
printf '{"ad_config":{"ad_start_at_level":0,"win_count_show_ad":0}}' >"$work/remote_ads.json"
VELMORA_REMOTE_CONFIG_FILE="$work/remote_ads.json" check "a remote ad pacing shows an interstitial after the first win" 0 \
  $'^hidden PopupWin$\n^ad interstitial$\n^level 2$' "$after_win" run --seed 7 --data "$work/remote_ads"
if printf '%b' "$after_win" | "$velmora" run --seed 7 --data "$work/shipped_ads" 2>&1 | grep -q '^ad interstitial$'; then
  echo "FAIL the shipped ad pacing shows no interstitial after the first win"
  failures=$((failures + 1))
fi
