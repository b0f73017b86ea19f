# The clock a script sets: --clock installs it (its offset sets the zone), it
# runs on with game time, `clock` moves or sets it, and the corrected time
# reads it without a time service (none answers here, yet the free pack counts).

printf '' | "$velmora" play --seed 7 --level 5 --data "$work/clock-shop" >/dev/null 2>&1
VELMORA_TIME_SERVICE_URL=http://127.0.0.1:9 check \
  "a set clock is the true time: the free pack counts on it and comes back when it jumps past the wait" 0 \
  $'^      FreePackButton \\[03h 59m\\] refused: not interactable$\n^clock 2027-03-01T12:00:[0-9]{2} UTC\\+02:00$
^      FreePackButton \\[59m 5[0-9]s\\] refused: not interactable$\n^clock 2027-03-01T13:00:[0-9]{2} UTC\\+02:00$
^      FreePackButton \\[Free\\] tap$' \
  'click ShopTab\nclick FreePackButton\nwait 3\nshow\nclock +3h\nshow\nclock +1h\nshow\n' \
  run --seed 7 --data "$work/clock-shop" --clock 2027-03-01T09:00:00+02:00

check "clock sets an instant, keeps the zone without an offset and takes a day's move" 0 \
  $'^clock 2027-03-02T00:00:00 UTC$\n^clock 2027-03-02T06:00:00 UTC\\+02:00$\n^clock 2027-03-03T06:00:0[0-9] UTC\\+02:00$
^clock 2027-03-03T05:30:0[0-9] UTC\\+02:00$' \
  'clock 2027-03-02T00:00:00Z\nclock 2027-03-02T06:00:00+02:00\nclock +1d\nclock -30m\n' \
  run --seed 7 --data "$work/clock-moves" --clock 2027-03-01T09:00:00Z

check "a bad --clock is one line and exit 1" 1 \
  "^velmora run: --clock: not an ISO instant: 'tomorrow' \\(such as 2027-03-01T09:00:00Z or 2027-03-01T09:00:00\\+02:00\\)$" \
  'show\n' run --seed 7 --data "$work/clock-bad" --clock tomorrow
check "bad clock moves are one line each and the session goes on" 1 \
  $'^velmora run: line 1: clock: not a move: \'\\+9x\' \\(such as \\+90m, -2h, \\+1d or an ISO instant\\)$
^velmora run: line 2: clock: not an ISO instant: \'soon\'
^velmora run: line 3: clock: a move too long: \'\\+99999999999d\'
^clock 2027-03-01T09:1[0-9]:[0-9]{2} UTC$' \
  'clock +9x\nclock soon\nclock +99999999999d\nclock +10m\n' run --seed 7 --data "$work/clock-bad" --clock 2027-03-01T09:00:00Z
check "clock without --clock says how to set one" 1 \
  '^velmora run: line 1: clock: no clock is set \(start with --clock ISO\)$' 'clock +1m\n' run --seed 7 --data "$work/clock-none"
check "velmora play takes the clock too" 0 $'^clock 2027-03-01T09:30:00 UTC$\n^result: playing$' \
  'clock +30m\n' play --seed 7 --level 1 --data "$work/clock-play" --clock 2027-03-01T09:00:00Z
check "a bad play --clock is one line and exit 1" 1 "^velmora play: --clock: not an ISO instant: '9am'" \
  '' play --seed 7 --level 1 --data "$work/clock-play" --clock 9am
