# The tutorials as a new player meets them (sourced by cli_test.sh): level 1
# guided to its one car on a fresh data folder, levels 2 and 3 with their
# texts, and a mechanic level's popup.

# Level 1 guides the first tap: the hand and the text show, the in-game
# screen and the header do not, and taps off the car on (3, 2) move nothing.
# Then levels 1 to 3 are won as a new player plays them, and home lists none
# of their texts.
tutorial_script="$work/tutorial-levels.txt"
printf '%b' 'show\ntap 2 2\ntap 0 0\ntap 3 2\nshow\ntap 2 2\ntap 4 2\ntap 1 2\ntap 5 2\ntap 2 3\ntap 3 3\ntap 4 3\ntap 5 3\nwait 3\nclick Continue\nshow\n' \
  'tap 0 3\ntap 1 3\ntap 2 3\ntap 4 3\ntap 0 4\ntap 1 4\ntap 2 4\ntap 3 4\ntap 4 4\nwait 3\nclick Continue\nshow\n' \
  'tap 0 4\ntap 1 4\ntap 3 4\ntap 4 4\ntap 5 4\ntap 2 4\ntap 0 5\ntap 3 5\ntap 1 5\ntap 2 5\ntap 4 5\ntap 5 5\nwait 3\n' \
  'click Continue\nwait 2\nshow\n' >"$tutorial_script"
tutorial_output=$("$velmora" run --script "$tutorial_script" --data "$work/tutorial-levels" 2>&1)
guided=$(sed '/^tap (3,2) moving$/q' <<<"$tutorial_output")
tutorial_missing=""
for pattern in '^level 1$' '^TutorialCameraCanvas <tutorial_dim>$' '^FirstTutorialText "Tap the car to drive it out"$' \
  '^Hand_NonAnim <hand>$' '^tap \(2,2\) ignored$' '^tap \(0,0\) ignored$' '^tap \(3,2\) moving$'; do
  grep -qE -- "$pattern" <<<"$guided" || tutorial_missing+=" '$pattern'"
done
for pattern in '^  ScreenInGame$' '^GameHeader$'; do
  grep -qE -- "$pattern" <<<"$guided" && tutorial_missing+=" (shown while guiding: '$pattern')"
done
for pattern in '^level 2$' '^Level2TutorialText "Three cars of a colour merge"$' '^level 3$' \
  '^Level3TutorialText "Keep the slots free: seven cars fill them"$'; do
  grep -qE -- "$pattern" <<<"$tutorial_output" || tutorial_missing+=" '$pattern'"
done
[[ $(grep -c '^won$' <<<"$tutorial_output") -eq 3 ]] || tutorial_missing+=" (three wins)"
# Home after level 3: the level tutorials' texts went with their levels.
home_after=$(awk '/^shown ScrollScreenHome$/ { text = "" } { text = text $0 "\n" } END { printf "%s", text }' <<<"$tutorial_output")
[[ -n $home_after ]] || tutorial_missing+=" (home after level 3)"
grep -qE -- 'TutorialText' <<<"$home_after" && tutorial_missing+=" (a level's text listed at home)"
if [[ -n $tutorial_missing ]]; then
  echo "FAIL a new player is led through levels 1 to 3, missing:$tutorial_missing; output:"
  echo "$tutorial_output" | tail -30
  failures=$((failures + 1))
fi
check "a second run on the same folder plays level 4 without a tutorial" 0 $'^level 4$\n^  ScreenInGame$' \
  'click Play\nshow\n' run --seed 7 --data "$work/tutorial-levels"

# Level 26 opens with its mechanic's popup; continue gives the level back.
printf '' | "$velmora" play --seed 7 --level 26 --data "$work/tutorial-mechanic" >/dev/null 2>&1
check "a mechanic's first level opens with its popup and continue gives the level back" 0 \
  $'^shown PopupMechanicTutorial$\n^    Title <title_key>$\n^    Message "A key opens the curtains of its colour"$
^    KeyVisualInstruction\\(Clone\\) <key_curtain>$\n^    ContinueButton \\[Continue\\] tap$\n^tap \\(0,0\\) ignored$
^hidden PopupMechanicTutorial$\n^  SettingsButton \\[Settings\\] tap$' \
  'click Play\nshow\ntap 0 0\nclick Continue\nshow\n' run --seed 7 --data "$work/tutorial-mechanic"
