# The shop in velmora run: the shop tab's cards and what taking one pays, the
# lose popup's package, the free pack and the tab's badge, and the header the
# shop shows on the strip and over a level. Each folder is primed at level 5,
# where the app opens home.
shop_folder() {
  printf '' | "$velmora" play --seed 7 --level 5 --data "$work/$1" >/dev/null 2>&1
}

shop_folder shop-tab
check "the shop tab lists its cards and a coin pack pays through the rewards popup into the header" 0 \
  $'^shown ScrollScreenShop$\n^    RemoveAds$\n^      RemoveAdsButton \\[Get\\] tap$\n^      Title "Starter Pack"$
^      StarterPackButton \\[Get\\] tap$\n^      Coins "1000"$\n^      Coins1000Button \\[Get\\] tap$
^  CoinButton refused: canvas GameHeader takes no touches$
^coins 1000$\n^shown PopupPackageRewards$\n^    Amount "1000"$\n^hidden PopupPackageRewards$\n^  Coins "1000"$' \
  'click ShopTab\nshow\nclick Coins1000Button\nshow\nclick CloseButton\nwait 1\nshow\n' run --seed 7 --data "$work/shop-tab"
shop_folder shop-confetti
check "the rewards popup grows its items in, then throws its confetti" 0 \
  $'^shown PopupPackageRewards$\n^    Amount "1000"$\n^    Confetti \\(effect\\)$\n^    ConfettiBurst \\(effect\\)$' \
  'click ShopTab\nclick Coins1000Button\nshow\n' run --seed 7 --data "$work/shop-confetti"
check "a one-time bundle goes once taken and remove-ads looks owned" 0 \
  $'^coins 2000$\n^hidden PopupPackageRewards$\n^      RemoveAdsButton \\[Owned\\] refused: not interactable$' \
  'click ShopTab\nclick StarterPackButton\nclick CloseButton\nclick RemoveAdsButton\nclick CloseButton\nshow\n' \
  run --seed 7 --data "$work/shop-tab"

# Ten colours at level 5: seven taps fill the slots and lose.
shop_folder shop-lose
row_level 5 "$work/shop-ten.json" Red Green Blue Yellow Purple Pink Orange Brown DarkBlue Cyan
install_level "$work/shop-lose" 5 "$work/shop-ten.json"
check "the lose popup's package is taken: it pays and the level plays on" 0 \
  $'^lost NoMoreParkingSlot$\n^      Title "Rescue Pack"$\n^      RescuePackButton \\[Get\\] tap$
^coins 1000$\n^shown PopupPackageRewards$\n^hidden PopupLose$\n^lifted [A-Z] from slot 4 to bonus 0$' \
  'click Play\ntap 0 0\ntap 1 0\ntap 2 0\ntap 3 0\ntap 4 0\ntap 5 0\ntap 6 0\nwait 2\nshow\nclick RescuePackButton\nwait 1\n' \
  run --seed 7 --data "$work/shop-lose"

shop_folder shop-level
check "the shop over a level shows the close-shop button, which gives the level back" 0 \
  $'^toast Not enough coins$\n^shown ScrollScreenShop$\n^  Stars "[0-9]+"$\n^  CloseShopButton \\[Close\\] tap$
^hidden ScrollScreenShop$\n^    UseCoinButton \\[Buy\\] tap$\n^hidden PopupExtraSlot$\n^tap \\(0,4\\) moving$' \
  'click Play\nclick ExtraSlotButton\nclick UseCoinButton\nshow\nclick CloseShopButton\nshow\nclick CloseButton\ntap 0 4\n' \
  run --seed 7 --data "$work/shop-level"

# The free pack counts on server time: the loopback file host stands in for
# the time service and answers its query with a fixed time.
mkdir -p "$work/time-service/api/timezone"
printf '{"currentLocalTime":"2026-12-28T06:30:00"}' >"$work/time-service/api/timezone/zone"
serve_folder "$work/time-service"
shop_folder shop-free
if [[ -z $served_base ]]; then
  echo "FAIL the loopback time service did not start"
  failures=$((failures + 1))
else
  VELMORA_TIME_SERVICE_URL=$served_base check \
    "the shop tab's badge shows while the free pack can be claimed and goes with the claim" 0 \
    $'^    FreePackBadge <badge_free>$\n^      FreePackButton \\[Free\\] tap$\n^coins 20$
^      FreePackButton \\[03h 59m\\] refused: not interactable$' \
    'wait 2\nshow\nclick ShopTab\nshow\nclick FreePackButton\nwait 3\nshow\n' run --seed 7 --data "$work/shop-free"
fi
serve_stop
