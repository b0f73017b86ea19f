#include "game/features/profile/profile_manager.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "engine/time/device_clock.hpp"
#include "game/features/nickname_rules.hpp"
#include "game/features/profile/nickname_database_so.hpp"
#include "game/features/profile/popup_profile.hpp"
#include "game/ui/template_parts.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::Profile {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

class ProfileManagerTest : public EngineFixture {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2026, 3, 9, 10, 0, 0, 0, engine::DateTimeKind::Utc), engine::TimeZone::Utc());
  UserDataManager* users = nullptr;
  ProfileManager* profile = nullptr;

  void SetUp() override {
    engine::DeviceClock::SetCurrent(clock);
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    ASSERT_TRUE(record_test::Finish(engine, saves->Init()));
    users = app->AddComponent<UserDataManager>();
    ASSERT_TRUE(record_test::Finish(engine, users->Init()));
    StartProfile();
  }
  void TearDown() override { engine::DeviceClock::SetCurrent(nullptr); }

  void StartProfile() {
    if (profile != nullptr) {
      engine::DestroyImmediate(&profile->gameObject());
      record_test::Drain();
    }
    profile = engine::GameObject::Create("Profile")->AddComponent<ProfileManager>();
    ProfileManager::ConnectTo(*users);
    ASSERT_TRUE(record_test::Finish(engine, profile->Init()));
  }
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
  clock->Advance(engine::TimeSpan::FromDays(60));
  StartProfile();
  EXPECT_EQ(profile->UserName(), name);
  EXPECT_EQ(profile->JoinDate(), "03/2026");
}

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

TEST_F(ProfileManagerTest, TheWinRateStaysWithinZeroToAHundred) {
  profile->SetStatValue(StatsEnum::FirstTryWin, 40);  // a copy from a device further along
  Win();
  EXPECT_EQ(profile->GetStatValue(StatsEnum::WinRate), 100);
  profile->SetWinRate(-5);
  EXPECT_EQ(profile->GetStatValue(StatsEnum::WinRate), 0);
}

TEST_F(ProfileManagerTest, PlayTimeCountsTheWholeSecondsOfEachLevelAndShowsAsDaysHoursMinutes) {
  GameEventDispatcher::Publish(EGameEventName::GameState, EventData{2, "GameStart"});
  clock->Advance(engine::TimeSpan::FromMilliseconds(150'900));
  GameEventDispatcher::Publish(EGameEventName::GameState, EventData{4, "GameWon"});
  EXPECT_EQ(profile->GetStatValue(StatsEnum::PlayTime), 150);
  GameEventDispatcher::Publish(EGameEventName::GameState, EventData{5, "GamePlayAgain"});
  EXPECT_EQ(profile->GetStatValue(StatsEnum::PlayTime), 150);

  const std::pair<int, const char*> cases[] = {{59, "59s"}, {3725, "1h 2m"}, {90061, "1d 1h 1m"}};
  for (const auto& [seconds, text] : cases) {
    profile->SetStatValue(StatsEnum::PlayTime, seconds);
    EXPECT_EQ(profile->GetStatValueString(StatsEnum::PlayTime), text);
  }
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

// The picker's entry of the first coin avatar of the shipped catalogue (500).
TEST_F(ProfileManagerTest, AnImageBoughtWithExactlyItsPriceIsPaidOnceAndThenEquipped) {
  std::shared_ptr<BaseProfileImage> image;
  for (const auto& candidate : profile->Avatars())
    if (candidate->UnlockType() == UnlockType::Coins) {
      image = candidate;
      break;
    }
  ASSERT_TRUE(image);
  ASSERT_EQ(image->Value(), 500);
  auto* object = engine::GameObject::CreateUI("Entry");
  auto* entry = object->AddComponent<UIProfileImage>();
  entry->lockText = UI::TemplateParts::AddText("Lock", object, "");
  entry->selectObj = UI::TemplateParts::AddText("Selected", object, "");
  entry->Init(image);
  EXPECT_TRUE(entry->lockText->gameObject().activeSelf());

  users->SetItem(ItemType::Coin, 499);
  entry->OnClick();
  EXPECT_FALSE(image->IsUnlocked()) << "too few coins";
  users->SetItem(ItemType::Coin, 500);
  entry->OnClick();
  EXPECT_TRUE(image->IsUnlocked());
  EXPECT_FALSE(entry->lockText->gameObject().activeSelf());
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 0);
  users->SetItem(ItemType::Coin, 500);
  entry->OnClick();  // now it equips, and is not paid again
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 500);
  EXPECT_EQ(profile->userProfile->AvatarUsedIdx, image->Index());
  EXPECT_TRUE(entry->selectObj->gameObject().activeSelf());
  StartProfile();
  EXPECT_EQ(profile->userProfile->AvatarUsedIdx, image->Index());
  EXPECT_TRUE(profile->AvatarService().IsUnlocked(image->Index()));
}

TEST(NicknameRulesTest, ANameNeedsThreeToTenAsciiLettersDigitsOrBlanksAndNoFilteredWord) {
  namespace R = NicknameRules;
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"Al", "Characters length must be between 3 to 10"},
      {"Alexandrina", "Characters length must be between 3 to 10"},
      {"Ana", std::nullopt},
      {" A b ", std::nullopt},
      {"Ana!", "Only allows letters, numbers and whitespaces"},
      {"J\xc3\xa9r\xc3\xb4me", "Only allows letters, numbers and whitespaces"},
      {"    ", "Your name must not be empty"},
      {"Big DaMn", "Your name hasn't changed"},
  };
  for (const auto& [name, refusal] : cases) EXPECT_EQ(R::Refusal(name), refusal) << name;
  EXPECT_EQ(R::ProfanityFilter().CensorString("so damn ok"), "so **** ok");
}

TEST(NicknameDatabaseTest, ALengthLimitedDrawGivesUpAfterAsManyDrawsAsNames) {
  engine::Engine engine{engine::Engine::Options{.firstScene = "Main", .seed = 7}};
  NicknameDatabaseSO longOnes{{"Bartholomew", "Maximiliane", "Christopher"}};
  for (int i = 0; i < 20; ++i) EXPECT_GT(longOnes.GetRandomName(9).size(), 9u);
  NicknameDatabaseSO one{{"Christopher"}};
  EXPECT_EQ(one.GetRandomName(9), "Christopher");
  NicknameDatabaseSO mixed{{"Bartholomew", "Ana"}};
  int shortOnes = 0;
  for (int i = 0; i < 50; ++i) shortOnes += mixed.GetRandomName(9) == "Ana";
  EXPECT_GT(shortOnes, 25) << "a second draw replaces most long first draws";
  EXPECT_EQ(NicknameDatabaseSO{}.GetRandomName(), "Player");
}

}  // namespace
}  // namespace Velmora::Features::Profile
