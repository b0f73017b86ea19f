# The season pass in velmora run: a player at its unlock level (8) in an open
# season window (the shipped schedule opens on the 1st for four weeks) finds
# its icon home; the first opening runs the preview and the explanation, then
# fills the first rank, whose free reward pays into the header; a won level
# adds a point to the next rank; the gold pass unlocks the premium rewards
# and raises the lives. The win that reaches level 8 dims home and points at
# the icon until its tap has shown the screen.
# The daily reward is kept off (a remote value) so that its popup does not
# cover home after the win.
season_clock=2026-12-10T09:00:00Z
printf '{"daily_reward_config":{"IsActive":false}}' >"$work/season-remote.json"
printf '' | "$velmora" play --seed 7 --level 8 --data "$work/season" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check "the season pass's home icon opens its screen, whose first time fills the first rank to claim" 0 \
  $'^      MasterPassTimer "18d 14h"$\n^        MasterPassBadge "1"$\n^shown ScreenMasterPass$\n^shown PopupPreviewMasterPass$
^shown PopupTutorialMasterPass$\n^    RankProgressText "0/5"$\n^    RankPoints "3/3"$\n^    ClaimFreeButton \\[Claim\\] tap$
^coins 50$\n^  Coins "50"$' \
  'wait 2\nshow\nclick MasterPassIconButton\nwait 1\nclick PlayButton\nwait 1\nclick CloseButton\nwait 3\nshow\nclick ClaimFreeButton\nwait 2\nclick CloseButton\nwait 1\nshow\n' \
  run --seed 7 --data "$work/season" --clock "$season_clock"

row_level 8 "$work/season-red-8.json" Red Red Red
install_level "$work/season" 8 "$work/season-red-8.json"
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check "a won level adds a season point, shown on the next opening" 0 \
  $'^won$\n^shown ScreenMasterPass$\n^    RankProgressText "1/5"$\n^    RankText "1"$' \
  'wait 2\nclick Play\nwait 1\ntap 0 0\ntap 1 0\ntap 2 0\nwait 4\nclick Continue\nwait 3\nclick MasterPassIconButton\nwait 2\nshow\n' \
  run --seed 7 --data "$work/season" --clock "$season_clock"
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check "the gold pass unlocks the premium rewards and two more lives, filled" 0 \
  $'^shown PopupGoldPass$\n^    TakeGoldPassButton \\[Get\\] tap$\n^hidden PopupGoldPass$
^    ClaimPremiumButton \\[Claim premium\\] tap$\n^  Lives "7"$' \
  'wait 2\nclick MasterPassIconButton\nwait 2\nclick GoldPassButton\nwait 1\nshow\nclick TakeGoldPassButton\nwait 2\nshow\n' \
  run --seed 7 --data "$work/season" --clock "$season_clock"

# A player at level 7, whose level 7 is three red cars, wins it.
season_tutorial_folder() {
  row_level 7 "$work/season-red-7.json" Red Red Red
  install_level "$work/$1" 7 "$work/season-red-7.json"
  printf '' | "$velmora" play --seed 7 --level 7 --data "$work/$1" >/dev/null 2>&1
}
season_win_7='wait 2\nclick Play\nwait 1\ntap 0 0\ntap 1 0\ntap 2 0\nwait 4\nclick Continue\nwait 3\n'
season_tutorial_folder season-tutorial
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check "the win that reaches level 8 dims home and lifts the season pass's icon until it is tapped" 0 \
  $'^PlayButton refused: covered by TutorialView$\n^TutorialView$\n^  Dimmer <tutorial_dim>$\n^  Hand <tutorial_hand> \\(state Select\\)$
^  MasterPassIconButton \\[Season Pass\\] tap$\n^shown ScreenMasterPass$\n^shown PopupPreviewMasterPass$' \
  "${season_win_7}click PlayButton\nshow\nclick MasterPassIconButton\nwait 1\n" \
  run --seed 7 --data "$work/season-tutorial" --clock "$season_clock"
