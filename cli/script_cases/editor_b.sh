# The level editor's mechanics and locked areas: the inspector's mechanic
# buttons, the widgets they draw on the grid, the lane blockers edited on the
# grid, and a locked area picked with Ctrl/Cmd held.
editorb_data="$work/editor_b"
# A 3 x 2 grid, a red car at (0,0) selected.
editorb_car='type WidthInput 3\ntype HeightInput 2\nclick New\ncell 0 0\nkey UpArrow\nkey Enter\n'

check "the car's mechanic buttons draw their widgets on the car" 0 $'^    BoxSelected <le_option_selected>$\n^    BoxCount "2"$\n^    KeyIcon <le_key_green>$\n^    ChainIdInput "7" type$\n^\\[R\\*2\\+g@&7\\]' \
  "${editorb_car}click BoxButton\nclick BoxNext\nclick KeyButton\nclick KeyNext\nclick PropellerButton\nclick ChainButton\ntype ChainIdInput 7\nshow\n" \
  editor --data "$editorb_data"
check "a box stepped to 0 is taken off, and a chain id that is not a whole number is refused" 0 \
  $'^    BoxDark <le_option_dark>$\n^message Error Invalid chain id input, accept whole numbers only\\. Try again!$\n^    ChainIdInput "-1" type$\n^\\[R&-1\\]' \
  "${editorb_car}click BoxButton\nclick BoxPrevious\nclick ChainButton\ntype ChainIdInput 1x\nshow\n" editor --data "$editorb_data"
check_absent "a road cell without a car offers no car mechanic" '^selected \(0,0\) Parking$' 'BoxButton' \
  'type WidthInput 3\ntype HeightInput 2\nclick New\ncell 0 0\nkey UpArrow\nshow\n' editor --data "$editorb_data"
check "a wall's lane blockers are put on in the inspector and edited on the grid" 0 \
  $'\\[#>2o>1x:1\\]\n^  BasicLonger \\[\\+\\] tap$\n^  BreakMore \\[\\+1\\] tap$\n^    BreakBlockerCount "1"$' \
  "${editorb_car}cell 1 1\nclick BasicBlockerButton\nclick BasicLonger\nclick BasicState\nclick BreakBlockerButton\nclick BreakMore\nshow\n" \
  editor --data "$editorb_data"

# A locked area: cells and a door picked with Ctrl/Cmd held, its fence drawn.
editorb_area="${editorb_car}click LockedAreasTab\nclick AddAreaButton\nclick Area1Cells\nhold CtrlCmd\ncell 1 0\ncell 2 0\nrelease CtrlCmd\nclick Area1Doors\nhold CtrlCmd\ncell 1 0\nrelease CtrlCmd\n"
check "a locked area is picked on the grid, listed and fenced" 0 \
  $'^    Row\\(Clone\\) "1\\. Cell \\(1,0\\)"$\n^    Row\\(Clone\\) "2\\. Cell \\(2,0\\)"$\n^    Area1CellCount "2"$\n^    Area1DoorCount "1"$\n^R +\\[#=v\\] +#=$' \
  "${editorb_area}show\n" editor --data "$editorb_data"
check "its analysis says what is wrong" 0 $'^message Error Locked area break count must be greater than 0$' \
  "${editorb_area}type Area1BreakCount -2\nclick Area1Analyze\n" editor --data "$editorb_data"

