/*
 * Drives a player profile through level events, clock moves, purchases and picks, then reads back
 * what it recorded. Many tests call StartProfile again to start the profile anew from its record,
 * so a value checked after that call was stored and not merely held in memory. The image tests
 * also build picker entries, tabs and pictures, and step frames to see their fades and punches.
 * The last two suites need no profile: they check the nickname rules against a table and the
 * random name draw against small lists.
 */
#include "game/features/profile/profile_manager.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/time/device_clock.hpp"
#include "engine/ui/text_view.hpp"
#include "game/features/nickname_rules.hpp"
#include "game/features/profile/nickname_database_so.hpp"
#include "game/features/profile/profile_edit_controller.hpp"
#include "game/features/profile/profile_test_support.hpp"
#include "game/features/profile/ui_profile.hpp"
#include "game/ui/template_parts.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Profile {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

class ProfileManagerTest : public ProfileFixture {
 protected:
  // The order matters to the listeners: those of OnLevelWon still see the level being played,
  // while those of OnWonLevelSaved see the next one, with the first-try count updated. A win on
  // level 4 therefore opens what level 5 unlocks.
  void Win() {
    Gameplay::LevelEvents::OnLevelWon.Invoke();
    users->UpdateFirstTryWins();
    users->SetCurrentLevel(users->CurrentLevel() + 1);
    Gameplay::LevelEvents::OnWonLevelSaved.Invoke();
  }
  void Lose() {
    users->SetIsFirstTry(false);
    Gameplay::LevelEvents::OnFirstTryEnded.Invoke();
  }
};

TEST_F(ProfileManagerTest, AFirstStartNamesThePlayerAndDatesTheJoinAndALaterStartKeepsBoth) {
  EXPECT_TRUE(std::regex_match(profile->UserName(), std::regex("User[0-9]{4}")));
  // The pattern alone would accept 0999 and 9999, so the digits after the four letters of User are
  // read as a number and held to 1000 through 9998.
  const int number = std::stoi(profile->UserName().substr(4));
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 9998);
  EXPECT_FALSE(profile->HasChangedName());
  EXPECT_EQ(profile->JoinDate(), "03/2026");
  EXPECT_EQ(PlayerProfile::Current(), profile);
  // The shipped catalogue's free images and those of level 1.
  EXPECT_EQ(profile->userProfile->AvatarsUnlocked, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(profile->userProfile->FramesUnlocked, (std::vector<int>{1, 2}));
  EXPECT_EQ(profile->FrameService().GetCurrentEquipped()->Index(), 2);

  const std::string name = profile->UserName();
  // Sixty days on, the clock is in another month, so a join date taken anew at this start would no
  // longer read 03/2026.
  clock->Advance(engine::TimeSpan::FromDays(60));
  StartProfile();
  EXPECT_EQ(profile->UserName(), name);
  EXPECT_EQ(profile->JoinDate(), "03/2026");
}

// Four wins on levels 1 to 4 with one loss on level 2 give three first tries, so the win rate is 3
// of 4, or 75%. The loss sets the streak back to 0, and the three wins after it bring it to 3,
// which is also the best.
TEST_F(ProfileManagerTest, StreaksFirstTriesAndTheWinRateFollowWinsAndLosses) {
  Win();  // level 1 at the first try
  Lose();
  Win();  // level 2, not at the first try
  Win();  // level 3
  Win();  // level 4
  EXPECT_EQ(profile->userProfile->CurrentWinStreak, 3);
  EXPECT_EQ(profile->GetStatValue(StatsEnum::BestWinStreak), 3);
  EXPECT_EQ(profile->GetStatValue(StatsEnum::FirstTryWin), 3);
  EXPECT_EQ(profile->GetStatValueString(StatsEnum::WinRate), "75%");
  Lose();
  EXPECT_EQ(profile->userProfile->CurrentWinStreak, 0);
  EXPECT_EQ(profile->GetStatValue(StatsEnum::BestWinStreak), 3) << "never lowered";

  StartProfile();  // all of it was saved
  EXPECT_EQ(profile->GetStatValue(StatsEnum::FirstTryWin), 3);
  EXPECT_EQ(profile->GetStatValue(StatsEnum::BestWinStreak), 3);
}

