# Outside values pass one gate: hostile remote values and saved records never
# stop start-up, pay the player or wrap a balance.

# Remote values out of range: each is logged with its key and field and keeps
# the shipped value, and the app boots to home.
printf '%s' '{"lives_config":{"CoinsPerHeart":-15,"HeartNumber":0},"leagues":{"DurationInWeeks":2000000000},'\
'"road_race_config":{"EventTimes":[{"IsEveryWeek":true,"dayOfWeek":9,"Hours":2147483647,"WeekOrder":400000000}]},'\
'"piggy_bank_config":{"MaxCoin":0,"CoinPerLevel":-15},"lucky_spin_config":{"SpinCoinCost":-1000}}' >"$work/remote_hostile.json"
VELMORA_REMOTE_CONFIG_FILE="$work/remote_hostile.json" check "hostile remote values keep the shipped ones and the boot reaches home" 0 \
  $'^\\[Warning\\] \\[Config\\] lives_config /CoinsPerHeart: -15 is outside 0 to 1000000; kept 15$
^\\[Warning\\] \\[Config\\] lives_config /HeartNumber: 0 is outside 1 to 100; kept 5$
^\\[Warning\\] \\[Config\\] leagues /DurationInWeeks: 2000000000 is outside 1 to 60; kept 6$
^\\[Warning\\] \\[Config\\] road_race_config /EventTimes/0/dayOfWeek: 9 is outside 0 to 6; kept
^\\[Warning\\] \\[Config\\] piggy_bank_config /MaxCoin: 0 is outside 1 to 100000000; kept 700$
^\\[BOOT\\] 26$\n^shown ScrollScreenHome$' \
  'show\n' run --seed 7 --data "$work/remote_hostile"

# A season pass rank without a free reward refuses the remote list of ranks
# whole (the track shows the first free reward of each); no chapters, a
# quest paid at once or no points per win keep the shipped values too.
printf '%s' '{"master_pass":{"Items":[{"Points":5}],"PointsPerLevel":-1},"chapter_config":{"chapterInfos":[]},'\
'"daily_quest_config":{"questTemplates":[{"targetAmount":0}]}}' >"$work/remote_ranks.json"
VELMORA_REMOTE_CONFIG_FILE="$work/remote_ranks.json" check "hostile ranks, chapters and quests keep the shipped ones" 0 \
  $'^\\[Warning\\] \\[Config\\] master_pass /Items: Out of range at /Items/0: a rank without a free reward; kept a list of 10$
^\\[Warning\\] \\[Config\\] master_pass /PointsPerLevel: -1 is outside 1 to 1000; kept 1$
^\\[Warning\\] \\[Config\\] chapter_config /chapterInfos: a list of 0 is outside 1 to 100; kept a list of 10$
^\\[Warning\\] \\[Config\\] daily_quest_config /questTemplates/0/targetAmount: 0 is outside 1 to 10000; kept 3$
^\\[BOOT\\] 26$\n^shown ScrollScreenHome$' \
  'show\n' run --seed 7 --data "$work/remote_ranks"
