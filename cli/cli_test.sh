#!/usr/bin/env bash
# The program as a user runs it: from another folder, on a fresh data folder,
# with bad input. Usage: cli_test.sh path/to/velmora path/to/a/level.json
# path/to/cloud_file_server (the loopback file host, tests/support)
# path/to/leaderboard_server (the loopback leaderboard server, tests/support)
# path/to/velmora_cheats (the QA program: velmora with the cheat console)
set -uo pipefail
velmora=$(realpath "$1")
level_source=$(realpath "$2")
cloud_file_server=$(realpath "$3")
leaderboard_server=$(realpath "$4")
velmora_cheats=$(realpath "$5")
work=$(mktemp -d)
# serve_folder FOLDER: the loopback file host serves FOLDER until serve_stop
# or the end of the test; served_base is its address, empty when it did not
# start. One host at a time.
served_pid=""
serve_stop() {
  if [[ -n $served_pid ]]; then
    kill "$served_pid" 2>/dev/null
    wait "$served_pid" 2>/dev/null
  fi
  served_pid=""
}
serve_folder() {
  serve_stop
  coproc FILE_HOST { exec "$cloud_file_server" serve "$1"; }
  served_pid=$FILE_HOST_PID
  local port=""
  read -r -t 20 -u "${FILE_HOST[0]}" _ port
  served_base=${port:+http://127.0.0.1:$port}
}
# port_of FILE: the port a server started in the background wrote to FILE
# (its first line, "… PORT"), waiting up to 20 s; empty when none came.
port_of() {
  local port=""
  for _ in $(seq 200); do
    read -r _ port <"$1" 2>/dev/null
    [[ -n $port ]] && break
    sleep 0.1
  done
  echo "$port"
}
# The host goes with the test however it ends, before the folder does.
trap 'serve_stop; rm -rf "$work"' EXIT
cd "$work"  # not the project folder: the program finds its assets itself
unset VELMORA_ASSETS
failures=0

# check NAME EXPECTED_EXIT PATTERNS INPUT ARGS...
# Each line of PATTERNS must match a line of the output.
check() {
  local name=$1 expected=$2 patterns=$3 input=$4
  shift 4
  local output status missing=""
  output=$(printf '%b' "$input" | "$velmora" "$@" 2>&1)
  status=$?
  while IFS= read -r pattern; do
    grep -qE -- "$pattern" <<<"$output" || missing+=" '$pattern'"
  done <<<"$patterns"
  if [[ $status -ne $expected || -n $missing ]]; then
    echo "FAIL $name: exit $status (wanted $expected), missing:$missing; output:"
    echo "$output" | tail -20
    failures=$((failures + 1))
  fi
}

# check_absent NAME PRESENT ABSENT INPUT ARGS...: exit 0, a line of the
# output matches PRESENT and none matches ABSENT.
check_absent() {
  local name=$1 present=$2 absent=$3 input=$4
  shift 4
  local output status
  output=$(printf '%b' "$input" | "$velmora" "$@" 2>&1)
  status=$?
  if [[ $status -ne 0 ]] || ! grep -qE -- "$present" <<<"$output" || grep -qE -- "$absent" <<<"$output"; then
    echo "FAIL $name: exit $status, wanted '$present' and no '$absent'; output:"
    echo "$output" | tail -20
    failures=$((failures + 1))
  fi
}
# row_level LEVEL FILE COLOUR...: a level source of one row of cars of those
# colours on the exit row, one cell each.
row_level() {
  local level=$1 file=$2 cells="" x=0 colour
  shift 2
  for colour in "$@"; do
    cells+="${cells:+,}{\"Pos\":{\"X\":$x,\"Y\":0},\"Content\":{\"Type\":\"Parking\",\"CarContent\":{\"Color\":\"$colour\"}}}"
    x=$((x + 1))
  done
  printf '{"Level":%d,"Width":%d,"Height":1,"Time":0,"Difficulty":"Normal","Cells":[%s]}' "$level" "$x" "$cells" >"$file"
}
# install_level FOLDER N SOURCE: the data folder's downloaded level N (the game
# prefers it to the built-in one), enciphered from SOURCE.
install_level() {
  mkdir -p "$1/Levels/Individual"
  "$velmora" level encode "$3" -o "$1/Levels/Individual/$(printf 'Level%d' "$2" | md5sum | cut -d' ' -f1).dat"
}

# A remote value that keeps the remove-ads offers (from level 10) from showing
# on the way home, for cases whose home must stay uncovered.
offers_later='"offer_config":{"Offers":[{"Type":1,"LevelUnlock":1000,"PackageId":"RemoveAdsBundle","Rewards":[{"Type":5,"Amount":1}]},{"Type":2,"LevelUnlock":1000,"PackageId":"RemoveAdsBundleWithCoin","Rewards":[{"Type":5,"Amount":1}]}]}'
# The taps that win the shipped levels 1 and 2.
level1='tap 3 2\ntap 2 2\ntap 4 2\ntap 1 2\ntap 5 2\ntap 2 3\ntap 3 3\ntap 4 3\ntap 5 3\n'
level2='tap 0 3\ntap 1 3\ntap 2 3\ntap 4 3\ntap 0 4\ntap 1 4\ntap 2 4\ntap 3 4\ntap 4 4\n'

# Only the topics VELMORA_SCRIPT_CASES names, when it is set (a quick run of
# the cases one works on).
if [[ -n ${VELMORA_SCRIPT_CASES:-} ]]; then
  for topic in $VELMORA_SCRIPT_CASES; do
    source "$(dirname "$(realpath "$0")")/script_cases/$topic.sh"
  done
  exit $((failures > 0))
fi

check "plays from another folder" 0 '^result: playing$' 'show\n' play --seed 7 --level 1 --data "$work/data"
check "level 0 is refused in words" 2 '^velmora: --level: the level must be a whole number from 1' '' play --seed 7 --level 0
check "a huge level is refused in words" 2 'the level must be a whole number' '' play --seed 7 --level 99999999999999999999
check "a coordinate beyond int" 1 '^velmora play: line 1: out of range' 'tap 1e300 2\n' play --seed 7 --data "$work/data"
check "an endless wait" 1 '^velmora play: line 2: not a number' 'show\nwait inf\n' play --seed 7 --data "$work/data"
check "ui lists the level's header: the stars and settings" 0 '^GameHeader$
^  Stars "[0-9]+"$
^  SettingsButton \[Settings\] tap$' 'tap 3 2\nui\n' play --seed 7 --level 1 --data "$work/data"
check "interactive shows the board after a command" 0 '^level 1$' 'wait 0.1\n' play --seed 7 --interactive --data "$work/data"
check "interactive goes on to the next level after a win" 0 '^result: won$' \
  'tap 3 2\ntap 2 2\ntap 4 2\ntap 1 2\ntap 5 2\ntap 2 3\ntap 3 3\ntap 4 3\ntap 5 3\n' \
  play --seed 7 --interactive --level 1 --data "$work/won"
check "the next level is level 2" 0 '^level 2$' '' play --seed 7 --interactive --data "$work/won"
check "play clicks the win popup's continue into the next level" 0 $'^won$\n^  Coins "25"$\n^level 2$' \
  'tap 3 2\ntap 2 2\ntap 4 2\ntap 1 2\ntap 5 2\ntap 2 3\ntap 3 3\ntap 4 3\ntap 5 3\nwait 6\nui\nclick Continue\n' \
  play --seed 7 --level 1 --data "$work/click"
check "play names a button it cannot press" 0 "^no visible button 'Continue'\$" 'click Continue\n' play --seed 7 --level 1 --data "$work/click"

# Seven cars without a triple lose; the free continue moves the last three
# parked to the bonus positions, whose presses bring them back to win.
row_level 1 "$work/bonus.json" Red Red Green Green Blue Blue Yellow Red Green Blue Yellow Yellow
check "a level continued with the extra slot is won through the bonus positions" 0 \
  $'^continue free$\n^bonus 2 returned Y$\n^result: won$' \
  'continue\ntap 0 0\ntap 1 0\ntap 2 0\ntap 3 0\ntap 4 0\ntap 5 0\ntap 6 0\nwait 5\ncontinue\ntap 7 0\ntap 8 0\nwait 3\nbonus 2\nbonus 0\nbonus 0\ntap 9 0\ntap 10 0\ntap 11 0\n' \
  play --seed 7 --file "$work/bonus.json" --data "$work/bonus"
check "no continue before a loss" 0 '^continue refused$' 'continue\n' play --seed 7 --file "$work/bonus.json" --data "$work/bonus"
# The continue for a rewarded ad pays when ads load, which a setting decides.
lose='tap 0 0\ntap 1 0\ntap 2 0\ntap 3 0\ntap 4 0\ntap 5 0\ntap 6 0\nwait 5\ncontinue-ad\n'
check "a lost level continued with an ad" 0 '^continue ad$' "$lose" play --seed 7 --file "$work/bonus.json" --data "$work/ad"
VELMORA_ADS_FILL=false check "no ad loads, no continue with an ad" 0 '^continue refused$' "$lose" \
  play --seed 7 --file "$work/bonus.json" --data "$work/noad"

# The whole app: a fresh folder boots into level 1 and a script wins it; a
# folder at level 5 boots to home, where Play starts level 5; the next run
# starts where the last left off.
check "a fresh app boots into level 1 and a script wins it" 0 \
  $'^\\[BOOT\\] 1$\n^\\[BOOT\\] 26$\n^loading 1$\n^level 1$\n^merged G$\n^won$' "$level1" run --seed 7 --data "$work/app"
check "the win's coins fly into the header, which then shows the record" 0 \
  $'^coins 25$\n^RewardFlights$\n^  Icon <coin>$\n^  Coins "25"$' "${level1}wait 1.2\nshow\nwait 3\nshow\n" run --seed 7 --data "$work/flights"
XDG_DATA_HOME="$work/xdg" check "the app is the default command" 0 $'^\\[BOOT\\] 26$\n^loading hidden$' 'quit\n'
check "the next run starts where the last left off" 0 '^      LevelText "Level 2"$' 'show\n' run --seed 7 --data "$work/app"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/home" >/dev/null 2>&1
check "at level 5 the app opens home, where Play starts level 5" 0 \
  $'^shown ScrollScreenHome$\n^      LevelText "Level 5"$\n^shown ScreenSoftLoading$\n^level 5$\n^hidden ScreenSoftLoading$' \
  'show\nclick Play\nshow\n' run --seed 7 --data "$work/home"
check "an unknown button changes nothing" 0 "^no visible button 'Jump'\$" 'click Jump\n' run --seed 7 --data "$work/home"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/boosters" >/dev/null 2>&1
check "at level 5 the extra slot's button offers to buy it and the magnet is still locked" 0 \
  $'^shown PopupExtraSlot$\n^    Price "900"$\n^    UseCoinButton \\[Buy\\] tap$\n^toast Unlocked at level 7!!$' \
  'click Play\nclick ExtraSlotButton\nshow\nclick Close\nclick MagnetButton\n' run --seed 7 --data "$work/boosters"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/settings" >/dev/null 2>&1
check "settings from home turn sound off" 0 $'^shown PopupSettings$\n^    SoundOff <off>$' \
  'click SettingsButton\nwait 1\nclick SoundButton\nshow\n' run --seed 7 --data "$work/settings"
check "the sound stays off in the next run" 0 '^    SoundOff <off>$' 'click SettingsButton\nwait 1\nshow\n' \
  run --seed 7 --data "$work/settings"
check "a bad command is a one-line error" 1 "^velmora run: line 1: unknown command 'jump' \\(help lists them\\)\$" 'jump\nshow\n' run --seed 7 --data "$work/home"

# The loop after a level, from a fresh folder: level 1 won and continued into
# level 2, level 2 won and continued into level 3, level 3 lost, continued
# free, lost again and given up, home, Play again. The shipped level 3 has
# three colours and cannot be lost, so the folder holds a downloaded level 3
# (the game prefers it) of ten colours: seven taps fill the slots.
row_level 3 "$work/ten.json" Red Green Blue Yellow Purple Pink Orange Brown DarkBlue Cyan
install_level "$work/loop" 3 "$work/ten.json"
fill='tap 0 0\ntap 1 0\ntap 2 0\ntap 3 0\ntap 4 0\ntap 5 0\ntap 6 0\nwait 2\nshow\n'
check "the loop after a level: wins played on, a loss continued and given up, home and Play again" 0 \
  $'^shown PopupWin$\n^    ContinueButton \\[Continue\\] tap$\n^shown ScreenSoftLoading$\n^level 2$\n^coins 50$
^level 3$\n^lost NoMoreParkingSlot$\n^    FreeContinueButton \\[Free Continue\\] tap$\n^    CloseButton \\[Give Up\\] tap$
^    Price "900"$\n^    PlayOnByCoinButton \\[Play On\\] tap$\n^    PlayOnByWatchAdButton \\[Watch Ad\\] tap$
^shown PopupQuitLevel$\n^    RetryButton \\[Retry\\] tap$\n^    CloseButton \\[Home\\] tap$
^      PlayButton \\[Play\\] tap$\n^  Coins "50"$\n^hidden ScrollScreenHome$' \
  "${level1}wait 3\nshow\nclick Continue\n${level2}wait 3\nshow\nclick Continue\n${fill}click Free Continue\ntap 7 0\ntap 8 0\ntap 9 0\nwait 2\nshow\nclick Give Up\nshow\nclick Home\nwait 1\nshow\nclick Play\n" \
  run --seed 7 --data "$work/loop"
check "after the loop the header shows the coins of the saved record" 0 $'^      LevelText "Level 3"$\n^  Coins "50"$' \
  'show\n' run --seed 7 --data "$work/loop"

# Each topic's cases live in their own file beside this one; they share
# check, check_absent, row_level, install_level, serve_folder, serve_stop,
# $velmora, $velmora_cheats, $level_source, $cloud_file_server, $leaderboard_server and $work.
for cases in "$(dirname "$(realpath "$0")")"/script_cases/*.sh; do
  [[ -e $cases ]] && source "$cases"
done

analysis=$("$velmora" level analyse "$level_source" 2>&1 | tail -c 1 | od -An -c | tr -d ' ')
if [[ $analysis != '\n' ]]; then
  echo "FAIL level analyse ends its last line with a newline (last byte: '$analysis')"
  failures=$((failures + 1))
fi

exit $((failures > 0))
