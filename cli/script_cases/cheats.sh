# The QA cheat console. A cheats build holds it; the default build (a
# player's) has neither the console, nor its `hold` command, nor any cheat.
if [[ ${VELMORA_CHEATS_BUILD:-0} == 1 ]]; then
  # grep -c reads all of nm's output, so nm never dies of a closed pipe.
  if [[ $(nm -C "$velmora" | grep -c 'CheatTool::AddCoin') -eq 0 ]]; then
    echo "FAIL a cheats build carries the cheats"
    failures=$((failures + 1))
  fi
  printf '' | "$velmora" play --seed 7 --level 5 --data "$work/cheats" >/dev/null 2>&1
  check "the hot spot held five seconds leaves the cheat button up, which opens the console" 0 \
    $'^CHEAT_BUTTON$\n^  CheatButton \\[Cheat\\] tap$\n^  PopupCheatTool$\n^    SearchField "" type$\n^    AddCoin \\[AddCoin\\] tap$' \
    'hold CheatActiveButton 5\nshow\nclick CheatButton\nshow\n' run --seed 7 --data "$work/cheats"
  check "a cheat found by its name runs with its parameter and the coins show" 0 \
    $'^    Signature "void AddCoin \\(int amount\\)"$\n^coins 500$' \
    'click CheatButton\ntype SearchField coin\nclick AddCoin\nshow\ntype ParaValue 500\nclick Run\n' run --seed 7 --data "$work/cheats"
  check "an empty number is refused in words and nothing runs" 0 \
    $'^    MessageText "level: \x27\x27 is not a whole number"$' \
    'click CheatButton\nclick SetLevel\nclick Run\nshow\n' run --seed 7 --data "$work/cheats"
  set_level='click CheatButton\nclick SetLevel\ntype ParaValue 7\nclick Run\n'
  add_stars='click CheatButton\nclick AddStar\ntype ParaValue 9\nclick Run\n'
  chapter='click CheatButton\nclick SetChapterProgress\ntype ParaValue 7\nclick Run\n'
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
else
  if [[ $(nm -C "$velmora" | grep -cE 'CheatTool|CheatActiveButton|CheatInputParaItem') -ne 0 ]]; then
    echo "FAIL the default build carries no cheat console"
    failures=$((failures + 1))
  fi
  check "the default build has no hold command" 1 "^velmora run: line 1: unknown command 'hold'" \
    'hold CheatActiveButton 5\n' run --seed 7 --data "$work/no_cheats"
  check_absent "the default build shows no cheat button" '^loading hidden$' 'CHEAT_BUTTON|CheatButton' 'show\n' \
    run --seed 7 --data "$work/no_cheats"
fi
