# The road race and the good delivery, live on the shipped configuration
# (sourced by cli_test.sh), on a set clock: 2027-03-04 lies in the windows
# that open on the 1st and end on the 8th at midnight. Each folder holds downloaded levels of three red
# cars from the event's unlock level on, so three taps win them.
reds_level() {
  local folder=$1 level
  shift
  printf '{"Level":1,"Width":3,"Height":1,"Time":0,"Difficulty":"Normal","Cells":[%s]}' \
    '{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}},{"Pos":{"X":1,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}},{"Pos":{"X":2,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}}' \
    >"$work/race_reds.json"
  for level in "$@"; do install_level "$folder" "$level" "$work/race_reds.json"; done
}
# The daily reward and the season pass stay off, so their popups do not cover home.
printf '{"daily_reward_config":{"IsActive":false},"master_pass":{"IsActive":false},%s}' "$offers_later" >"$work/race-remote.json"
win_reds='click Play\ntap 0 0\ntap 1 0\ntap 2 0\nwait 3\nclick Continue\nwait 3\n'

# From level 5 the race's icon is on home with its dot; it opens the join
# preview, Join opens the race with its rules over it: the player, under the
# profile's name, and the opponents stand on the start stone; the chest past
# the finish sparkles and a tap shows the pool. A won level later, the race popup shows
# the player's card on stone 1 and 8 to 14 opponents fallen into the lava,
# splashing as they sink.
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/race" >/dev/null 2>&1
reds_level "$work/race" 5 6
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check "a race joined from its home icon moves the cards when a level is won" 0 \
  $'^      RoadRaceIcon \\[Road Race\\] tap$
^shown PopupRoadRacePreviewJoin$
^    Timer "03d 14h"$
^shown PopupRoadRaceGame$
^shown PopupRoadRaceTutorial$
^    Cards$
^      Background <background_[a-z_0-9]+>$
^      Avatar <avatar_[0-9]+>$
^      Card0 "User[0-9]{4} 0"$
^    LevelCount "0/10"$
^    PlayerCount "100/100"$
^    PrizeCoin "2000"$
^      ChestButton tap$
^      ChestSparkle \(effect\)$
^      PrizeBubble$
^        Amount "2000"$
^won$
^      Splash \(effect\)$
^      Card0 "User[0-9]{4} 1"$
^    LevelCount "1/10"$
^    PlayerCount "(8[6-9]|9[0-2])/100"$' \
  "show\nclick RoadRaceIcon\nshow\nclick Join\nwait 6\nshow\nclick GotItButton\nclick ChestButton\nwait 0.6\nshow\nclick CloseButton\n${win_reds}click RoadRaceIcon\nwait 8.5\nshow\nwait 12\nshow\n" \
  run --clock 2027-03-04T09:30:00Z --data "$work/race"
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check "the next run in the window keeps the race joined: the icon opens it without the preview" 0 \
  $'^shown PopupRoadRaceGame$\n^    LevelCount "1/10"$' 'click RoadRaceIcon\nwait 12\nshow\n' \
  run --clock 2027-03-05T10:00:00Z --data "$work/race"
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check_absent "the race's icon goes when its window ends" '^clock 2027-03-08' 'RoadRaceIcon' 'clock +3d\nshow\n' \
  run --clock 2027-03-05T10:00:00Z --data "$work/race"
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check "a start in the next window offers a new race" 0 $'^shown PopupRoadRacePreviewJoin$\n^    LevelCount "0/10"$' \
  'click RoadRaceIcon\nclick Join\nwait 6\nshow\n' run --clock 2027-03-09T10:00:00Z --data "$work/race"

# Ten won levels (the chapter's popup and the rating closed on the way) win
# the race: back at the race the player's card jumps onto the chest and the
# reward opens with the player's card and the whole pool, nobody else having
# finished; its claim closes both and the race leaves home.
printf '{"daily_reward_config":{"IsActive":false},"master_pass":{"IsActive":false},"good_delivery_config":{"IsEnabled":false},"leagues":{"Active":false},%s}' "$offers_later" >"$work/race-won-remote.json"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/race-won" >/dev/null 2>&1
reds_level "$work/race-won" 5 6 7 8 9 10 11 12 13 14
race_wins="click RoadRaceIcon\nclick Join\nwait 6\nclick GotItButton\nclick CloseButton\n"
for win in 5 6 7 8 9 10 11 12 13; do
  race_wins+=$win_reds
  if [[ $win == 10 ]]; then race_wins+='wait 2\nclick BlackBackground\nwait 3\n'; fi
