# The weekly league on a set clock. Below level 10 the ranks tab tells the
# unlock level; a build with the league switched off says "COMING SOON". The
# win that reaches level 10 joins the week with one cup; leaving the board
# fills it with bots, so it gets its zones; past the week's end the board
# shows the result popup, the chest of the place and the new tier.

# A small board of twelve whose bots never play and start with no cups, so
# the player's one cup is first place. The daily reward stays off home.
league_tier='{"BotProfiles":[{"Weight":1,"Profile":1}],"PromotionCount":3,"DemotionCount":2,"MaxUser":12,"InitUserRandomCount":{"x":0,"y":1},"ChestRewards":[3,6]}'
league_remote() {
  printf '{"daily_reward_config":{"IsActive":false},"leagues_bot_1":{"DailySessions":[]},"leagues":{%s"LeagueRankConfigs":[%s,%s,%s,%s,%s]}}' \
    "$2" "$league_tier" "$league_tier" "$league_tier" "$league_tier" "$league_tier" >"$work/$1"
}
league_remote league-remote.json ''
league_remote league-one-week.json '"DurationInWeeks":1,'
league_remote league-off.json '"Active":false,'
# A player at level 9, whose level 9 is three red cars.
league_folder() {
  row_level 9 "$work/league9.json" Red Red Red
  install_level "$work/$1" 9 "$work/league9.json"
  printf '' | "$velmora" play --seed 7 --level 9 --data "$work/$1" >/dev/null 2>&1
}
league_win='click Play\ntap 0 0\ntap 1 0\ntap 2 0\nwait 3\nclick Continue\nwait 3\n'
# The leagues' tutorial after that win: the ranks tab, then the info button.
league_tutorial='click RanksTab\nwait 1\nclick InfoButton\nclick InfoCloseButton\n'

league_folder league-locked
VELMORA_REMOTE_CONFIG_FILE="$work/league-remote.json" check "below level 10 the ranks tab tells the level the league opens at" 0 \
  $'^shown PopupLeaguesUnlock$\n^    LevelUnlock "Unlock at Level 10"$\n^hidden PopupLeaguesUnlock$' \
  'click RanksTab\nshow\nclick CloseButton\n' run --seed 7 --data "$work/league-locked" --clock 2027-03-01T10:00:00Z
VELMORA_REMOTE_CONFIG_FILE="$work/league-off.json" check "a build with the league off says coming soon" 0 \
  $'^toast COMING SOON$' "${league_win}click RanksTab\n" run --seed 7 --data "$work/league-locked" --clock 2027-03-01T10:00:00Z

league_folder league-tutorial
VELMORA_REMOTE_CONFIG_FILE="$work/league-remote.json" check "the win that reaches level 10 points at the ranks tab, then at the board's info button" 0 \
  $'^PlayButton refused: covered by TutorialView$\n^RanksTab tap$\n^shown ScrollScreenLeaderBoard$\n^InfoButton \\[i\\] tap$
^      InfoCloseButton \\[Close\\] tap$\n^    HomeTab tap$' \
  "${league_win}click PlayButton\nshow\nclick RanksTab\nwait 1\nshow\nclick InfoButton\nshow\n" \
  run --seed 7 --data "$work/league-tutorial" --clock 2027-03-01T10:00:00Z

league_folder league-week
VELMORA_REMOTE_CONFIG_FILE="$work/league-remote.json" check "a week of the league: joined at level 10, filled with bots, promoted with its chest at the week's end" 0 \
  $'^shown ScrollScreenLeaderBoard$\n^      Countdown "06d 2[0-9]h"$\n^      NextWinCups "x2"$\n^        Rank "1"$
^        UserName "You"$\n^        Score "1"$\n^      PromotionZone\\(Clone\\)$\n^clock 2027-03-09T1[0-9]:[0-9]{2}:[0-9]{2} UTC$
^shown PopupLeaguesUpRank$\n^    CurrentRank <rank_bronze>$\n^    NextRank <rank_silver>$\n^You’re now Silver!"$
^shown PopupOpenChestReward$\n^coins 325$\n^toast You\'re now Silver$\n^      Panel <panel_silver>$\n^      Silver <cup_silver>$' \
  "${league_win}${league_tutorial}show\nclick HomeTab\nclick RanksTab\nshow\nclick HomeTab\nclock +8d\nclick RanksTab\nwait 2\nshow\nclick ActionButton\nwait 3\nclick CloseButton\nwait 3\nshow\n" \
  run --seed 7 --data "$work/league-week" --clock 2027-03-01T10:00:00Z

league_folder league-event
VELMORA_REMOTE_CONFIG_FILE="$work/league-one-week.json" check "after the event's last week the new-season popup starts the next event from Bronze" 0 \
  $'^shown PopupLeaguesUpRank$\n^shown PopupLeaguesNewSession$\n^hidden PopupLeaguesNewSession$\n^toast You\'re now Bronze$
^      Panel <panel_bronze>$' \
  "${league_win}${league_tutorial}click HomeTab\nclock +8d\nclick RanksTab\nwait 2\nclick ActionButton\nwait 3\nclick CloseButton\nwait 3\nclick StartButton\nwait 3\nshow\n" \
  run --seed 7 --data "$work/league-event" --clock 2027-03-01T10:00:00Z

# A week that ended while the app was closed: the next start shows the
# board's result, and the script takes over while it waits on the player
# (the bots' whole week has been played, so the player stays in Bronze).
league_folder league-closed
VELMORA_REMOTE_CONFIG_FILE="$work/league-remote.json" check "a week joined, then the app closed" 0 '^shown ScrollScreenLeaderBoard$' \
  "${league_win}${league_tutorial}" run --seed 7 --data "$work/league-closed" --clock 2027-03-01T10:00:00Z
VELMORA_REMOTE_CONFIG_FILE="$work/league-remote.json" check "the start after the week's end shows the board with its result, its chest and the next week" 0 \
  $'^shown ScrollScreenLeaderBoard$\n^shown PopupLeaguesRankUnchange$\n^    ActionButton \\[Continue\\] tap$
^shown PopupOpenChestReward$\n^toast You\'re now Bronze$' \
  "show\nclick ActionButton\nwait 3\nclick CloseButton\nwait 3\nshow\n" \
  run --seed 7 --data "$work/league-closed" --clock 2027-03-09T10:00:00Z
