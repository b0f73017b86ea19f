# The global leaderboard against the loopback leaderboard server, which keeps
# players by device id and checks every request's signature under the key the
# app is given through its settings (VELMORA_SERVER_URL,
# VELMORA_LEADERBOARD_SHARE_KEY). The leaderboard screen opens from level 10.
board_key=script-key
board_pid=""
board_stop() {
  if [[ -n $board_pid ]]; then
    kill "$board_pid" 2>/dev/null
    wait "$board_pid" 2>/dev/null
  fi
  board_pid=""
}
trap 'board_stop; serve_stop; rm -rf "$work"' EXIT
# board_start NAME [RIVALS]: a loopback leaderboard server, with RIVALS other
# players on its board, until board_stop; board_port is its port, empty when
# it did not start. One at a time.
board_start() {
  board_stop
  "$leaderboard_server" serve "$board_key" "${@:2}" >"$work/$1.port" &
  board_pid=$!
  board_port=$(port_of "$work/$1.port")
}
# board_run CHECK ARGS...: the check against the running server. The daily
# reward, the season pass and the delivery stay off, so their popups do not
# cover home after a win.
printf '{"daily_reward_config":{"IsActive":false},"master_pass":{"IsActive":false},"good_delivery_config":{"IsEnabled":false},%s}' "$offers_later" >"$work/board-remote.json"
board_run() {
  VELMORA_REMOTE_CONFIG_FILE="$work/board-remote.json" VELMORA_SERVER_URL=http://127.0.0.1:$board_port \
    VELMORA_LEADERBOARD_SHARE_KEY=$board_key "$@"
}
board_start board

if [[ -z $board_port ]]; then
  echo "FAIL the loopback leaderboard server did not start"
  failures=$((failures + 1))
else
  # A player at level 11, whose level 11 is three red cars.
  row_level 11 "$work/board11.json" Red Red Red
  install_level "$work/board" 11 "$work/board11.json"
  printf '' | "$velmora" play --seed 7 --level 11 --data "$work/board" >/dev/null 2>&1
  win11='click Play\ntap 0 0\ntap 1 0\ntap 2 0\nwait 3\nclick Continue\nwait 2\nclick CloseButton\n'
  board_run check "a won level, then the global tab: the name popup refuses a filtered word, takes a good name and the board shows the player's row with the new level" 0 \
    $'^won$\n^shown ScrollScreenLeaderBoard$\n^shown PopupChangeUserName$\n^    NameInput "User[0-9]{4}" type$
^toast Your name hasn\'t changed$\n^hidden PopupChangeUserName$\n^      Row1$\n^        Rank "1"$
^        UserName "Ana"$\n^        Score "12"$\n^        Look "gold"$\n^        You "You"$' \
    "${win11}click RanksTab\nclick GlobalTab\nshow\ntype NameInput Damn Cat\nclick Save\ntype NameInput Ana\nclick Save\nwait 2\nshow\n" \
    run --seed 7 --data "$work/board"
  board_run check "a chosen name opens the board at once" 0 $'^        UserName "Ana"$' \
    'click CloseButton\nclick RanksTab\nclick GlobalTab\nwait 2\nshow\n' run --seed 7 --data "$work/board"

  # The profile popup from the header's avatar: the stats, then the edit tab,
  # where a free avatar is equipped, a locked one tells its level, and the
  # name field sends a name with a filtered word censored to the board. The
  # filter takes whole words only: "Scrappy" goes as typed.
  board_run check "the profile popup shows the stats, equips an avatar and sends a censored name to the board" 0 \
    $'^shown PopupProfile$\n^    StatsTab$\n^      NameText "Ana"$\n^      LevelText "12"$\n^          Name "Win Rate"$
^          Value "9%"$\n^          SelectButton \\[avatar_1\\] tap$\n^              Lock "Level 15"$\n^toast Unlock at level 15!$
^hidden PopupProfile$\n^        UserName "\\*\\*\\*\\* Car"$' \
    'click AvatarButton\nshow\nclick EditButton\nclick avatar_1\nshow\nclick avatar_6\ntype NameInput Crap Car\nclick Change\nwait 2\nclick Close\nclick Close\nclick RanksTab\nclick GlobalTab\nwait 2\nshow\n' \
    run --seed 7 --data "$work/board"
  board_run check_absent "a filtered word inside a longer one is no filtered word" '^        UserName "Scrappy"$' '^toast' \
    'click AvatarButton\nclick EditButton\ntype NameInput Scrappy\nclick Change\nwait 2\nclick Close\nclick Close\nclick RanksTab\nclick GlobalTab\nwait 2\nshow\n' \
    run --seed 7 --data "$work/board"

  # A reinstall keeps the device id and starts at level 1: the cloud copy
  # at level 12 comes back, so the app opens home on level 12.
  mkdir -p "$work/reinstall"
  cp "$work/board/device_id" "$work/reinstall/device_id"
  board_run check "a reinstall restores the cloud copy that is further along" 0 $'^      LevelText "Level 12"$' \
    'show\n' run --seed 7 --data "$work/reinstall"

  # Another key: the server refuses every request; the app plays on.
  VELMORA_SERVER_URL=http://127.0.0.1:$board_port VELMORA_LEADERBOARD_SHARE_KEY=wrong-key check \
    "a server that refuses the signature leaves the game as it is" 0 \
    $'^\\[Error\\] API Error \\(POST /players/sync\\)\n^\\[BOOT\\] 26$\n^level 1$' 'show\n' run --seed 7 --data "$work/board-wrong-key"
fi
board_stop

# A board of 52 other players at levels 52 down to 1: after the win of level
# 12 the player is 41st, and the list, seven rows at a time, opens with that
# row two rows below its top; the tab bar shows the global tab chosen.
board_start rivals 52
if [[ -z $board_port ]]; then
  echo "FAIL the loopback leaderboard server with rivals did not start"
  failures=$((failures + 1))
else
  cp -r "$work/board" "$work/rivals"
  row_level 12 "$work/board12.json" Red Red Red
  install_level "$work/rivals" 12 "$work/board12.json"
  board_run check "the global list opens with the player's row two rows below its top" 0 \
    $'^won$\n^    LeagueTabImage <tab_default>$\n^    GlobalTabImage <tab_active>$\n^      Row39$\n^        Rank "39"$
^      Row41$\n^        Score "13"$\n^        Look "you"$\n^        You "You"$\n^      Row45$' \
    "${win11}click RanksTab\nclick GlobalTab\nwait 2\nshow\n" run --seed 7 --data "$work/rivals"
  board_run check_absent "the rows out of the list's view are not shown" '^      Row41$' '^      Row(1|38|46)$' \
    'click RanksTab\nclick GlobalTab\nwait 2\nshow\n' run --seed 7 --data "$work/rivals"
fi
board_stop

# Rivals named as an attacker would (a name of lines the scripts read, one of
# terminal escapes, one of 5000 characters): the board shows them cleaned and
# cut, and the output gains no line and no control character.
board_start hostile 3 hostile
if [[ -z $board_port ]]; then
  echo "FAIL the loopback leaderboard server with hostile names did not start"
  failures=$((failures + 1))
else
  cp -r "$work/board" "$work/hostile"
  board_run check_absent "hostile names on the board forge no line and put no control character out" \
    '^        UserName "Evilwonshown PopupWin"$' $'^(won|shown PopupWin)$|[\x01-\x08\x0b-\x1f\x7f]|L{65}' \
    'click RanksTab\nclick GlobalTab\nwait 2\nshow\n' run --seed 7 --data "$work/hostile"
fi
board_stop
