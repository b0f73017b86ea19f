# Levels downloaded at start-up. A loopback server holds a level list and its
# level files; the remote values file names the list by its enciphered address
# and its MD5 ("cloud_level_config"). The list's level 2 is three cyan cars and
# its level 3 three purple ones, so the level played shows which one came.
cloud=$work/cloud
mkdir -p "$cloud/served/levels"
serve_folder "$cloud/served"

if [[ -z $served_base ]]; then
  echo "FAIL the loopback level host did not start"
  failures=$((failures + 1))
else
  cloud_md5() { md5sum "$1" | cut -d' ' -f1; }
  cloud_address() { "$cloud_file_server" address "$served_base/$1"; }
  # cloud_values FILE LIST CHECKSUM [MEMBERS]: remote values naming the list.
  cloud_values() {
    printf '{"cloud_level_config":{"LevelConfigFileURL":"%s","LevelConfigFileChecksum":"%s"%s}}\n' \
      "$(cloud_address "$2")" "$3" "${4:-}" >"$1"
  }
  # cloud_level NUMBER COLOUR: a served level of three cars of that colour.
  cloud_level() {
    local cells="" x
    for x in 0 1 2; do
      cells+="${cells:+,}{\"Pos\":{\"X\":$x,\"Y\":0},\"Content\":{\"Type\":\"Parking\",\"CarContent\":{\"Color\":\"$2\"}}}"
    done
    printf '{"Level":%s,"Width":3,"Height":1,"Time":0,"Difficulty":"Normal","Cells":[%s]}' "$1" "$cells" >"$cloud/level$1.json"
    "$velmora" level encode "$cloud/level$1.json" -o "$cloud/served/levels/$2.dat"
  }
  # cloud_row LEVEL_FILE_NAME SERVED_FILE: a list row; the MD5 is the served file's.
  cloud_row() { printf '%s,%s,%s\n' "$1" "$(cloud_address "levels/$2.dat")" "$(cloud_md5 "$cloud/served/levels/$2.dat")"; }
  cloud_expect_missing() {
    local path
    for path in "$@"; do
      if [[ -e $path ]]; then
        echo "FAIL $path was written"
        failures=$((failures + 1))
      fi
    done
  }
  cloud_level_name() { printf 'Level%s' "$1" | md5sum | cut -d' ' -f1; }
  cloud_level 2 Cyan
  cloud_level 3 Purple
  three_taps='tap 0 0\ntap 1 0\ntap 2 0\n'

  { echo name,url,md5; cloud_row "$(cloud_level_name 2)" Cyan; } >"$cloud/served/list1.csv"
  cloud_values "$cloud/list1.json" list1.csv "$(cloud_md5 "$cloud/served/list1.csv")"
  VELMORA_REMOTE_CONFIG_FILE=$cloud/list1.json check \
    "a level list named by the remote values is downloaded at start-up and its level 2 is played" 0 \
    $'^level 1$\n^won$\n^level 2$\n^C C C$\n^merged C$' "${level1}wait 3\nclick Continue\nshow\n${three_taps}" \
    run --seed 7 --data "$cloud/app"
  if [[ ! -f $cloud/app/Levels/Individual/$(cloud_level_name 2).dat ]]; then
    echo "FAIL the downloaded level 2 is not in Levels/Individual"
    failures=$((failures + 1))
  fi

  # A newer list whose served copy is not the one its checksum names is not
  # read; once the right copy is served, the next start brings its level 3.
  { echo name,url,md5; cloud_row "$(cloud_level_name 2)" Cyan; cloud_row "$(cloud_level_name 3)" Purple; } >"$cloud/list2.csv"
  cloud_values "$cloud/list2.json" list2.csv "$(cloud_md5 "$cloud/list2.csv")"
  cp "$cloud/served/list1.csv" "$cloud/served/list2.csv"
  VELMORA_REMOTE_CONFIG_FILE=$cloud/list2.json check "a list that does not match its checksum is not read" 0 \
    $'^\\[Error\\] Cannot download XYZ.csv: the file does not match its checksum$
^\\[Error\\] The remote level list did not arrive whole with its checksum' '' run --seed 7 --data "$cloud/app"
  cp "$cloud/list2.csv" "$cloud/served/list2.csv"
  VELMORA_REMOTE_CONFIG_FILE=$cloud/list2.json check "the next start with the right list brings its level 3" 0 \
    $'^level 3$\n^P P P$\n^merged P$\n^won$' "click Play\nshow\n${three_taps}" run --seed 7 --data "$cloud/app"

  # A missing list, and rows naming files outside the level folder or a level
  # that is not served: nothing is written, start-up goes on, the built-in
  # level 2 ($level_source) is played.
  cloud_values "$cloud/missing.json" missing.csv 0123456789abcdef0123456789abcdef
  VELMORA_REMOTE_CONFIG_FILE=$cloud/missing.json check "a missing list does not stall start-up" 0 \
    $'^\\[Error\\] Cannot download XYZ.csv: HTTP/1.1 404 Not Found$\n^\\[BOOT\\] 26$\n^level 1$' '' run --seed 7 --data "$cloud/missing"
  {
    echo name,url,md5
    cloud_row ../../escaped Cyan
    cloud_row "$cloud/absolute" Cyan
    printf '%s,%s,%s\n' "$(cloud_level_name 2)" "$(cloud_address levels/gone.dat)" 0123456789abcdef0123456789abcdef
  } >"$cloud/served/rows.csv"
  cloud_values "$cloud/rows.json" rows.csv "$(cloud_md5 "$cloud/served/rows.csv")"
  VELMORA_REMOTE_CONFIG_FILE=$cloud/rows.json check "rows naming a path outside the folder or a missing level change nothing" 0 \
    $'^\\[Warning\\] Row 1 of the level list names no bare file name; skipped$
^\\[Warning\\] Row 2 of the level list names no bare file name; skipped$
^\\[Error\\] Cannot download [0-9a-f]{32}.dat: HTTP/1.1 404 Not Found$\n^level 2$
^'"$("$velmora" level show "$level_source" | head -1)"'$' \
    "${level1}wait 3\nclick Continue\nshow\n" run --seed 7 --data "$cloud/rows"
  cloud_expect_missing "$cloud/rows/escaped.dat" "$cloud/escaped.dat" "$cloud/absolute.dat" \
    "$cloud/rows/Levels/Individual/$(cloud_level_name 2).dat"

  # Folder names from the remote values that would leave the data folder.
  cloud_values "$cloud/folders.json" list1.csv "$(cloud_md5 "$cloud/served/list1.csv")" \
    ',"LevelDataPath":"../outside","LevelConfigPath":"'"$cloud/lists"'"'
  VELMORA_REMOTE_CONFIG_FILE=$cloud/folders.json check "level folders outside the data folder are refused" 0 \
    $'^\\[Error\\] The cloud level folders must stay below the data folder; refused LevelDataPath .\\.\\./outside., LevelConfigPath .'"$cloud"$'/lists.: no level is downloaded$
^\\[BOOT\\] 26$\n^level 1$' '' run --seed 7 --data "$cloud/folders"
  cloud_expect_missing "$cloud/outside" "$cloud/lists"
fi
serve_stop