# 3. Save refuses an invalid locked area, and a level the game could not
# read (a width typed smaller than the grid), each with its message, and
# writes nothing.
editorb_valid='type WidthInput 3\ntype HeightInput 2\nclick New\n'
for x in 0 1 2; do editorb_valid+="cell $x 0\nkey UpArrow\nkey Enter\n"; done
editorb_refused="${editorb_valid}click LockedAreasTab\nclick AddAreaButton\nclick Area1Cells\nhold CtrlCmd\ncell 1 0\ncell 2 0\nrelease CtrlCmd\nclick Area1Doors\nhold CtrlCmd\ncell 1 0\nrelease CtrlCmd\n"
editorb_refused+='type Area1BreakCount -2\nclick MainTab\ntype NameInput refused\ntype LevelInput 1\ntype TimeInput 0\nclick Save\n'
editorb_refused+='click LockedAreasTab\ntype Area1BreakCount 2\nclick MainTab\ntype WidthInput 2\nclick Save\n'
check "Save refuses an invalid locked area and a level the game could not read" 0 \
  $'^message Error Locked area break count must be greater than 0$\n^message Error \\[LevelData\\] Cell 4 at \\(2,0\\) is outside the 2 by 2 board$' \
  "$editorb_refused" editor --data "$editorb_data/refused"
[[ ! -e $editorb_data/refused/Levels/refused.json ]] || { echo "FAIL a refused save wrote its file"; failures=$((failures + 1)); }

# A tunnel's queue: cars added, coloured, reordered, and the grid's count.
editorb_tunnel='type WidthInput 3\ntype HeightInput 2\nclick New\ncell 1 1\nkey RightArrow\nkey RightArrow\nclick Car0AddAbove\nclick Car1AddAbove\nclick ColorBlue\nclick BoxButton\n'
check "a tunnel's queue is edited row by row" 0 $'^    TunnelCount "3 cars"$\n^    Car2 \\[2\\] tap$\n^    CarImage <le_car_blue>$\n^      LE_MysteriousBox\\(Clone\\) <le_mysterious_box>$\n^# +\\[v3\\] +#$' \
  "${editorb_tunnel}show\n" editor --data "$editorb_data"
check "a queued car moved down the queue keeps its colour and mechanics" 0 $'^    Car1 \\[1\\] tap$\n^    CarImage <le_car_blue>$\n^        BreakCount "1"$' \
  "${editorb_tunnel}click Car2Down\nclick Car0Delete\nshow\n" editor --data "$editorb_data"
check "a tunnel's direction button, shown while it is selected, turns its exit" 0 $'^LevelGrid$\n^  DirectionButton tap$\n^# +\\[<1\\] +#$' \
  'type WidthInput 3\ntype HeightInput 2\nclick New\ncell 1 1\nkey RightArrow\nkey RightArrow\nclick DirectionButton\nshow\n' editor --data "$editorb_data"
check "the colour picker steps through the colours both ways" 0 $'^    ColorPrevious \\[<\\] tap$\n^    ColorNext \\[>\\] tap$\n^\\[G\\] +# +#$' \
  "${editorb_car}click ColorNext\nclick ColorNext\nclick ColorPrevious\nshow\n" editor --data "$editorb_data"
check "a curtain's colour and its hidden car" 0 $'^    CurtainGreen tap$\n^    ColorRed tap$\n^\\[~gR\\]' \
  'type WidthInput 3\ntype HeightInput 2\nclick New\ncell 0 1\nkey RightArrow\nkey Enter\nclick CurtainGreen\nshow\n' editor --data "$editorb_data"

