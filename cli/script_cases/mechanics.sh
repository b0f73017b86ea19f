# The board's mechanics as a player meets them in velmora play (sourced by
# cli_test.sh: check, $velmora, $work).

# level_json FILE WIDTH HEIGHT DIFFICULTY CELLS: a level source of those cells.
level_json() {
  printf '{"Level":1,"Width":%s,"Height":%s,"Time":0,"Difficulty":"%s","Cells":[%s]}' "$2" "$3" "$4" "$5" >"$1"
}
# cell X Y CONTENT
cell() { printf '{"Pos":{"X":%s,"Y":%s},"Content":%s}' "$1" "$2" "$3"; }
road() { cell "$1" "$2" '{"Type":"Parking"}'; }
car() { cell "$1" "$2" "{\"Type\":\"Parking\",\"CarContent\":{\"Color\":\"$3\"${4:+,\"Mechanics\":[$4]}}}"; }

# A propeller's strike on a box standing on a wall crashed the level; the
# box is refused where the level is read, in the model's words.
level_json "$work/wall_box.json" 2 2 Normal \
  "$(cell 0 1 '{"Type":"Wall","Mechanics":[{"MechanicType":"MysteriousBox","BreakCount":5}]}'),$(road 1 1),$(road 0 0),$(car 1 0 Red '{"MechanicType":"Propeller"}')"
check "a box on a wall is refused with the model's error" 1 \
  'wall_box.json: \[LevelData\] Cell 0 at \(0,1\) is a wall with a MysteriousBox, which only a car can carry$' \
  'tap 1 0\nwait 2\n' play --seed 7 --file "$work/wall_box.json" --data "$work/wall_box"
check "level analyse refuses the box on a wall too" 1 'is a wall with a MysteriousBox, which only a car can carry$' \
  '' level analyse "$work/wall_box.json"

# A box of no parts hid its car for good: the car shows at once and the
# level is won.
level_json "$work/empty_box.json" 3 1 Normal \
  "$(car 0 0 Green '{"MechanicType":"MysteriousBox","BreakCount":0}'),$(car 1 0 Green),$(car 2 0 Green)"
check "a box of no parts hides nothing and the level is won" 0 $'^G G G$\n^result: won$' \
  'show\ntap 0 0\ntap 1 0\ntap 2 0\nwait 3\n' play --seed 7 --file "$work/empty_box.json" --data "$work/empty_box"

# The in-game screen shows the difficulty of the level played, not of the
# player's level.
level_json "$work/super_hard.json" 3 1 SuperHard "$(car 0 0 Blue),$(car 1 0 Blue),$(car 2 0 Blue)"
check "a super-hard level file shows SUPER HARD" 0 '^ *Difficulty "SUPER HARD"$' 'wait 0.5\nui\n' \
  play --seed 7 --file "$work/super_hard.json" --data "$work/super_hard"

# The last board car carries the key: the tunnel behind its curtain still
# releases two cars, which the player taps out to win.
level_json "$work/key_last.json" 2 4 Normal \
  "$(cell 0 3 '{"Type":"Tunnel","Direction":"Down","CarQueue":[{"Color":"Red"},{"Color":"Red"}]}'),$(road 1 3),$(cell 0 2 '{"Type":"Curtain","CurtainColor":"Red"}'),$(road 1 2),$(road 0 1),$(road 1 1),$(road 0 0),$(car 1 0 Red '{"MechanicType":"Key","Color":"Red"}')"
check "a key on the last board car lets the tunnel behind its curtain finish the level" 0 \
  $'^tap \\(1,0\\) moving$\n^tap \\(0,2\\) moving$\n^result: won$' \
  'tap 1 0\nwait 3\ntap 0 2\nwait 2\ntap 0 2\nwait 3\n' play --seed 7 --file "$work/key_last.json" --data "$work/key_last"
