# The level editor: a level built on the grid, saved, listed, loaded, checked
# and play-tested, and the save's checks and refusals.

# editor_build: commands that build a 3 x 3 level on an empty grid: three
# red cars on the exit row, three blue above, a road between two walls on top.
editor_build='type WidthInput 3\ntype HeightInput 3\nclick New\n'
for x in 0 1 2; do editor_build+="cell $x 0\nkey UpArrow\nkey Enter\n"; done
for x in 0 1 2; do editor_build+="cell $x 1\nkey UpArrow\nkey Enter\nclick ColorBlue\n"; done
editor_build+='cell 1 2\nkey UpArrow\n'
editor_save='type NameInput first\ntype LevelInput 1\ntype TimeInput 60\nclick Save\n'
editor_data="$work/editor"

check "the editor starts on no grid" 0 $'^editor ready$\n^  MainSetting$\n^    NameInput "" type$\n^    SaveButton \\[Save\\] tap$\n^  LevelsTab \\[Levels\\] tap$\n^grid: none$' \
  'show\n' editor --data "$editor_data/start"
check "the editor's help lists its commands" 0 $'^cell X Y +a mouse click on cell\n^key KEY +a key press: Esc, Enter\n^type NAME TEXT +types TEXT' \
  'help\n' editor --data "$editor_data/start"
check "an unknown key says which there are" 1 "^velmora editor: line 1: no key 'Space' \\(Esc, Enter" \
  'key Space\n' editor --data "$editor_data/start"

check "a grid past the level reader's sides is refused at New with its message" 0 $'^message Warning Width and height must be between 1 and 100; the grid is kept$\n^message Warning Width and height must be between 1 and 100; the grid is kept$\n^grid: none$' \
  'type WidthInput 2147483647\ntype HeightInput 5\nclick New\ntype WidthInput 5\ntype HeightInput 0\nclick New\nshow\n' editor --data "$editor_data/start"

# 1. Built, saved, decoded, listed and loaded back.
check "a level built on the grid is saved under its name" 0 $'^selected \\(1,2\\) Parking$\n^grid: 3x3$\n^#   \\[\\.\\] #$\n^B   B   B$\n^R   R   R$\n^saved first\\.json$' \
  "${editor_build}show\n${editor_save}" editor --data "$editor_data"
check "the saved file is the game's level file of exactly that grid" 0 \
  '^\{"Name":"first","Level":1,"Width":3,"Height":3,"Time":60,"Difficulty":"Normal","Cells":\[\{"Pos":\{"X":0,"Y":0\},"Content":\{"Type":"Parking","CarContent":\{"Color":"Red"\}\}\},\{"Pos":\{"X":0,"Y":1\},"Content":\{"Type":"Parking","CarContent":\{"Color":"Blue"\}\}\},\{"Pos":\{"X":0,"Y":2\},"Content":\{"Type":"Wall"\}\},\{"Pos":\{"X":1,"Y":0\},.*\{"Pos":\{"X":1,"Y":2\},"Content":\{"Type":"Parking"\}\},.*\{"Pos":\{"X":2,"Y":2\},"Content":\{"Type":"Wall"\}\}\]\}$' \
  '' level decode "$editor_data/Levels/first.json"
check "the difficulty's marker names the chosen one, and New chooses Normal" 0 $'^    DifficultyHighlight "SuperHard"$\n^    DifficultyHighlight "Normal"$' \
  'click SuperHard\nshow\nclick New\nshow\n' editor --data "$editor_data/start"
check "the level list shows it and loading it shows the same grid" 0 $'^    LevelRow \\[first\\] tap$\n^loaded first$\n^    NameInput "first" type$\n^    WidthInput "3" type$\n^# \\. #$\n^B B B$\n^R R R$' \
  'click Levels\nshow\nclick first\nclick Main\nshow\n' editor --data "$editor_data"

# 2. The save's checks, each with its message.
# The number inputs take digits only; a level file can still hold a negative
# number, which a load writes into the inputs.
printf '{"Name":"negative","Level":-1,"Width":1,"Height":1,"Time":0,"Difficulty":"Normal","Cells":[%s]}' \
  '{"Pos":{"X":0,"Y":0},"Content":{"Type":"Wall"}}' >"$work/negative.json"
mkdir -p "$editor_data/checks/Levels"
"$velmora" level encode "$work/negative.json" -o "$editor_data/checks/Levels/negative.json"
check "a negative number is refused with its message" 0 $'^loaded negative$\n^message Error Level number cannot be negative!$' \
  'click Levels\nclick negative\nclick Main\nclick Save\n' editor --data "$editor_data/checks"
rm "$editor_data/checks/Levels/negative.json"
check "a number input takes digits only" 0 $'^    LevelInput "12" type$' \
  'type LevelInput -1a2\nshow\n' editor --data "$editor_data/checks"
check "an empty name takes the level number and the date" 0 '^saved Level_4_[0-9]{8}_[0-9]{6}\.json$' \
  "${editor_build}type LevelInput 4\ntype TimeInput 0\nclick Save\n" editor --data "$editor_data/checks"
check "saving over a file asks, and the override writes it" 0 $'^confirm File already exists!$\n^    Question "File already exists!"$\n^    Countdown "Close after 3 seconds\\.\\.\\."$\n^saved first\\.json$\n^confirm closed$' \
  'click Levels\nclick first\nclick Main\nclick Save\nshow\nclick Override\n' editor --data "$editor_data"
check "an override in the countdown's last half second is carried out" 0 $'^confirm File already exists!$\n^saved first\\.json$' \
  'click Levels\nclick first\nclick Main\nclick Save\nwait 2.8\nclick Override\n' editor --data "$editor_data"
