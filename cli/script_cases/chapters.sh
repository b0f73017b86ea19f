# Chapters and the car-skin collection in velmora run. An older player record
# at level 10 has won nine levels of chapter 1 (of 10); the folder's
# downloaded level 10 is three red cars. Winning it completes the chapter:
# its popup, the home turned to chapter 2, then the stars it paid unlock a
# red skin on the collection's screen, which is put in use for red (the
# classic red skin can be selected again) and kept in the next run.
# The daily reward stays off, so its popup does not cover home after the win.
printf '{"daily_reward_config":{"IsActive":false}}' >"$work/chapters-remote.json"
printf '' | "$velmora" play --seed 7 --level 10 --data "$work/chapters" >/dev/null 2>&1
row_level 10 "$work/chapters-three.json" Red Red Red
install_level "$work/chapters" 10 "$work/chapters-three.json"
VELMORA_REMOTE_CONFIG_FILE="$work/chapters-remote.json" check "the home's chapter widget shows the progress an older record made" 0 \
  $'^      ChapterText "Chapter 1"$\n^      ProgressText "9/10"$' 'show\n' run --seed 7 --data "$work/chapters"
VELMORA_REMOTE_CONFIG_FILE="$work/chapters-remote.json" check "winning the chapter's last level shows its popup, then home turns to the next chapter" 0 \
  $'^won$\n^hidden PopupWin$\n^stars 21$\n^shown PopupChapterCompleted$\n^    ChapterName "Chapter 2"$
^    ChapterInfo "Level 11-20"$\n^    Amount "100"$\n^    Amount "20"$\n^    BlackBackground tap$
^hidden PopupChapterCompleted$\n^      HomeBackground <chapter_home_2>$\n^      ChapterText "Chapter 2"$
^      ProgressText "0/10"$\n^  Stars "21"$' \
  'click Play\ntap 0 0\ntap 1 0\ntap 2 0\nwait 3\nclick Continue\nwait 4\nshow\nclick BlackBackground\nwait 3\nshow\n' \
  run --seed 7 --data "$work/chapters"
VELMORA_REMOTE_CONFIG_FILE="$work/chapters-remote.json" check "the chapter's stars unlock a red skin, which is put in use" 0 \
  $'^shown ScrollScreenCollection$\n^      Unlock6 \\[20\\] tap$\n^stars 1$\n^      Select6 \\[Select\\] tap$
^      Selected "In use"$\n^      Select0 \\[Select\\] tap$' \
  'click CollectionTab\nshow\nclick Unlock6\nshow\nclick Select6\nshow\n' run --seed 7 --data "$work/chapters"
VELMORA_REMOTE_CONFIG_FILE="$work/chapters-remote.json" check "the next run keeps the chapter, the skin and the stars left" 0 \
  $'^      ChapterText "Chapter 2"$\n^  Stars "1"$\n^    Skin6$\n^      Selected "In use"$\n^      Select0 \\[Select\\] tap$' \
  'show\nclick CollectionTab\nshow\n' run --seed 7 --data "$work/chapters"
VELMORA_REMOTE_CONFIG_FILE="$work/chapters-remote.json" check "a skin of a later level shows its level and no unlock button" 0 \
  $'^    Skin7$\n^      Requirement "Unlock at Level 12"$' 'click CollectionTab\nshow\n' run --seed 7 --data "$work/chapters"