season_tutorial_folder season-tutorial-done
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check_absent "the season pass's tutorial is gone once its tapped icon has shown the screen" \
  '^hidden ScreenMasterPass$' 'TutorialView' \
  "${season_win_7}click MasterPassIconButton\nwait 1\nclick PlayButton\nwait 1\nclick CloseButton\nwait 3\nclick CloseButton\nwait 2\nshow\n" \
  run --seed 7 --data "$work/season-tutorial-done" --clock "$season_clock"

# A season left with its first rank to claim, then a start after its end (no
# window open on the 30th): that start ends the season, and the next one shows
# nothing of it by itself; the first opening of its screen offers what is left
# once, and a second opening in the same run does not.
printf '' | "$velmora" play --seed 7 --level 8 --data "$work/season-end" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" "$velmora" run --seed 7 --data "$work/season-end" --clock "$season_clock" \
  >/dev/null 2>&1 <<<$'wait 2\nclick MasterPassIconButton\nwait 1\nclick PlayButton\nwait 1\nclick CloseButton\nwait 3\nclick CloseButton\nwait 1\n'
printf 'wait 3\n' | VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" "$velmora" run --seed 7 --data "$work/season-end" \
  --clock 2026-12-30T09:00:00Z >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check_absent "a start after the season's end shows nothing of the season pass by itself" \
  '^shown ScrollScreenHome$' '^shown (ScreenMasterPass|PopupEndOfSessionMasterPass)$' 'wait 5\nshow\n' \
  run --seed 7 --data "$work/season-end" --clock 2026-12-31T09:00:00Z
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check "the first opening of the ended season's screen offers what is left" 0 \
  $'^      MasterPassTimer "End"$\n^shown ScreenMasterPass$\n^shown PopupEndOfSessionMasterPass$\n^    Title "The season has ended"$' \
  'wait 3\nshow\nclick MasterPassIconButton\nwait 2\nshow\n' run --seed 7 --data "$work/season-end" --clock 2026-12-31T09:00:00Z
# Closed in turn: the end-of-season popup, the gold pass it leads to, the screen.
season_twice=$(printf '%b' 'wait 3\nclick MasterPassIconButton\nwait 2\nclick CloseButton\nwait 3\nclick CloseButton\nwait 1\nclick CloseButton\nwait 1\nclick MasterPassIconButton\nwait 3\n' |
  VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" "$velmora" run --seed 7 --data "$work/season-end" --clock 2026-12-31T09:00:00Z 2>&1)
if [[ $(grep -c '^shown ScreenMasterPass$' <<<"$season_twice") -ne 2 || $(grep -c '^shown PopupEndOfSessionMasterPass$' <<<"$season_twice") -ne 1 ]]; then
  echo "FAIL two openings of the ended season's screen in a run offer what is left once; output:"
  echo "$season_twice" | tail -20
  failures=$((failures + 1))
fi

# The track as a player meets it: under the preview popup its premium reward
# takes no tap; after the first rank fills, its claim fades the track's header
# bar out for the game header and back once the reward has flown; the first
# tap on a premium reward offers the gold pass, whose sparkles play; the
# track scrolls to its later rows and footer, and a row of several premium
# rewards shows its gift box.
printf '' | "$velmora" play --seed 7 --level 8 --data "$work/season-track" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/season-remote.json" check "the season pass's track: covered buttons, the header bar's fade, the gold pass's sparkles, scrolling to the footer" 0 \
  $'^PremiumRewardButton refused: covered by PopupPreviewMasterPass$\n^    TrackHeaderBar \\(tween HeaderBarFadeIn\\)$
^    GoldPassSparkles \\(effect\\)$\n^Track refused: covered by PopupGoldPass$\n^scrolled Track: rows 5 to 10 of 11 in view$
^    PremiumRewardBox <pass_gift_box>$\n^    BonusProgress "30/10000"$\n^    BonusButton \\[Bonus\\] tap$' \
  'wait 2\nclick MasterPassIconButton\nwait 1\nclick PremiumRewardButton\nclick PlayButton\nwait 1\nclick CloseButton\nwait 3\nclick ClaimFreeButton\nwait 1.2\nshow\nwait 3\nclick PremiumRewardButton\nwait 1\nshow\nscroll Track 10\nclick CloseButton\nwait 1\nscroll Track 10\nshow\n' \
  run --seed 7 --data "$work/season-track" --clock "$season_clock"
