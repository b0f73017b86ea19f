# The QA cheat console: the QA program ($velmora_cheats) holds it; the
# player's program ($velmora) has neither the console nor any cheat.
if [[ $(nm -C "$velmora" | grep -cE 'CheatTool|CheatActiveButton|CheatInputParaItem') -ne 0 ]]; then
  echo "FAIL the player's program carries no cheat console"
  failures=$((failures + 1))
fi
check "the player's program has no hot spot to hold" 0 "^no visible object 'CheatActiveButton'\$" \
  'hold CheatActiveButton 5\n' run --seed 7 --data "$work/no_cheats"
check_absent "the player's program shows no cheat button" '^loading hidden$' 'CHEAT_BUTTON|CheatButton' 'show\n' \
  run --seed 7 --data "$work/no_cheats"

# check and check_absent run $velmora: here the QA program.
player=$velmora
velmora=$velmora_cheats
# grep -c reads all of nm's output, so nm never dies of a closed pipe.
if [[ $(nm -C "$velmora" | grep -c 'CheatTool::AddCoin') -eq 0 ]]; then
  echo "FAIL the QA program carries the cheats"
  failures=$((failures + 1))
fi
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/cheats" >/dev/null 2>&1
check "the hot spot held five seconds leaves the cheat button up, which opens the console" 0 \
  $'^CHEAT_BUTTON$\n^  CheatButton \\[Cheat\\] tap$\n^  PopupCheatTool$\n^    SearchField "" type$\n^    AddCoin \\[AddCoin\\] tap$' \
  'hold CheatActiveButton 5\nshow\nclick CheatButton\nshow\n' run --seed 7 --data "$work/cheats"
check "a cheat found by its name runs with its parameter and the coins show" 0 \
  $'^    Signature "void AddCoin \\(int amount\\)"$\n^coins 500$' \
  'click CheatButton\ntype SearchField coin\nclick AddCoin\nshow\ntype ParaValue1 500\nclick Run\n' run --seed 7 --data "$work/cheats"
check "an empty number is refused in words and nothing runs" 0 \
  $'^    MessageText "level: \x27\x27 is not a whole number"$' \
  'click CheatButton\nclick SetLevel\nclick Run\nshow\n' run --seed 7 --data "$work/cheats"
set_level='click CheatButton\nclick SetLevel\ntype ParaValue1 7\nclick Run\n'
add_stars='click CheatButton\nclick AddStar\ntype ParaValue1 9\nclick Run\n'
chapter='click CheatButton\nclick SetChapterProgress\ntype ParaValue1 7\nclick Run\n'
check "the console sets the level, stars, unlimited lives and the chapter's progress" 0 '^stars 9$' \
  "${set_level}${add_stars}click CheatButton\nclick InfiniteHeart60Min\nclick Run\n${chapter}" run --seed 7 --data "$work/cheats"
check "after a restart home shows what the cheats set" 0 \
  $'^      ProgressText "7/10"$\n^      LevelText "Level 7"$\n^  LivesTime "(1h 0m|59m [0-9]+s)"$\n^  Coins "500"$\n^  Stars "9"$' \
  'show\n' run --seed 7 --data "$work/cheats"
check "a text result shows in the console's message pane" 0 '^    MessageText "English --- ' \
  'click CheatButton\nclick ShowSystemLanguage\nclick Run\nshow\n' run --seed 7 --data "$work/cheats"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/cheats_log" >/dev/null 2>&1
check "the log console shows the game's latest log lines and the FPS monitor the frame rate" 0 \
  $'^FpsMonitor$\n^  Fps "FPS 60"$\n^LogConsole$\n^  Line0 "========== ClearCache: every preference was deleted =========="$' \
  'click CheatButton\nclick ShowFpsMonitor\nclick Run\nclick CheatButton\nclick ShowLogConsole\nclick Run\nclick CheatButton\nclick ClearCache\nclick Run\nwait 1\nshow\n' \
  run --seed 7 --data "$work/cheats_log"
# The season pass runs for a player at level 8 in its window (the daily
# reward kept off, so its popup does not cover home).
printf '{"daily_reward_config":{"IsActive":false}}' >"$work/cheats-remote.json"
printf '' | "$velmora" play --seed 7 --level 8 --data "$work/cheats_pass" >/dev/null 2>&1
pass_cheat() { printf '%s' "click CheatButton\\nclick $1\\nclick Run\\nwait 1\\n"; }
VELMORA_REMOTE_CONFIG_FILE="$work/cheats-remote.json" check \
  "the gold pass by cheat raises the lives; a rank completed after the season's end is refused with a toast" 0 \
  $'^toast Event is ended!$\n^  Lives "7"$' \
  "wait 2\n$(pass_cheat MASTER_PASS_ACTIVATE_PASS)$(pass_cheat MASTER_PASS_ENTER_END_PHASE)$(pass_cheat MASTER_PASS_COMPLETE_CURRENT_RANK)show\n" \
  run --seed 7 --data "$work/cheats_pass" --clock 2026-12-10T09:00:00Z