// The rate sets first tries against levels won, so 40 first tries on a player with a single win
// would come out far above 100 without the upper limit.
TEST_F(ProfileManagerTest, TheWinRateStaysWithinZeroToAHundred) {
  profile->SetStatValue(StatsEnum::FirstTryWin, 40);  // a copy from a device further along
  Win();
  EXPECT_EQ(profile->GetStatValue(StatsEnum::WinRate), 100);
  profile->SetWinRate(-5);
  EXPECT_EQ(profile->GetStatValue(StatsEnum::WinRate), 0);
}

// A saved profile's statistics read within their type's limits: a win rate
// over 100 (or any negative statistic) refuses the record, kept aside, and
// the profile starts fresh; values at their ends add with saturation.
TEST_F(ProfileManagerTest, SavedStatisticsReadWithinTheirTypesLimits) {
  // One saved record and what it must show once loaded. A refused record shows the texts of a
  // fresh profile, 0% and 0s.
  struct Case {
    const char* name;
    std::string stats;
    int streak;
    bool refused;
    const char* winRate;
    const char* playTime;
  };
  // Type 3 is the win rate and type 5 the play time. The longest play time is the largest int:
  // 2147483647 seconds are 24855 days and 11647 seconds, which is 3 hours, 14 minutes and 7
  // seconds, and the last 7 are not shown.
  const Case cases[] = {
      {"a full win rate", R"([{"Type":3,"Value":100},{"Type":5,"Value":120}])", 0, false, "100%", "2m"},
      {"a win rate over 100", R"([{"Type":3,"Value":2147483647}])", 0, true, "0%", "0s"},
      {"a negative play time", R"([{"Type":5,"Value":-100}])", 0, true, "0%", "0s"},
      {"the longest play time", R"([{"Type":5,"Value":2147483647}])", 2147483647, false, "0%", "24855d 3h 14m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record_test::Drain();
    const std::string path = profile->userProfile->FilePath();
    record_test::WriteDat(path, R"({"IsInited":true,"UserName":"Saved","CurrentWinStreak":)" + std::to_string(c.streak) +
                                    R"(,"StatValues":)" + c.stats + "}");
    StartProfile();
    EXPECT_EQ(profile->UserName() == "Saved", !c.refused);
    EXPECT_EQ(profile->GetStatValueString(StatsEnum::WinRate), c.winRate);
    EXPECT_EQ(profile->GetStatValueString(StatsEnum::PlayTime), c.playTime);
    // One lower bound serves every row. A refused record starts from 0 and reaches 60, the 120
    // seconds of the first row grow to 180, and the largest int has to stay at its end, since a
    // plain int addition there overflows.
    profile->AddStatValue(StatsEnum::PlayTime, 60);
    Gameplay::LevelEvents::OnLevelWon.Invoke();
    EXPECT_GE(profile->GetStatValue(StatsEnum::PlayTime), 60) << "never wrapped";
    EXPECT_GE(profile->GetStatValue(StatsEnum::BestWinStreak), 1) << "never wrapped";
  }
}

TEST_F(ProfileManagerTest, PlayTimeCountsTheWholeSecondsOfEachLevelAndShowsAsDaysHoursMinutes) {
  GameEventDispatcher::Publish(EGameEventName::GameState, EventData{2, "GameStart"});
  // 150.9 seconds count as 150: the fraction is cut off, not rounded up.
  clock->Advance(engine::TimeSpan::FromMilliseconds(150'900));
  GameEventDispatcher::Publish(EGameEventName::GameState, EventData{4, "GameWon"});
  EXPECT_EQ(profile->GetStatValue(StatsEnum::PlayTime), 150);
  GameEventDispatcher::Publish(EGameEventName::GameState, EventData{5, "GamePlayAgain"});
  EXPECT_EQ(profile->GetStatValue(StatsEnum::PlayTime), 150);

  // Seconds show only below a minute: 3725 is 1 hour, 2 minutes and 5 seconds and shows as 1h 2m,
  // and 90061 is one of each unit with the last second left out.
  const std::pair<int, const char*> cases[] = {{59, "59s"}, {3725, "1h 2m"}, {90061, "1d 1h 1m"}};
  for (const auto& [seconds, text] : cases) {
    profile->SetStatValue(StatsEnum::PlayTime, seconds);
    EXPECT_EQ(profile->GetStatValueString(StatsEnum::PlayTime), text);
  }
}

TEST_F(ProfileManagerTest, ALevelEndedTwiceWithTheClockMovedAddsItsTimeOnce) {
  // Won after the clock moved 62 minutes, then left (a second end): the level
  // adds its start-to-end time once; a clock moved back adds nothing.
  const auto state = [](int number, const char* name) {
    GameEventDispatcher::Publish(EGameEventName::GameState, EventData{number, name});
  };
  profile->SetStatValue(StatsEnum::PlayTime, 0);
  state(2, "GameStart");
  clock->Advance(engine::TimeSpan::FromMinutes(62) + engine::TimeSpan::FromSeconds(73));
  state(4, "GameWon");
  // The win has already closed this level, so the loss after it finds no running time to add.
  state(3, "GameLost");
  EXPECT_EQ(profile->GetStatValue(StatsEnum::PlayTime), 62 * 60 + 73);
  EXPECT_EQ(profile->GetStatValueString(StatsEnum::PlayTime), "1h 3m");
  state(2, "GameStart");
  // The clock now stands two hours before the start, so this end would measure a negative time. It
  // adds nothing, yet the start is kept: once the clock has come forward to 5 seconds past it, the
  // next end adds those 5.
  clock->Advance(-engine::TimeSpan::FromHours(2));
  state(3, "GameLost");
  clock->Advance(engine::TimeSpan::FromHours(2) + engine::TimeSpan::FromSeconds(5));
  state(3, "GameLost");
  EXPECT_EQ(profile->GetStatValue(StatsEnum::PlayTime), 62 * 60 + 73 + 5);
}

TEST_F(ProfileManagerTest, AChangedNameIsSavedAndToldAndTheNotifyFlagStartsSet) {
  std::string told;
  profile->OnChangeName.Add(std::function<void(const std::string&)>([&](const std::string& n) { told = n; }));
  profile->UpdateName("Ana");
  EXPECT_EQ(told, "Ana");
  EXPECT_TRUE(profile->GetNotify());
  profile->SetNotify(false);
  StartProfile();
  EXPECT_EQ(profile->UserName(), "Ana");
  EXPECT_TRUE(profile->HasChangedName());
  EXPECT_FALSE(profile->GetNotify());
}

TEST_F(ProfileManagerTest, ANameAwaitingTheServerShowsButAKillBeforeItsAnswerKeepsTheOldName) {
  const std::string old = profile->UserName();
  profile->UpdateNamePending("Ana");
  EXPECT_EQ(profile->UserName(), "Ana");
  // This save writes the record while the pending name is on show, and it must carry the old name
  // along with the new flag. Otherwise a name the server has not yet accepted would outlive a
  // restart.
  profile->SetNotify(false);  // another save while the name waits
  StartProfile();
  EXPECT_EQ(profile->UserName(), old);
  EXPECT_FALSE(profile->HasChangedName());
  EXPECT_FALSE(profile->GetNotify()) << "the other change is saved";

  profile->UpdateNamePending("Ana");
  profile->ConfirmName();
  StartProfile();
  EXPECT_EQ(profile->UserName(), "Ana");
  EXPECT_TRUE(profile->HasChangedName());
}

// The picker's entry of the first coin avatar of the shipped catalogue (500).
TEST_F(ProfileManagerTest, AnImageBoughtWithExactlyItsPriceIsPaidOnceItsLockFadesAndThenItIsEquipped) {
  std::shared_ptr<IProfileImage> image;
  for (const auto& candidate : profile->Avatars())
    if (candidate->UnlockType() == UnlockType::Coins) {
      image = candidate;
      break;
    }
  ASSERT_TRUE(image);
  ASSERT_EQ(image->Value(), 500);
  UIProfileImage* entry = engine::Instantiate(UIProfileImage::Template(), engine::GameObject::CreateUI("Page"));
  entry->Init(image);
  EXPECT_EQ(engine::UI::TextView(entry->lockedGroup->gameObject()),
            (std::vector<std::string>{"Locked", "  LockButton [avatar_9] refused: on no canvas",
                                      "  CoinBadge(Clone) <badge_coins>", "    Lock \"500\""}));
  EXPECT_FALSE(entry->selectButton->interactable) << "a locked image is not equipped";

  // 499 is one coin short and must change nothing; exactly 500 must be enough and leave 0.
  users->SetItem(ItemType::Coin, 499);
  entry->OnClickLock();
  EXPECT_FALSE(image->IsUnlocked()) << "too few coins";
  users->SetItem(ItemType::Coin, 500);
  entry->OnClickLock();
  EXPECT_TRUE(image->IsUnlocked());
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 0);
  // A quarter of a second falls inside the fade. By 0.55 seconds it is over, and the group is
  // switched off, not just transparent.
  engine.RunFor(0.25);
  EXPECT_GT(entry->lockedGroup->alpha, 0.0f);
  EXPECT_LT(entry->lockedGroup->alpha, 1.0f) << "the lock fades";
  engine.RunFor(0.3);
  EXPECT_FALSE(entry->lockedGroup->gameObject().activeSelf());

  // The coins are filled up again so that a second payment would show, as a fall from 500 to 0.
  users->SetItem(ItemType::Coin, 500);
  EXPECT_TRUE(entry->selectButton->interactable);
  entry->OnClickSelect();  // now it equips, and is not paid again
  float swing = 0;
  // The scale swings out and returns to 1, so the largest distance from 1 over the frames is kept;
  // the last frame alone could miss the punch.
  for (int frame = 0; frame < 15; ++frame) {
    Step();
    swing = std::max(swing, std::abs(entry->transform().localScale.x - 1));
  }
  EXPECT_GT(swing, 0.05f) << "the picked entry punches";
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 500);
  EXPECT_EQ(profile->userProfile->AvatarUsedIdx, image->Index());
  EXPECT_TRUE(entry->selectObj->gameObject().activeSelf());
  StartProfile();
  EXPECT_EQ(profile->userProfile->AvatarUsedIdx, image->Index());
  EXPECT_TRUE(profile->AvatarService().IsUnlocked(image->Index()));
}

// Level 5 opens avatar 4; the popup was built before, at level 4.
TEST_F(ProfileManagerTest, AnImageUnlockedWhileThePopupIsHiddenKeepsItsLockUntilItsPageShowsThenTheLockFades) {
  users->SetCurrentLevel(4);
  auto* tab = engine::GameObject::CreateUI("EditTab")->AddComponent<ProfileEditController>();
  UIProfileImageGroup* groups[] = {&tab->avatarGroup, &tab->bgGroup, &tab->frameGroup};
  const ProfileImageType types[] = {ProfileImageType::Avatar, ProfileImageType::Background, ProfileImageType::Frame};
  // Wires each page by hand with its own canvas group and tab. The tabs stand at x 0, 100 and 200,
  // so the marker's place tells which of them is selected.
  for (int i = 0; i < 3; ++i) {
    groups[i]->pfProfile = UIProfileImage::Template();
    groups[i]->type = types[i];
    groups[i]->canvasGroup = engine::GameObject::CreateUI("Page")->AddComponent<engine::CanvasGroup>();
    groups[i]->holder = &groups[i]->canvasGroup->gameObject();
    groups[i]->TabRectTransform = engine::GameObject::CreateUI("Tab")->rectTransform();
    groups[i]->TabRectTransform->anchoredPosition = {100.f * static_cast<float>(i), 0};
  }
  tab->tabEnable = engine::GameObject::CreateUI("Marker")->rectTransform();
  tab->Init();
  const auto lockOf = [&](int avatarId) {
    for (UIProfileImage* entry : tab->avatarGroup.Profiles())
      if (entry->Index() == avatarId && entry->gameObject().name() == "Avatar" + std::to_string(avatarId))
        return entry->lockedGroup;
    // The cast gives this return the same type as the one above, which a lambda without a declared
    // return type requires.
    return static_cast<engine::CanvasGroup*>(nullptr);
  };
  ASSERT_NE(lockOf(4), nullptr);
  EXPECT_EQ(engine::UI::TextView(lockOf(4)->gameObject()).back(), "    Lock \"Level 5\"");

  Win();  // level 4 won: the player is on level 5
  engine.RunFor(1);
  EXPECT_TRUE(profile->AvatarService().IsUnlocked(4));
  EXPECT_TRUE(lockOf(4)->gameObject().activeSelf()) << "not while the page is not shown";
  EXPECT_EQ(lockOf(4)->alpha, 1.0f);

  // Showing the frames must not start the fade on the avatar page, or the unlock would go by
  // unseen.
  tab->SelectTab(ProfileImageType::Frame);
  engine.RunFor(1);
  EXPECT_TRUE(lockOf(4)->gameObject().activeSelf()) << "another page shows";
  EXPECT_EQ(tab->tabEnable->anchoredPosition.x, tab->frameGroup.TabAnchorPosition().x) << "the marker slid";
  tab->SelectTab(ProfileImageType::Avatar);
  engine.RunFor(0.25);
  EXPECT_LT(lockOf(4)->alpha, 1.0f);
  EXPECT_EQ(tab->avatarGroup.canvasGroup->alpha, 1.0f);
  engine.RunFor(0.3);
  EXPECT_FALSE(lockOf(4)->gameObject().activeSelf());
  EXPECT_TRUE(lockOf(5)->gameObject().activeSelf()) << "level 10's stays locked";
}

// The header's and the popup's pictures read the equipped ids a frame after
// the pick tells, when the pick has recorded them.
TEST_F(ProfileManagerTest, EveryProfilePictureFollowsAPickOneFrameLaterAndANewAvatarPunches) {
  UIProfile* pictures[] = {UIProfile::Build(*engine::GameObject::CreateUI("Header")),
                           UIProfile::Build(*engine::GameObject::CreateUI("Popup"))};
  for (UIProfile* picture : pictures) {
    picture->Init();
    EXPECT_EQ(picture->avatarImage->sprite, "avatar_1");
    EXPECT_EQ(picture->bgImage->sprite, profile->BackgroundService().GetCurrentEquipped()->Icon());
    EXPECT_EQ(picture->frameImage->sprite, profile->FrameService().GetCurrentEquipped()->Icon());
  }
  ASSERT_TRUE(EventsOf(*profile->Avatars()[1])->TrySelect());  // avatar 2, free
  ASSERT_TRUE(EventsOf(*profile->Frames()[0])->TrySelect());  // frame 1, free
  for (UIProfile* picture : pictures) EXPECT_EQ(picture->avatarImage->sprite, "avatar_1") << "not before the next frame";
  Step();
  for (UIProfile* picture : pictures) {
    EXPECT_EQ(picture->avatarImage->sprite, "avatar_2");
    EXPECT_EQ(picture->frameImage->sprite, profile->Frames()[0]->Icon());
  }
  float avatarSwing = 0, frameSwing = 0;
  for (int frame = 0; frame < 15; ++frame) {
    Step();
    // Both scales are measured over the same frames, so the frame's 0 shows that only the avatar
    // punches, although both pictures were changed.
    avatarSwing = std::max(avatarSwing, std::abs(pictures[0]->avatarImage->transform().localScale.x - 1));
    frameSwing = std::max(frameSwing, std::abs(pictures[0]->frameImage->transform().localScale.x - 1));
  }
  EXPECT_GT(avatarSwing, 0.05f) << "the avatar punches";
  EXPECT_EQ(frameSwing, 0.0f) << "a frame does not";
  RunFrames(30);
  EXPECT_FLOAT_EQ(pictures[0]->avatarImage->transform().localScale.x, 1.0f);

  // The destroyed picture must have dropped out of the listeners by now, for the next pick would
  // otherwise call into an object that is gone.
  engine::DestroyImmediate(&pictures[1]->gameObject());
  ASSERT_TRUE(EventsOf(*profile->Avatars()[2])->TrySelect());  // a gone picture is not told
  Step();
  EXPECT_EQ(pictures[0]->avatarImage->sprite, "avatar_3");
}

// The shipped catalogue's premium rows are the ids 100 of each kind.
TEST_F(ProfileManagerTest, ThePremiumTrackUnlocksTheFirstPremiumImageOfEachKindSetsTheNotifyFlagAndSaves) {
  // The tier only points at the event, so both have to stay alive until the activation below.
  MulticastEvent<> activated;
  PremiumPassTier tier;
  tier.onPremiumPassActivated = &activated;
  PremiumPassTier::OnBindProfile.Invoke(tier);
  profile->SetNotify(false);
  EXPECT_FALSE(profile->AvatarService().IsUnlocked(100));
  activated.Invoke();
  EXPECT_TRUE(profile->GetNotify());
  for (IProfileService* service : {&profile->AvatarService(), &profile->BackgroundService(), &profile->FrameService()})
    EXPECT_TRUE(service->IsUnlocked(100));
  EXPECT_TRUE(EventsOf(*profile->Avatars().back())->TrySelect()) << "selectable at once";
  StartProfile();
  EXPECT_TRUE(profile->FrameService().IsUnlocked(100)) << "saved";
  EXPECT_EQ(profile->userProfile->AvatarUsedIdx, 100);
  EXPECT_TRUE(profile->Avatars().back()->IsUnlocked());
}

TEST_F(ProfileManagerTest, ASimulatedPlayersPicturesAreCatalogueIdsWithTheirSprites) {
  // The ids are gathered because they are not positions in the list: the premium image has id 100
  // wherever it stands.
  const auto ids = [](const ProfileImages& images) {
    std::set<int> held;
    for (const auto& image : images) held.insert(image->Index());
    return held;
  };
  const std::set<int> avatars = ids(profile->Avatars()), backgrounds = ids(profile->Backgrounds()),
                      frames = ids(profile->Frames());
  ASSERT_FALSE(avatars.empty() || backgrounds.empty() || frames.empty());
  EXPECT_FALSE(avatars.contains(0)) << "id 0 is in no catalogue";
  for (int draw = 0; draw < 200; ++draw) {
    const ProfileImageIndexData drawn = profile->GetRandomProfileImageIndexData();
    EXPECT_TRUE(avatars.contains(drawn.AvatarIdx)) << drawn.AvatarIdx;
    EXPECT_TRUE(backgrounds.contains(drawn.BackgroundIdx)) << drawn.BackgroundIdx;
    EXPECT_TRUE(frames.contains(drawn.FrameIdx)) << drawn.FrameIdx;
  }
  const auto& last = profile->Backgrounds().back();
  EXPECT_EQ(profile->GetBackgroundSpriteFromIndex(last->Index()), last->Icon());
}

TEST(NicknameRulesTest, ANameNeedsThreeToTenAsciiLettersDigitsOrBlanksAndAFilteredWordIsCensoredWhole) {
  namespace R = NicknameRules;
  const std::optional<std::string> none;
  const std::string length = "Characters length must be between 3 to 10";
  const std::string characters = "Only allows letters, numbers and whitespaces";
  // One name under the three rules. An empty optional means the name is accepted; otherwise it
  // holds the message of the refusal.
  struct Case {
    const char* name;
    std::optional<std::string> asTyped;  // the edit tab's and the popup's tests
    std::optional<std::string> stored;   // the manager's gate
    const char* censored;
  };
  // The two gates differ on filtered words. Big DaMn is accepted as typed but refused for storage,
  // while its censored form is refused as typed for the asterisks and accepted for storage.
  // Lengths count characters, not bytes: each accented letter here takes two bytes, so nine of
  // them make 18 bytes and still pass the length rule. Four blanks pass it as well and fail as an
  // empty name. Scrappy and Piss2 stay as they are, since only a whole word is matched.
  const Case cases[] = {
      {"Al", length, length, "Al"},
      {"Alexandrina", length, length, "Alexandrina"},
      {"Ana", none, none, "Ana"},
      {" A b ", none, none, " A b "},
      {"Ana!", characters, characters, "Ana!"},
      {"J\xc3\xa9r\xc3\xb4me", characters, characters, "J\xc3\xa9r\xc3\xb4me"},
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", characters, characters,
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},  // nine letters, not eighteen
      {"    ", "Your name must not be empty", "Your name must not be empty", "    "},
      {"Big DaMn", none, "Your name hasn't changed", "Big ****"},
      {"Big ****", characters, none, "Big ****"},
      {"crap crap", none, "Your name hasn't changed", "**** ****"},
      {"Scrappy", none, none, "Scrappy"},
      {"Piss2", none, none, "Piss2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(R::Refusal(c.name), c.asTyped) << c.name;
    EXPECT_EQ(R::StoreRefusal(c.name), c.stored) << c.name;
    EXPECT_EQ(R::ProfanityFilter().CensorString(c.name), c.censored) << c.name;
  }
}

TEST(NicknameDatabaseTest, ALengthLimitedDrawGivesUpAfterAsManyDrawsAsNames) {
  engine::Engine engine{engine::Engine::Options{.firstScene = "Main", .seed = 7}};
  // All three names are longer than 9, so no draw can meet the limit. The call has to end all the
  // same and hand back a name that is too long.
  NicknameDatabaseSO longOnes{{"Bartholomew", "Maximiliane", "Christopher"}};
  for (int i = 0; i < 20; ++i) EXPECT_GT(longOnes.GetRandomName(9).size(), 9u);
  NicknameDatabaseSO one{{"Christopher"}};
  EXPECT_EQ(one.GetRandomName(9), "Christopher");
  // With two names there are at most two draws, so Ana comes out unless both give the long name: 3
  // times in 4, or about 37 of 50. A single draw would give about 25, which is where the bound
  // lies.
  NicknameDatabaseSO mixed{{"Bartholomew", "Ana"}};
  int shortOnes = 0;
  for (int i = 0; i < 50; ++i) shortOnes += mixed.GetRandomName(9) == "Ana";
  EXPECT_GT(shortOnes, 25) << "a second draw replaces most long first draws";
  EXPECT_EQ(NicknameDatabaseSO{}.GetRandomName(), "Player");
}

}  // namespace
}  // namespace Velmora::Features::Profile
