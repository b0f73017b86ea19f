# The day rule across starts on a set clock: a day claimed keeps its claim
# when a later start comes on an earlier day or in another zone, and the next
# real day pays again; the calendar's last minutes play like any other day.
rule_folder() {
  printf '' | "$velmora" play --seed 7 --level "$2" --data "$work/$1" --clock "$3" >/dev/null 2>&1
}
claim_day1='click DailyRewardIconButton\nclick ClaimDay1\nclick CloseButton\n'
look='click DailyRewardIconButton\nshow\nclick ClaimDay2\n'

rule_folder rule-back 5 2027-03-10T09:00:00Z
check "day 1 is claimed on the 10th" 0 '^coins 50$' "$claim_day1" run --seed 7 --data "$work/rule-back" --clock 2027-03-10T10:00:00Z
check_absent "a start on the 9th shows the day claimed and offers nothing" \
  '^      Progress "1/7"$' '^coins|ClaimDay2 \[Claim\] tap' "$look" run --seed 7 --data "$work/rule-back" --clock 2027-03-09T10:00:00Z
check_absent "back on the 10th: still nothing, no second reward" \
  '^      ClaimDay2 \[Claim\] refused: not interactable$' '^coins' "$look" \
  run --seed 7 --data "$work/rule-back" --clock 2027-03-10T12:00:00Z
check "the 11th pays day 2" 0 $'^      ClaimDay2 \\[Claim\\] tap$\n^coins 150$' "$look" \
  run --seed 7 --data "$work/rule-back" --clock 2027-03-11T10:00:00Z

# +14:00, then -11:00 an hour later, then +14:00: the local date goes 10, 9, 10.
rule_folder rule-zones 5 2027-03-10T09:00:00+14:00
check "day 1 is claimed at +14:00" 0 '^coins 50$' "$claim_day1" \
  run --seed 7 --data "$work/rule-zones" --clock 2027-03-10T10:00:00+14:00
check_absent "an hour later at -11:00 (the 9th) nothing is offered" \
  '^      Progress "1/7"$' '^coins' "$look" run --seed 7 --data "$work/rule-zones" --clock 2027-03-09T10:00:00-11:00
check_absent "back at +14:00 the same day: no second reward" \
  '^      ClaimDay2 \[Claim\] refused: not interactable$' '^coins' "$look" \
  run --seed 7 --data "$work/rule-zones" --clock 2027-03-10T12:00:00+14:00

# The calendar's last minutes: a player at level 12 claims the day, spins the
# free spin, gives up a level (one life, once, and home) and opens every
# event's screen; nothing fails and no screen sticks.
rule_folder rule-end 12 9999-12-31T23:40:00Z
cp -r "$work/rule-end" "$work/rule-end-events"
cp -r "$work/rule-end" "$work/rule-end-quiet"
end_day='click DailyRewardIconButton\nclick ClaimDay1\nclick CloseButton\nclick LuckySpinIconButton\nclick FreeSpinButton\nwait 6\nshow\nclick CloseButton\n'
end_give_up='click Play\nclick SettingsButton\nclick HomeButton\nclick LeaveButton\nwait 3\n'
check "at 9999-12-31T23:50Z the day pays, the wheel spins and a given-up level costs one life" 0 \
  $'^shown PopupDailyReward$\n^coins 150$\n^    Result "[^"]+"$\n^    FreeSpinButton \\[Free Spin\\] refused: not interactable$
^level 12$\n^hidden PopupQuitLevelWarning$\n^shown ScrollScreenHome$' \
  "${end_day}${end_give_up}" run --seed 7 --data "$work/rule-end" --clock 9999-12-31T23:50:00Z
# The next start: the life is gone once, its countdown runs to the calendar's end.
check "the next start shows four lives counting down" 0 $'^  Lives "4"$\n^  LivesTime "[0-9]m [0-9]+s"$' 'show\n' \
  run --seed 7 --data "$work/rule-end" --clock 9999-12-31T23:55:00Z
check_absent "the same session logs no date error and takes no second life" '^shown ScrollScreenHome$' \
  'out of range|DateTime|Lives "3"' "${end_day}${end_give_up}show\n" \
  run --seed 7 --data "$work/rule-end-quiet" --clock 9999-12-31T23:50:00Z
check "at the calendar's end every event's screen opens and closes" 0 \
  $'^shown PopupPiggyBank$\n^hidden PopupPiggyBank$\n^shown PopupRemoveAdsBundle$\n^hidden PopupRemoveAdsBundle$
^shown PopupRoadRacePreviewJoin$\n^hidden PopupRoadRacePreviewJoin$\n^shown ScrollScreenLeaderBoard$\n^shown ScrollScreenShop$
^shown ScrollScreenCollection$\n^shown ScrollScreenHome$\n^shown PopupGoodDeliveryGame$\n^hidden PopupGoodDeliveryTutorial$' \
  'click PiggyBankIcon\nwait 2\nclick CloseButton\nwait 1\nclick OfferIconButton\nwait 2\nclick CloseButton\nwait 1\nclick RoadRaceIcon\nwait 2\nclick CloseButton\nwait 1\nclick RanksTab\nwait 2\nclick ShopTab\nwait 2\nclick CollectionTab\nwait 2\nclick HomeTab\nwait 2\nclick GoodDeliveryIcon\nwait 2\nclick GotItButton\nwait 2\n' \
  run --seed 7 --data "$work/rule-end-events" --clock 9999-12-31T23:50:00Z