check "a screenshot is taken into the data folder's Screenshot folder" 0 '^loading hidden$' \
  'click CheatButton\ntype SearchField screenshot\nclick TakeScreenshot\nclick Run\n' run --seed 7 --data "$work/cheats"
shots=("$work"/cheats/Screenshot/Screenshot_1080x1920-*.png)
if [[ ! -s ${shots[0]} ]]; then
  echo "FAIL TakeScreenshot wrote no file into $work/cheats/Screenshot"
  failures=$((failures + 1))
fi

# Every cheat of the catalogue, in its order, with a value typed into each of
# its rows (ParaValue1, ParaValue2, …); the text results last, as one keeps
# the popup open (ShowSystemLanguage above). WIN and LOSE at home say they do
# nothing; SettingFps's two values show in ShowCurrentFrameRate's result, and
# ExampleMethodA's four in the log console.
every=("AddGoodsForGoodsDelivery 5" WIN LOSE "AddCoin 100" "AddStar 3" InfiniteHeart60Min ResetUserData "SetLevel 6"
  AddBooster RemoveAds MASTER_PASS_COMPLETE_CURRENT_RANK MASTER_PASS_ENTER_END_PHASE MASTER_PASS_ACTIVATE_PASS
  MASTER_PASS_RESET_ALL "AddLeaguesCup 10" "SetChapterProgress 2" HideCheatButton ShowLogConsole HideDebugButton
  ChangeFps30 ChangeFps60 ShowFpsMonitor HideFpsMonitor "SetScreenResolutionPC 720 1280" ClearCache TakeScreenshot
  "ExampleMethodA hello 2 3.5 bye" ShowLogConsole "SettingFps 45 2" ShowCurrentFrameRate)
every_script=""
for cheat in "${every[@]}"; do
  read -r name values <<<"$cheat"
  every_script+="click CheatButton\\nclick $name\\n"
  place=1
  for value in $values; do
    every_script+="type ParaValue$place $value\\n"
    place=$((place + 1))
  done
  every_script+="click Run\\n"
done
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/cheats_every" >/dev/null 2>&1
check "every cheat of the catalogue runs from a script, whatever its parameters" 0 \
  $'^toast WIN: no level is being played$\n^toast LOSE: no level is being played$
^  Line[0-7] "ExampleMethodA hello \\+ para2:  2 : 3.5 : bye"$
^    MessageText "QualitySettings.vSyncCount = 2$\n^Application.targetFrameRate = 45"$' \
  "${every_script}show\n" run --seed 7 --data "$work/cheats_every"
check_absent "no step of that script was refused" '^loading hidden$' "^no visible|refused|covered by|not a (whole )?number" \
  "${every_script}" run --seed 7 --data "$work/cheats_every2"

# In a level WIN wins it and LOSE loses it (the daily reward kept off, as
# above, so its popup does not cover Play).
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/cheats_level" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/cheats-remote.json" check "in a level WIN wins it and LOSE loses it" 0 $'^level 5$\n^shown PopupWin$\n^level 6$\n^shown PopupLose$' \
  'click Play\nclick CheatButton\nclick WIN\nclick Run\nwait 3\nclick Continue\nwait 2\nclick Play\nclick CheatButton\nclick LOSE\nclick Run\n' \
  run --seed 7 --data "$work/cheats_level"

# The floating button follows a finger and, let go, glides to the nearest
# edge; a click after a drag still opens the console.
check "the cheat button dragged snaps to the nearest edge" 0 \
  $'^CheatButton at \\(60,960\\)$\n^CheatButton at \\(960,60\\)$\n^CheatButton at \\(1020,660\\)$\n^  PopupCheatTool$' \
  'drag CheatButton 300 0\ndrag CheatButton 900 -860\ndrag CheatButton 100 600\nclick CheatButton\nshow\n' \
  run --seed 7 --data "$work/cheats"
check "a drag of nothing visible says so" 0 "^no visible object 'Nothing'\$" 'drag Nothing 1 1\n' run --seed 7 --data "$work/cheats"
velmora=$player
