# The effects a player sees: the home screen's while it is the current
# screen, the win popup's while it shows (its confetti ends by itself, its
# shine plays on). Sourced by cli_test.sh (check, check_absent, $velmora, $work).

printf '' | "$velmora" play --seed 7 --level 5 --data "$work/effects-home" >/dev/null 2>&1
check "the home screen plays its effect" 0 $'^  ScrollScreenHome$\n^      Sparkles \\(effect\\)$' \
  'show\n' run --seed 7 --data "$work/effects-home"

effects_win='tap 3 2\ntap 2 2\ntap 4 2\ntap 1 2\ntap 5 2\ntap 2 3\ntap 3 3\ntap 4 3\ntap 5 3\n'
check "the win popup celebrates as it shows" 0 \
  $'^won$\n^  PopupWin$\n^    Confetti \\(effect\\)$\n^    Shine \\(effect\\)$' \
  "${effects_win}show\n" run --seed 7 --data "$work/effects-win"
check_absent "the confetti ends by itself, the shine plays on" '^    Shine \(effect\)$' '^    Confetti \(effect\)$' \
  "${effects_win}wait 3\nshow\n" run --seed 7 --data "$work/effects-win-later"
