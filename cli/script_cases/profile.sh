# The player's profile picture: the header's avatar shows the equipped
# background, avatar and frame, the header hides while the profile popup
# shows, and a pick in the popup reaches both pictures. A bought image's
# lock fades away. A player at level 11 sees home.
printf '' | "$velmora" play --seed 7 --level 11 --data "$work/profile" >/dev/null 2>&1
check "the header shows the player's picture" 0 \
  $'^GameHeader$\n^  AvatarBackground <background_purble>$\n^  AvatarImage <avatar_1>$\n^  AvatarFrame <frame_purble>$\n^  AvatarButton tap$' \
  'show\n' run --seed 7 --data "$work/profile"
check_absent "the header hides while the profile popup shows, which wears the same picture" \
  '^    AvatarImage <avatar_1>$' '^  (AvatarImage|AvatarButton|Coins)' 'click AvatarButton\nshow\n' run --seed 7 --data "$work/profile"
check "a picked avatar and a bought one reach the popup's and the header's pictures, and the bought one's lock fades" 0 \
  $'^coins [0-9]+$\n^    AvatarImage <avatar_3>$\n^              Lock "500"$\n^hidden PopupProfile$\n^  AvatarImage <avatar_9>$' \
  'click ShopTab\nclick Coins1000Button\nclick CloseButton\nclick HomeTab\nclick AvatarButton\nclick EditButton\nclick avatar_3\nshow\nclick avatar_9\nclick avatar_9\nclick Close\nclick Close\nshow\n' \
  run --seed 7 --data "$work/profile"
check_absent "the bought image shows unlocked after a restart" '^          SelectButton \[avatar_9\] tap$' '^              Lock "500"$' \
  'click AvatarButton\nclick EditButton\nshow\n' run --seed 7 --data "$work/profile"

check "the stats tab lists the statistics in rows of three" 0 \
  $'^      StatsRow\\(Clone\\)$\n^        Stat <stat_first_try>$\n^          Name "First Try Wins"$\n^        Stat <stat_win_rate>$
^        Stat <stat_streak>$\n^      StatsRow\\(Clone\\)$\n^        Stat <stat_race>$\n^          Value "0s"$' \
  'click AvatarButton\nshow\n' run --seed 7 --data "$work/profile"
check_absent "the name field's confirm stays hidden until the field is edited" '^      NameInput "User[0-9]{4}" type$' \
  'ChangeButton' 'click AvatarButton\nclick EditButton\nshow\n' run --seed 7 --data "$work/profile"
# Typing shows the confirm; the keyboard's confirm of a refused name tells why
# and puts the name back. The tap on a picture locked to level 15 tells it and
# pops its bubble with the condition, gone again two seconds later.
check "the name field's confirm shows while it is edited, a refused name goes back, a locked picture pops its condition" 0 \
  $'^      NameInput "Al" type$\n^      ChangeNameGroup$\n^        ChangeButton \\[Change\\] tap$
^toast Characters length must be between 3 to 10$\n^      NameInput "User[0-9]{4}" type$\n^toast Unlock at level 15!$
^          Bubble$\n^            Tip "Level 15"$' \
  'click AvatarButton\nclick EditButton\ntype NameInput Al\nshow\nsubmit NameInput\nclick avatar_6\nshow\n' \
  run --seed 7 --data "$work/profile"
check_absent "the bubble is gone once it has shown" '^        Avatar6$' '^            Tip ' \
  'click AvatarButton\nclick EditButton\nclick avatar_6\nwait 2\nshow\n' run --seed 7 --data "$work/profile"

# The gold pass, bought with the profile popup already built, unlocks the
# first premium avatar, background and frame: their locks are gone when the
# picker shows again, and picked they dress the header. The daily reward is
# kept off so that its popup does not cover home.
printf '{"daily_reward_config":{"IsActive":false}}' >"$work/profile-premium-remote.json"
printf '' | "$velmora" play --seed 7 --level 8 --data "$work/profile-premium" >/dev/null 2>&1
VELMORA_REMOTE_CONFIG_FILE="$work/profile-premium-remote.json" check "the gold pass unlocks the premium pictures, which the profile then wears" 0 \
  $'^        Avatar100$\n^            PremiumBadge\\(Clone\\) <badge_premium>$\n^shown PopupGoldPass$\n^hidden PopupGoldPass$
^  AvatarBackground <background_premium>$\n^  AvatarImage <avatar_premium>$\n^  AvatarFrame <frame_premium>$' \
  'wait 2\nclick AvatarButton\nclick EditButton\nshow\nclick Close\nclick Close\nwait 1\nclick MasterPassIconButton\nwait 1\nclick PlayButton\nwait 1\nclick CloseButton\nwait 3\nclick GoldPassButton\nwait 1\nclick TakeGoldPassButton\nwait 2\nclick CloseButton\nwait 2\nclick AvatarButton\nclick EditButton\nclick avatar_premium\nclick BackgroundTab\nclick background_premium\nclick FrameTab\nclick frame_premium\nwait 1\nclick Close\nclick Close\nwait 1\nshow\n' \
  run --seed 7 --data "$work/profile-premium" --clock 2026-12-10T09:00:00Z