check "an override after the question closed is refused" 0 $'^confirm closed$\n^no visible button .Override.$' \
  'click Levels\nclick first\nclick Main\nclick Save\nwait 4\nclick Override\n' editor --data "$editor_data"

# 3. The analyser tab.
check "the analyser tab lists a broken level's messages" 0 $'^      Total "4"$\n^      Excess "1"$\n^    Line "Car:There are total 4 Red cars, but 2 are missing\\. You can add 2 more cars or remove 1 to comply with the merge rule!"$\n^    Line "Level is not valid"$' \
  "${editor_build}key Enter\nclick Analyser\nshow\n" editor --data "$editor_data/checks"
check "and Level is valid for a good one" 0 $'^    Line "Level Analyser Result:"$\n^    Line "Level is valid"$' \
  'click Levels\nclick first\nclick Analyser\nshow\n' editor --data "$editor_data"
check "an invalid level is not saved" 0 $'^message Error Level Invalid!\\\\nCheck analyzer tab for more details!$' \
  "${editor_build}key Enter\n${editor_save}" editor --data "$editor_data/checks"

# 4. Play-test on the real level run, then back to the unchanged level.
output=$(printf 'click Levels\nclick first\nclick Main\nclick Play\nshow\ntap 0 0\ntap 1 0\ntap 2 0\ntap 0 1\ntap 1 1\ntap 2 1\nclick Back\nshow\n' |
  "$velmora" editor --data "$editor_data" 2>&1)
for line in '^play-test first$' '^  BackButton \[Back\] tap$' '^tap \(0,0\) moving$' '^parked R 2$' '^merged R$' '^merged B$' \
  '^won$' '^GAME WIN! There is 0 car left!$' '^back to the editor$'; do
  grep -qE -- "$line" <<<"$output" || { echo "FAIL the play-test plays the level: no '$line'"; failures=$((failures + 1)); }
done
tail -4 <<<"$output" | grep -qzE $'# \\. #\nB B B\nR R R\nselected: none' ||
  { echo "FAIL the play-test returns to the editor with the level unchanged"; failures=$((failures + 1)); }

# The play-test is no player's session: no game header shows and no player
# file (the preferences' session count among them) is written.
check_absent "a play-test shows no game header" '^play-test first$' '^GameHeader$' \
  'click Levels\nclick first\nclick Main\nclick Play\nshow\nclick Back\n' editor --data "$editor_data"
[[ -z $(find "$editor_data" -maxdepth 1 -type f) ]] ||
  { echo "FAIL a play-test wrote a player file: $(ls "$editor_data")"; failures=$((failures + 1)); }
# A level the game's reader refuses (a width typed smaller than the grid) is
# not played: the editor stays, with the reader's message.
check_absent "Play of a level the game refuses stays in the editor with the reader's message" \
  '^message Error \[LevelData\] Cell 2 at \(0,2\) is outside the 3 by 2 board$' '^play-test' \
  'click Levels\nclick first\nclick Main\ntype HeightInput 2\nclick Play\nshow\n' editor --data "$editor_data"
# A save over a file whose override fails (the grid cleared meanwhile) still
# closes the question, and says why.
check "an override that fails closes the question with its reason" 0 \
  $'^confirm File already exists!$\n^message Error Override failed: No cells found in the grid\.$\n^confirm closed$' \
  'click Levels\nclick first\nclick Main\nclick Save\nclick Clear\nclick Override\nwait 1\n' editor --data "$editor_data"

# Every cell of a grid wider than it is tall takes its own click.
check "each cell of a 20 by 8 grid takes its own click" 0 \
  $'^selected \\(2,6\\) Wall$\n^selected \\(7,4\\) Wall$\n^selected \\(8,0\\) Wall$\n^selected \\(19,7\\) Wall$\n^selected \\(0,0\\) Wall$' \
  'type WidthInput 20\ntype HeightInput 8\nclick New\ncell 2 6\ncell 7 4\ncell 8 0\ncell 19 7\ncell 0 0\n' editor --data "$editor_data/start"

# 5. Names that would leave the folder, or too long for the file system.
long_name=$(printf 'n%.0s' $(seq 214))
check "a name too long for the file system is refused with its own message" 0 \
  '^message Error Level name is too long: at most 213 bytes$' \
  "${editor_build}type NameInput $long_name\ntype LevelInput 1\ntype TimeInput 0\nclick Save\n" editor --data "$editor_data/names"
for name in '../x' 'a/b' "$work/abs" '..'; do
  check "the name '$name' is refused" 0 "^message Error Level name cannot leave the Levels folder: " \
    "${editor_build}type NameInput $name\ntype LevelInput 1\ntype TimeInput 0\nclick Save\n" editor --data "$editor_data/names"
done
[[ ! -e $work/x.json && ! -e $work/abs.json && ! -e $editor_data/names/x.json && ! -e $editor_data/names/Levels/a ]] ||
  { echo "FAIL a refused name wrote a file"; failures=$((failures + 1)); }

# A file that is not a level is listed as damaged; the list still shows the rest.
printf '{"Name":"plain"}' >"$editor_data/Levels/plain.json"
check "a damaged file is listed, not a failed list" 0 $'^    LevelRow \\[first\\] tap$\n^    LevelRow \\[plain\\] tap$\n^\\[Error\\] Error processing file .*plain\\.json' \
  'click Levels\nshow\n' editor --data "$editor_data"
rm "$editor_data/Levels/plain.json"