# 2. A level with every cell type and every mechanic (a tunnel with a queue
# of three, a curtain and its key, a mysterious box, a propeller, both lane
# blockers, a chain of three, a locked area with a door) loads with its
# widgets, inspectors and queue, and saves back as exactly the same file.
mkdir -p "$editorb_data/every/Levels"
cat >"$work/every.json" <<'LEVEL'
{"Name":"every","Level":7,"Width":5,"Height":5,"Time":0,"Difficulty":"Normal","Cells":[{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}},{"Pos":{"X":0,"Y":1},"Content":{"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[{"MechanicType":"Key","Color":"Blue"}]}}},{"Pos":{"X":0,"Y":2},"Content":{"Type":"Curtain","CurtainColor":"Blue","CarContent":{"Color":"Green"}}},{"Pos":{"X":0,"Y":3},"Content":{"Type":"Parking","CarContent":{"Color":"Yellow","Mechanics":[{"MechanicType":"Chain","ChainId":1}]}}},{"Pos":{"X":0,"Y":4},"Content":{"Type":"Wall"}},{"Pos":{"X":1,"Y":0},"Content":{"Type":"Parking"}},{"Pos":{"X":1,"Y":1},"Content":{"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[{"MechanicType":"MysteriousBox","BreakCount":1}]}}},{"Pos":{"X":1,"Y":2},"Content":{"Type":"Parking","CarContent":{"Color":"Green"}}},{"Pos":{"X":1,"Y":3},"Content":{"Type":"Parking","CarContent":{"Color":"Yellow","Mechanics":[{"MechanicType":"Chain","ChainId":1}]}}},{"Pos":{"X":1,"Y":4},"Content":{"Type":"Wall"}},{"Pos":{"X":2,"Y":0},"Content":{"Type":"Parking"}},{"Pos":{"X":2,"Y":1},"Content":{"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[{"MechanicType":"Propeller"}]}}},{"Pos":{"X":2,"Y":2},"Content":{"Type":"Parking","CarContent":{"Color":"Green"}}},{"Pos":{"X":2,"Y":3},"Content":{"Type":"Parking","CarContent":{"Color":"Yellow","Mechanics":[{"MechanicType":"Chain","ChainId":1}]}}},{"Pos":{"X":2,"Y":4},"Content":{"Type":"Wall"}},{"Pos":{"X":3,"Y":0},"Content":{"Type":"Parking"}},{"Pos":{"X":3,"Y":1},"Content":{"Type":"Parking"}},{"Pos":{"X":3,"Y":2},"Content":{"Type":"Parking"}},{"Pos":{"X":3,"Y":3},"Content":{"Type":"Wall","Mechanics":[{"MechanicType":"LaneBlockerBreak","ContentDirection":"Left","BlockerState":0,"BlockRange":1,"BreakCount":1}]}},{"Pos":{"X":3,"Y":4},"Content":{"Type":"Wall","Mechanics":[{"MechanicType":"LaneBlockerBasic","ContentDirection":"Right","BlockerState":1,"BlockRange":1}]}},{"Pos":{"X":4,"Y":0},"Content":{"Type":"Parking"}},{"Pos":{"X":4,"Y":1},"Content":{"Type":"Parking"}},{"Pos":{"X":4,"Y":2},"Content":{"Type":"Parking"}},{"Pos":{"X":4,"Y":3},"Content":{"Type":"Parking"}},{"Pos":{"X":4,"Y":4},"Content":{"Type":"Tunnel","Direction":"Down","CarQueue":[{"Color":"Purple"},{"Color":"Purple"},{"Color":"Purple"}]}}],"LockedAreas":[{"Type":1,"BreakCount":1,"ExitDirection":"Down","Area":[{"X":3,"Y":1},{"X":3,"Y":2}],"Doors":[{"X":3,"Y":1}]}]}
LEVEL
"$velmora" level encode "$work/every.json" -o "$editorb_data/every/Levels/every.json"
check "a level with every mechanic loads with its widgets, inspectors and queue" 0 \
  $'^loaded every$\n^# +# +# +#>1o +v3$\n^Y&1 +Y&1 +Y&1 +#<1x:1 +\\.$\n^~bG +G +G +\\.= +\\.$\n^R\\+b +R\\*1 +R@ +\\.=v +\\.$
^    Car2 \\[2\\] tap$\n^    CarImage <le_car_purple>$\n^    BreakBlockerSelected <le_option_selected>$\n^    BreakBlockerCount "1"$
^    Area1CellCount "2"$\n^    Area1DoorCount "1"$\n^    Area1BreakCount "1" type$\n^    KeyIcon <le_key_blue>$\n^saved again\\.json$' \
  'click Levels\nclick every\nshow\ncell 4 4\nshow\ncell 3 3\nclick LockedAreasTab\nshow\ncell 0 1\nshow\nclick Main\ntype NameInput again\nclick Save\n' \
  editor --data "$editorb_data/every"
every_saved=$("$velmora" level decode "$editorb_data/every/Levels/again.json" 2>&1)
[[ ${every_saved/\"Name\":\"again\"/\"Name\":\"every\"} == "$(cat "$work/every.json")" ]] ||
  { echo "FAIL the level with every mechanic saves back as the same file: $every_saved"; failures=$((failures + 1)); }
# 1. The same level built on an empty grid through the editor's commands
# alone, saved: the file is exactly that level.
editorb_built='type WidthInput 5\ntype HeightInput 5\nclick New\n'
for x in 0 1 2 3 4; do editorb_built+="cell $x 0\nkey UpArrow\n"; done
editorb_built+='cell 0 1\nkey UpArrow\nkey Enter\nclick KeyButton\nclick KeyNext\nclick KeyNext\n'
editorb_built+='cell 1 1\nkey UpArrow\nkey Enter\nclick BoxButton\n'
editorb_built+='cell 2 1\nkey UpArrow\nkey Enter\nclick PropellerButton\n'
editorb_built+='cell 0 2\nkey RightArrow\nkey Enter\nclick ColorGreen\n'
for x in 1 2; do editorb_built+="cell $x 2\nkey UpArrow\nkey Enter\nclick ColorGreen\n"; done
for x in 0 1 2; do editorb_built+="cell $x 3\nkey UpArrow\nkey Enter\nclick ColorYellow\nclick ChainButton\ntype ChainIdInput 1\n"; done
for cell in '3 1' '4 1' '3 2' '4 2' '4 3'; do editorb_built+="cell $cell\nkey UpArrow\n"; done
editorb_built+='cell 3 3\nclick BreakBlockerButton\nclick BreakPrevious\nclick BreakMore\n'
editorb_built+='cell 3 4\nclick BasicBlockerButton\nclick BasicState\n'
editorb_built+='cell 4 4\nkey RightArrow\nkey RightArrow\nclick Car0AddAbove\nclick Car1AddAbove\n'
for car in 0 1 2; do editorb_built+="click Car$car\nclick ColorPurple\n"; done
editorb_built+='click LockedAreasTab\nclick AddAreaButton\nclick Area1Cells\nhold CtrlCmd\ncell 3 1\ncell 3 2\nrelease CtrlCmd\n'
editorb_built+='click Area1Doors\nhold CtrlCmd\ncell 3 1\nrelease CtrlCmd\ntype Area1BreakCount 1\n'
editorb_built+='click MainTab\ntype NameInput built\ntype LevelInput 7\ntype TimeInput 0\nclick Save\n'
check "a level with every mechanic is built through the editor's commands and saved" 0 '^saved built\.json$' \
  "$editorb_built" editor --data "$editorb_data/built"
every_built=$("$velmora" level decode "$editorb_data/built/Levels/built.json" 2>&1)
[[ ${every_built/\"Name\":\"built\"/\"Name\":\"every\"} == "$(cat "$work/every.json")" ]] ||
  { echo "FAIL the level built with every mechanic is exactly the level file: $every_built"; failures=$((failures + 1)); }
# ... and the level built plays through the real level run: this order wins.
check "the level built with every mechanic plays and is won" 0 $'^merged R$\n^merged Y$\n^merged P$\n^won$' \
  'tap 0 1\ntap 2 1\ntap 0 2\ntap 1 2\ntap 2 2\nwait 1\ntap 1 1\nwait 1\ntap 0 3\nwait 1\ntap 4 3\nwait 1\ntap 4 3\nwait 1\ntap 4 3\nwait 2\n' \
  play --seed 7 --file "$editorb_data/built/Levels/built.json" --data "$editorb_data/every-play"
