# Cases of the popups a player meets around a level (sourced by cli_test.sh).

# Continue pressed while the win's coins are still in the air is kept and
# carried out once they have landed.
win1='tap 3 2\ntap 2 2\ntap 4 2\ntap 1 2\ntap 5 2\ntap 2 3\ntap 3 3\ntap 4 3\ntap 5 3\n'
check "continue pressed while the coins fly goes on once they land" 0 \
  $'^won$\n^  Icon <coin>$\n^hidden PopupWin$\n^level 2$\n^coins 25$' \
  "${win1}wait 1.2\nshow\nclick Continue\nwait 3\n" run --seed 7 --data "$work/continue-early"

# From level 4 the win offers the x2 claim, which takes no tap while the
# coins fly. The folder holds a downloaded level 4 of three red cars.
mkdir -p "$work/claim/Levels/Individual"
printf '{"Level":4,"Width":3,"Height":1,"Time":0,"Difficulty":"Normal","Cells":[%s]}' \
  '{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}},{"Pos":{"X":1,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}},{"Pos":{"X":2,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}}' \
  >"$work/reds.json"
"$velmora" level encode "$work/reds.json" -o "$work/claim/Levels/Individual/$(printf Level4 | md5sum | cut -d' ' -f1).dat"
printf '' | "$velmora" play --seed 7 --level 4 --data "$work/claim" >/dev/null 2>&1
check "the x2 claim is refused while the coins fly" 0 \
  $'^won$\n^ClaimX2Button refused: not interactable$' \
  'click Play\ntap 0 0\ntap 1 0\ntap 2 0\nwait 1.2\nclick Claim x2\n' run --seed 7 --data "$work/claim"