done
VELMORA_REMOTE_CONFIG_FILE="$work/race-won-remote.json" check "a race won pays the pool, the card jumps onto the chest and the reward shows the player's card" 0 \
  $'^shown PopupRoadRaceGame$
^coins 2[0-9]{3}$
^      Card0 "User[0-9]{4} 10"$
^shown PopupRoadRaceReward$
^    ChestSparkle \\(effect\\)$
^    Glow \\(effect\\)$
^    PlayerName "User[0-9]{4}"$
^    RewardAmount "2000"$
^hidden PopupRoadRaceGame$
^hidden PopupRoadRaceReward$' \
  "${race_wins}click Play\ntap 0 0\ntap 1 0\ntap 2 0\nwait 3\nclick HideButton\nclick Continue\nwait 3\nclick RoadRaceIcon\nwait 18\nshow\nclick ClaimButton\nshow\n" \
  run --clock 2027-03-04T09:30:00Z --data "$work/race-won"

# With nobody falling the whole field finishes with the player: the reward
# shares the pool with the 99 others and shows the first ten as cards.
printf '{"daily_reward_config":{"IsActive":false},"master_pass":{"IsActive":false},"good_delivery_config":{"IsEnabled":false},"leagues":{"Active":false},"road_race_config":{"MinDropNumberRange":0,"MaxDropNumberRange":1},%s}' "$offers_later" >"$work/race-shared-remote.json"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/race-shared" >/dev/null 2>&1
reds_level "$work/race-shared" 5 6 7 8 9 10 11 12 13 14
VELMORA_REMOTE_CONFIG_FILE="$work/race-shared-remote.json" check "a race the whole field finishes shows the other winners as cards and shares the pool" 0 \
  $'^shown PopupRoadRaceReward$
^    PlayerCount "100/100"$
^    WinnerName1 "[A-Za-z ]+"$
^    WinnerName10 "[A-Za-z ]+"$
^    Share "You are sharing the reward with 99 other winners"$
^    RewardAmount "20"$' \
  "${race_wins}click Play\ntap 0 0\ntap 1 0\ntap 2 0\nwait 3\nclick HideButton\nclick Continue\nwait 3\nclick RoadRaceIcon\nwait 30\nshow\n" \
  run --clock 2027-03-04T09:30:00Z --data "$work/race-shared"

# From level 12 the delivery's icon opens its popup: the rules on the first
# visit, then the bar fills and milestone 1's chest (reached at 0 boxes) opens over it. Two won
# levels deliver 1 + 5 boxes: back home milestone 2 (reached at 5) opens its
# chest by itself, and the next win's step is x10. The remove-ads bundle shows
# on the first way home from level 12; it is closed.
printf '' | "$velmora" play --seed 7 --level 12 --data "$work/delivery" >/dev/null 2>&1
reds_level "$work/delivery" 12 13
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check "delivery boxes won in a row reach a milestone whose chest opens" 0 \
  $'^shown PopupGoodDeliveryGame$
^shown PopupGoodDeliveryTutorial$
^    ProgressBar \\{0\\.[0-9]+ of 0\\.\\.1\\} \\(tween ProgressFill\\)$
^shown PopupOpenChest$
^    Milestone1 "1 claimed Coin x50"$
^    Step1Next "x1"$
^    Progress "0/5"$
^won$
^    Amount "100"$
^    Step10Next "x10"$
^    Milestone2 "2 claimed Coin x100 Shuffle x1"$
^    Amount "x1"$' \
  "click GoodDeliveryIcon\nwait 1\nclick GotItButton\nshow\nwait 1.5\nclick CloseButton\nwait 2\nclick CloseButton\nwait 1\nshow\nclick CloseButton\n${win_reds}click CloseButton\n${win_reds}wait 1\nshow\n" \
  run --clock 2027-03-04T10:00:00Z --data "$work/delivery"

