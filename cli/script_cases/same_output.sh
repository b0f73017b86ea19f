# Same script, same output. A new player wins levels 1 to 3 and looks at home
# at once: the runs print the same bytes, the chapter bar has filled and home's
# buttons take taps, and the default settings (no leaderboard server, no
# network) log nothing on stderr. The game's draws come from the install's
# seed: two installs draw apart, the same --seed draws the same, a restart on
# the same day keeps the day's quests.
level3='tap 0 4\ntap 1 4\ntap 2 4\ntap 3 4\ntap 4 4\ntap 5 4\ntap 0 5\ntap 1 5\ntap 2 5\ntap 3 5\ntap 4 5\ntap 5 5\n'
first_three="${level1}wait 3\nclick Continue\n${level2}wait 3\nclick Continue\n${level3}wait 3\nclick Continue\nshow\n"
same_clock=2027-03-01T09:00:00Z
same_output_run() {  # FOLDER [ARGS...]: the three wins on a fresh folder; stdout to FOLDER.out, stderr to FOLDER.err
  local folder=$1
  shift
  rm -rf "$folder"
  printf '%b' "$first_three" | "$velmora" run --clock "$same_clock" --data "$folder" "$@" >"$folder.out" 2>"$folder.err"
}
for run in 1 2 3; do same_output_run "$work/same$run" --seed 7; done
if ! cmp -s "$work/same1.out" "$work/same2.out" || ! cmp -s "$work/same1.out" "$work/same3.out"; then
  echo "FAIL the same script printed different lines:"
  diff "$work/same1.out" "$work/same2.out" | head -10
  diff "$work/same1.out" "$work/same3.out" | head -10
  failures=$((failures + 1))
fi
if ! grep -qx '      ProgressText "3/10"' "$work/same1.out" || ! grep -qx '      PlayButton \[Play\] tap' "$work/same1.out"; then
  echo "FAIL after three wins home shows its filled bar and takes taps; output:"
  tail -30 "$work/same1.out"
  failures=$((failures + 1))
fi
if [[ -s $work/same1.err ]]; then
  echo "FAIL a fresh start and its wins on the default settings log on stderr:"
  head -5 "$work/same1.err"
  failures=$((failures + 1))
fi

# The nickname of a new install and the day's quests.
name_of() { grep -m1 -o 'NameText "[^"]*"' "$1"; }
quests_of() { sed -n '/QuestPanel/,/CloseButton/p' "$1"; }
look='click AvatarButton\nshow\nclick Close\nclick DailyRewardIconButton\nclick QuestTab\nshow\n'
for install in seed7a seed7b ownA ownB; do
  rm -rf "$work/$install"
  case $install in seed7*) seed=(--seed 7) ;; *) seed=() ;; esac
  printf '%b' "$first_three" | "$velmora" run --clock "$same_clock" --data "$work/$install" "${seed[@]}" >/dev/null 2>&1
  printf '%b' "$look" | "$velmora" run --clock "$same_clock" --data "$work/$install" >"$work/$install.look" 2>&1
done
if [[ -z $(name_of "$work/ownA.look") || $(name_of "$work/ownA.look") == "$(name_of "$work/ownB.look")" ]]; then
  echo "FAIL two installs without a seed draw apart: $(name_of "$work/ownA.look") and $(name_of "$work/ownB.look")"
  failures=$((failures + 1))
fi
if [[ $(name_of "$work/seed7a.look") != "$(name_of "$work/seed7b.look")" || $(quests_of "$work/seed7a.look") != "$(quests_of "$work/seed7b.look")" ]]; then
  echo "FAIL the same --seed draws the same name and quests"
  failures=$((failures + 1))
fi
printf '%b' "$look" | "$velmora" run --clock "$same_clock" --data "$work/ownA" >"$work/ownA.again" 2>&1
if [[ -z $(quests_of "$work/ownA.look") || $(quests_of "$work/ownA.look") != "$(quests_of "$work/ownA.again")" ]]; then
  echo "FAIL a restart on the same day keeps the day's quests"
  failures=$((failures + 1))
fi

# A leaderboard server that takes the connection and never answers: the app
# starts once the request's time-out has passed, plays a level, and the failed
# sync is reported once; nothing more is sent to it that run.
"$leaderboard_server" hold >"$work/hold.port" &
hold_pid=$!
hold_port=$(port_of "$work/hold.port")
output=$(printf '%b' "${level1}wait 3\n" |
  VELMORA_SERVER_URL=http://127.0.0.1:$hold_port VELMORA_LEADERBOARD_SHARE_KEY=hold-key \
    "$velmora" run --seed 7 --clock "$same_clock" --data "$work/hold" 2>&1)
status=$?
kill "$hold_pid" 2>/dev/null
wait "$hold_pid" 2>/dev/null
if [[ $status -ne 0 || $(grep -c '^\[Error\]' <<<"$output") -ne 1 ]] || ! grep -q '^won$' <<<"$output" ||
  ! grep -q '^\[Error\] API Error (POST /players/sync)' <<<"$output"; then
  echo "FAIL a server that never answers: exit $status, the app plays and the sync fails once; output:"
  grep -v '^\(tap\|parked\|merged\)' <<<"$output" | tail -15
  failures=$((failures + 1))
fi
