# The shells as a newcomer meets them: help, clear errors, one line per event.

check "help lists run's commands" 0 $'^tap X Y +a finger\'s tap on cell \\(X, Y\\)\n^help +lists the commands$' 'help\n' run --seed 7 --data "$work/help"
check "help lists play's commands" 0 $'^bonus N +a tap on bonus position N\n^continue-ad +' 'help\n' play --seed 7 --data "$work/help"
check "run's --help names the default data folder" 0 'XDG_DATA_HOME/velmora' '' run --help
check "a coordinate beyond int is out of range" 1 '^velmora run: line 1: out of range: .99999999999.' 'tap 99999999999 1\n' run --seed 7 --data "$work/help"
check "a command missing an argument gets its usage" 1 '^velmora run: line 1: usage: tap X Y$' 'tap 3\n' run --seed 7 --data "$work/help"
check "play's usage too" 1 '^velmora play: line 1: usage: wait SECONDS$' 'wait\n' play --seed 7 --data "$work/help"
check "a wait beyond a day is refused, at once" 1 '^velmora run: line 1: out of range: .1e308. \(at most 86400 seconds\)$' \
  'wait 1e308\n' run --seed 7 --data "$work/help"
check "an interactive play says how to get help and end" 0 '^Type help for the commands, quit \(or Ctrl-D\) to end\.$' \
  '' play --seed 7 --interactive --data "$work/help"

# count NAME WANTED PATTERN OUTPUT: PATTERN matches exactly WANTED lines.
count() {
  local found
  found=$(grep -cE -- "$3" <<<"$4")
  if [[ $found -ne $2 ]]; then
    echo "FAIL $1: $found lines match '$3', wanted $2"
    failures=$((failures + 1))
  fi
}

printf '' | "$velmora" play --seed 7 --level 5 --data "$work/toasts" >/dev/null 2>&1
output=$(printf 'click Play\nclick MagnetButton\nclick MagnetButton\nclick MagnetButton\n' | "$velmora" run --seed 7 --data "$work/toasts" 2>&1)
count "each toast prints its line, also while another shows" 3 '^toast Unlocked at level 7!!$' "$output"

# R B R tapped left to right: B slides along when the second R parks beside the first.
printf '{"Level":1,"Width":3,"Height":1,"Time":0,"Difficulty":"Normal","Cells":[%s]}' \
  '{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}},{"Pos":{"X":1,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Blue"}}},{"Pos":{"X":2,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}}' \
  >"$work/rbr.json"
output=$(printf 'tap 0 0\nwait 2\ntap 1 0\nwait 2\ntap 2 0\nwait 3\n' | "$velmora" play --seed 7 --file "$work/rbr.json" --data "$work/rbr" 2>&1)
count "one parked line per settle" 4 '^parked ' "$output"
for line in 'parked R 0' 'parked B 1' 'parked B 2' 'parked R 1'; do
  count "the settle '$line' prints once" 1 "^$line\$" "$output"
done

output=$(printf 'quit\n' | "$velmora" run --seed 7 --data "$work/loading" 2>"$work/loading.err")
first_bar=$(grep -nE '^loading 0.2$' <<<"$output" | cut -d: -f1)
boot1=$(grep -nE '^\[BOOT\] 1$' <<<"$output" | cut -d: -f1)
boot10=$(grep -nE '^\[BOOT\] 10$' <<<"$output" | cut -d: -f1)
bar7=$(grep -nE '^loading 0.7$' <<<"$output" | cut -d: -f1)
if ! [[ -n $first_bar && -n $boot1 && -n $boot10 && -n $bar7 && $first_bar -lt $boot1 && $boot10 -lt $bar7 ]]; then
  echo "FAIL the loading bar's lines stand where the chain sends it: $(tr '\n' ' ' <<<"$output")"
  failures=$((failures + 1))
fi
if grep -q 'Remote config' "$work/loading.err"; then
  echo "FAIL a build without remote values says nothing on stderr: $(cat "$work/loading.err")"
  failures=$((failures + 1))
fi

# A seeded monkey: random presses, taps, waits and looks, from a fresh folder
# (level 1) and from home; the app never crashes, hangs or trips a sanitizer.
buttons=(Play PlayButton Continue ContinueButton ClaimX2Button SettingsButton CloseButton RetryButton HomeButton
  SoundButton MusicButton VibrateButton ExtraSlotButton MagnetButton ShuffleButton UseCoinButton WatchAdsButton
  FreeContinueButton PlayOnByCoinButton PlayOnByWatchAdButton "Give Up" LeaveButton ShopTab CollectionTab HomeTab
  RanksTab CoinButton LivesButton AvatarButton CloseShopButton PiggyBankButton LowRatingButton HighRatingButton
  HideButton UpdateButton)
monkey() {
  local seed=$1 folder=$2 i script="" status
  RANDOM=$seed
  for ((i = 0; i < 150; i++)); do
    case $((RANDOM % 6)) in
      0 | 1) script+="click ${buttons[RANDOM % ${#buttons[@]}]}\n" ;;
      2 | 3) script+="tap $((RANDOM % 8)) $((RANDOM % 8))\n" ;;
      4) script+="wait $((RANDOM % 4)).$((RANDOM % 10))\n" ;;
      5) script+="show\n" ;;
    esac
  done
  printf '%b' "$script" | ASAN_OPTIONS="${ASAN_OPTIONS:-}:exitcode=86" timeout 300 "$velmora" run --seed 7 --data "$folder" \
    >"$folder.out" 2>"$folder.err"
  status=$?
  if [[ $status -ne 0 ]] || grep -qE 'Sanitizer|runtime error:' "$folder.err"; then
    echo "FAIL the monkey of seed $seed: exit $status; stderr:"
    grep -E 'Sanitizer|runtime error:|Error' "$folder.err" | head -10
    failures=$((failures + 1))
  fi
}
monkey 1 "$work/monkey1"
printf '' | "$velmora" play --seed 7 --level 6 --data "$work/monkey2" >/dev/null 2>&1
monkey 2 "$work/monkey2"
monkey 3 "$work/monkey3"
