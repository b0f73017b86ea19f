# The UI kit as a player meets it in the app: the banner strip, the menu
# bar's tabs, modal popups, the soft-loading screen in `velmora play`.
# Sourced by cli_test.sh (check, check_absent, $velmora, $work).

# A level from level 2 on shows the banner, and with it the strip and its
# close button, which opens the remove-ads offer; home shows no banner.
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/banner" >/dev/null 2>&1
check "in a level the banner strip's close button opens the remove-ads offer" 0 \
  $'^shown ScreenInGame$\n^  BannerAdContainer$\n^    BannerCloseButton tap$\n^shown PopupRemoveAdsBundle$\n^    CloseButton \\[Close\\] tap$' \
  'click Play\nshow\nclick BannerCloseButton\nshow\n' run --seed 7 --data "$work/banner"
check_absent "home shows no banner strip" '^  ScrollScreenHome$' '^  BannerAdContainer$' 'show\n' run --seed 7 --data "$work/banner"

# The tabs follow the features: the collection opens at level 10, the
# leaderboard once the leagues are unlocked; a refused tab keeps the
# highlight on the tab that had it.
printf '' | "$velmora" play --seed 7 --level 9 --data "$work/tabs" >/dev/null 2>&1
check "below its level the collection tab is locked and stays unlit" 0 \
  $'^    CollectionTab \\[Locked\\] tap$\n^toast Complete level 9 to unlock$\n^    HomeTab \\[Home\\] tap$' \
  'show\nclick CollectionTab\nshow\n' run --seed 7 --data "$work/tabs"
check "below the leagues' level the leaderboard tab tells the level and opens nothing" 0 \
  $'^shown PopupLeaguesUnlock$\n^    LevelUnlock "Unlock at Level 10"$\n^    RanksTab \\[Locked\\] refused: covered by PopupLeaguesUnlock$' \
  'click RanksTab\nshow\n' run --seed 7 --data "$work/tabs"
printf '' | "$velmora" play --seed 7 --level 10 --data "$work/ranks" >/dev/null 2>&1
check "the leaderboard tab opens the leaderboard, the shop tab the shop" 0 \
  $'^shown ScrollScreenLeaderBoard$\n^  ScrollScreenLeaderBoard$\n^    RanksTab \\[Ranks\\] tap$\n^shown ScrollScreenShop$' \
  'click RanksTab\nshow\nclick ShopTab\n' run --seed 7 --data "$work/ranks"
printf '' | "$velmora" play --seed 7 --level 10 --data "$work/collection" >/dev/null 2>&1
check "from its level the collection tab opens the collection" 0 \
  $'^    CollectionTab tap$\n^shown ScrollScreenCollection$\n^    CollectionTab \\[Collection\\] tap$' \
  'show\nclick CollectionTab\nshow\n' run --seed 7 --data "$work/collection"

# A popup takes every touch meant for what lies under it: the board, the
# in-game screen, the home screen and the menu bar.
check "under a popup the board and the in-game buttons take no tap" 0 \
  $'^shown PopupSettings$\n^tap \\(2,2\\) ignored$\n^      ExtraSlotButton \\[ExtraSlot\\] refused: covered by PopupSettings$' \
  'tap 3 2\nclick SettingsButton\nwait 1\ntap 2 2\nshow\n' run --seed 7 --data "$work/modal-level"
printf '' | "$velmora" play --seed 7 --level 5 --data "$work/modal-home" >/dev/null 2>&1
check "under a popup the home screen and the tabs take no tap" 0 \
  $'^PlayButton refused: covered by PopupSettings$\n^ShopTab refused: covered by PopupSettings$\n^    HomeTab \\[Home\\] refused: covered by PopupSettings$' \
  'click SettingsButton\nwait 1\nclick PlayButton\nclick ShopTab\nshow\n' run --seed 7 --data "$work/modal-home"

# The soft-loading screen over the next level goes away in `velmora play`.
won1='tap 3 2\ntap 2 2\ntap 4 2\ntap 1 2\ntap 5 2\ntap 2 3\ntap 3 3\ntap 4 3\ntap 5 3\nwait 6\nclick Continue\nwait 3\n'
check "play continues a won level into the next one" 0 '^level 2$' "$won1" play --seed 7 --level 1 --data "$work/soft"
check_absent "play's soft-loading screen goes away" '^  ScreenInGame$' '^  ScreenSoftLoading$' "${won1}ui\n" \
  play --seed 7 --level 1 --data "$work/soft2"
