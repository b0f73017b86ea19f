# The economy in velmora run: the shop opened from the header's coin and its
# free pack paying into the header, the piggy bank filled by wins until its
# home icon reads "Full", and the remove-ads bundle's take buttons.

# The free pack counts on server time: the loopback file host answers the
# time service's query with a fixed time.
mkdir -p "$work/economy-time/api/timezone"
printf '{"currentLocalTime":"2026-12-28T06:30:00"}' >"$work/economy-time/api/timezone/zone"
serve_folder "$work/economy-time"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/economy-free" >/dev/null 2>&1
if [[ -z $served_base ]]; then
  echo "FAIL the loopback time service did not start"
  failures=$((failures + 1))
else
  VELMORA_TIME_SERVICE_URL=$served_base check \
    "the header's coin opens the shop, whose free pack pays its coins into the header" 0 \
    $'^  Coins "0"$\n^shown ScrollScreenShop$\n^      FreePackButton \\[Free\\] tap$\n^coins 20$
^      FreePackButton \\[03h 59m\\] refused: not interactable$\n^  Coins "20"$' \
    'wait 2\nshow\nclick CoinButton\nshow\nclick FreePackButton\nwait 3\nshow\n' run --seed 7 --data "$work/economy-free"
fi
serve_stop

# Two wins fill a bank that takes 350 coins a level (a remote value): levels
# 6 and 7 are three red cars each; the first full bank opens its popup after
# the win, and home its icon reads "Full".
printf '{"piggy_bank_config":{"CoinPerLevel":350},"daily_reward_config":{"IsActive":false}}' >"$work/economy-piggy.json"
printf '' | "$velmora" play --seed 7 --level 6 --data "$work/economy-piggy" >/dev/null 2>&1
for level in 6 7; do
  row_level "$level" "$work/economy-red-$level.json" Red Red Red
  install_level "$work/economy-piggy" "$level" "$work/economy-red-$level.json"
done
win='click Play\nwait 1\ntap 0 0\ntap 1 0\ntap 2 0\nwait 4\n'
VELMORA_REMOTE_CONFIG_FILE="$work/economy-piggy.json" check "wins fill the piggy bank until its home icon reads Full" 0 \
  $'^ *PiggyIconProgress "0/700"$\n^won$\n^    PiggyWinProgress "350/700"$\n^shown PopupPiggyBank$
^    OpenPiggyBankButton \\[Open\\] tap$\n^ *PiggyIconProgress "Full"$' \
  "show\n${win}show\nclick Continue\nwait 3\n${win}show\nclick Continue\nwait 3\nshow\nclick Close\nwait 1\nshow\n" \
  run --seed 7 --data "$work/economy-piggy"
VELMORA_REMOTE_CONFIG_FILE="$work/economy-piggy.json" check \
  "opening the full bank pays its rewards and empties it, and its dissolved picture comes back" 0 \
  $'^shown PopupPiggyBank$\n^    PiggyImage <piggy>$\n^coins 1550$\n^    Message "Win level to fill it"$\n^ *PiggyIconProgress "0/700"$' \
  'click PiggyBankIcon\nwait 1\nclick OpenPiggyBankButton\nwait 4\nshow\nclick Close\nwait 1\nshow\n' \
  run --seed 7 --data "$work/economy-piggy"

# The home icon's coins sparkle for two seconds in every five: shows a second
# and a half apart over six seconds meet them at least once.
printf '' | "$velmora" play --seed 7 --level 6 --data "$work/economy-sparkle" >/dev/null 2>&1
check "the piggy bank's home icon sparkles now and then" 0 \
  $'^ *PiggyIconProgress "0/700"$\n^ *PiggyShine \\(effect\\)$\n^ *PiggyCoinBurst \\(effect\\)$' \
  'show\nwait 1\nshow\nwait 1\nshow\nwait 1\nshow\nwait 1\nshow\n' run --seed 7 --data "$work/economy-sparkle"