# Back in the popup: the bar stands at the progress toward chest 3, whose tap
# shows its rewards; the rows show their locks, check marks and bars, and a
# row not claimed shows its rewards on a tap; the rules glow while they are up.
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check "the delivery popup's bar, chest and rows show where the player stands" 0 \
  $'^    Progress "6/20"$
^    ProgressBar \\{6 of 0..20\\}$
^    MainChestButton \\[Chest 3\\] tap$
^    ChestBubble$
^      Amount "200"$
^    Milestone4 "4 locked Coin x500 ExtraSlot x1"$
^      Milestone4Button tap$
^      Lock <lock>$
^      RowBubble$
^        Amount "500"$
^      CheckMark <check_mark>$
^      ProgressBar \\{0.05 of 0..1\\}$
^  PopupGoodDeliveryTutorial$
^    Glow \\(effect\\)$' \
  "click GoodDeliveryIcon\nwait 1\nclick MainChestButton\nwait 0.6\nshow\nclick Milestone4Button\nwait 0.6\nshow\nclick TutorialButton\nwait 0.5\nshow\n" \
  run --clock 2027-03-04T10:30:00Z --data "$work/delivery"

# A level left during a joined race: the quit warning carries the race's
# panel, its Leave warns first, the second leaves; back home the race popup
# shows the failure and the race's icon is gone, also in the next run.
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/race-lost" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check "leaving a level during a race warns with its panel, then fails the race" 0 \
  $'^    RoadRacePanel$
^      Text "You will lose the race!"$
^shown PopupRoadRaceGame$
^    LoseText "You fell out of the race!"$
^    TapContinueButton \\[Tap to continue\\] tap$' \
  "show\nclick RoadRaceIcon\nclick Join\nwait 6\nclick GotItButton\nclick CloseButton\nclick Play\nclick SettingsButton\nclick HomeButton\nshow\nclick LeaveButton\nclick LeaveButton\nwait 8\nshow\nclick TapContinueButton\n" \
  run --clock 2027-03-04T09:30:00Z --data "$work/race-lost"
VELMORA_REMOTE_CONFIG_FILE="$work/race-remote.json" check_absent "a failed race once shown leaves home for the rest of its window" \
  '^      LevelText "Level 5"$' 'RoadRaceIcon' 'show\n' run --clock 2027-03-05T09:30:00Z --data "$work/race-lost"

# A level left at x5: the first Leave slides the delivery's panel in with the
# step at stake, the second gives the streak up; back home (past the
# remove-ads offer) the next win's step is x1 again. The race stays off, so
# its preview does not cover home, and the league too, so its streak panel
# does not take the second Leave.
printf '{"daily_reward_config":{"IsActive":false},"road_race_config":{"IsEnabled":false},"master_pass":{"IsActive":false},"leagues":{"Active":false}}' >"$work/delivery-remote.json"
printf '' | "$velmora" play --seed 7 --level 12 --data "$work/delivery-lost" >/dev/null 2>&1
reds_level "$work/delivery-lost" 12
VELMORA_REMOTE_CONFIG_FILE="$work/delivery-remote.json" check "leaving a level warns with the delivery's step at stake and gives its streak up" 0 \
  $'^    GoodDeliveryPanel$
^      Text "You will lose your delivery bonus!"$
^      Step5Next "x5"$
^hidden PopupQuitLevelWarning$
^    Step1Next "x1"$
^    Progress "1/5"$' \
  "click GoodDeliveryIcon\nwait 1\nclick GotItButton\nwait 1.5\nclick CloseButton\nwait 2\nclick CloseButton\nwait 1\nclick CloseButton\n${win_reds}click CloseButton\nclick Play\nclick SettingsButton\nclick HomeButton\nclick LeaveButton\nshow\nclick LeaveButton\nwait 4\nclick CloseButton\nwait 1\nclick GoodDeliveryIcon\nwait 2\nshow\n" \
  run --clock 2027-03-04T10:00:00Z --data "$work/delivery-lost"
