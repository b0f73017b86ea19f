// The chapters with their widget and popup over the UI manager and the
// player record: won levels, completions with and without the popup, the
// replays past the configured chapters, and the faults they must survive.

#include "game/features/chapters/chapter_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/io/prefs.hpp"
#include "game/features/chapters/chapter_ui_manager.hpp"
#include "game/features/chapters/chapters_templates.hpp"
#include "game/features/chapters/popup_chapter_completed.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::Chapters {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

// Counts the broadcasts a test hears.
struct Ear {
  int themes = 0;
  int backHome = 0;
  void OnTheme() { ++themes; }
  void OnBackHome() { ++backHome; }
};

class ChapterTest : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterChapterTemplates();
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto init = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    users = app->AddComponent<UserDataManager>();
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
    ListenerManager::Instance().Register(ListenType::UpdateIngameChapterTheme, Listener(&ear, &Ear::OnTheme));
    ListenerManager::Instance().Register(ListenType::BackHome, Listener(&ear, &Ear::OnBackHome));
  }
  void TearDown() override {
    ListenerManager::Instance().Unregister(ListenType::UpdateIngameChapterTheme, Listener(&ear, &Ear::OnTheme));
    ListenerManager::Instance().Unregister(ListenType::BackHome, Listener(&ear, &Ear::OnBackHome));
    engine::Templates::Clear();
  }

  // A started manager over chapters of these level counts, each paying
  // 100 times its number in coins, and its record as `record` leaves it.
  void StartChapters(std::vector<int> levels, const UserChapter& record) {
    std::vector<ChapterInfo> rows;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      rows.push_back({number, levels[i], {{ItemType::Coin, 100 * number}}});
    }
    StartChapters(std::move(rows), record);
  }
  void StartChapters(std::vector<ChapterInfo> rows, const UserChapter& record) {
    chapters = engine::GameObject::Create("Chapters")->AddComponent<ChapterManager>();
    chapters->config = std::make_shared<ChapterConfig>();
    chapters->config->chapterInfos = std::move(rows);
    auto init = chapters->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    chapters->data->CurrentChapter = record.CurrentChapter;
    chapters->data->CurrentChapterProgress = record.CurrentChapterProgress;
    chapters->data->UpdateUserDataStatus = record.UpdateUserDataStatus;
    chapters->data->CachedRandomChapter = record.CachedRandomChapter;
  }
  static UserChapter Record(int chapter, int progress, int cached = -1) {
    UserChapter record;
    record.CurrentChapter = chapter;
    record.CurrentChapterProgress = progress;
    record.UpdateUserDataStatus = true;
    record.CachedRandomChapter = cached;
    return record;
  }
  void AddWidget() {
    widget = AddChapterWidget(engine::GameObject::CreateUI("Home"));
    widget->Init();
  }
  PopupChapterCompleted* Popup() const { return ui->GetExistPopup<PopupChapterCompleted>(); }
  // A won level as the level run tells it (its step saved with the win),
  // then the after-win flow's chapter sequence.
  engine::Task<void> WinLevel() {
    Gameplay::LevelEvents::OnWinProgress.Invoke();
    return chapters->IncreaseChapterProgress();
  }
  // A won level into its completed popup, up to where it takes the tap (the
  // input, held since the win, comes back).
  engine::Task<void> WinIntoPopup() {
    engine::Task<void> win = WinLevel();
    EXPECT_TRUE(engine.RunUntil([&] { return Popup() != nullptr && !Popup()->IsHide() && !ui->IsBlocked(); }, 6));
    EXPECT_TRUE(Popup()->CanClick());
    return win;
  }
  std::string SavedRecord() {
    record_test::Drain();
    return record_test::DatJson(chapters->data->FilePath());
  }

  Ear ear;
  UserDataManager* users = nullptr;
  BaseUIManager* ui = nullptr;
  ChapterManager* chapters = nullptr;
  ChapterUIManager* widget = nullptr;
};

TEST_F(ChapterTest, AnOlderRecordIsTakenOverOnceAndTheWidgetFillsToItsProgress) {
  users->SetCurrentChapter(1);
  users->SetCurrentLevel(4);
  StartChapters({10, 10}, UserChapter{});
  AddWidget();
  RunFrames(2);
  EXPECT_TRUE(ui->IsBlocked()) << "while the bar fills";
  EXPECT_EQ(widget->progressTxt->text, "") << "the text follows the fill";
  engine.RunFor(1.1);
  EXPECT_FLOAT_EQ(widget->FillAmount(), 0.3f);
  EXPECT_EQ(widget->progressTxt->text, "3/10");
  EXPECT_EQ(widget->chapterTxt->text, "Chapter 1");
  EXPECT_EQ(widget->homeBackground->sprite, "chapter_home_1");
  EXPECT_FALSE(ui->IsBlocked());
  EXPECT_EQ(SavedRecord(),
            R"({"IsInited":true,"CurrentChapter":1,"CurrentChapterProgress":3,"UpdateUserDataStatus":true,"CachedRandomChapter":-1})");

  users->SetCurrentLevel(9);
  chapters->CheckAndUpdataOldData();
  EXPECT_EQ(chapters->GetCurrentProgress(), 3) << "taken over once";
}

TEST_F(ChapterTest, AWinThatCompletesAChapterPaysItAndShowsTheNextInItsPopup) {
  users->SetCurrentLevel(31);
  StartChapters({10, 10, 10, 15, 15}, Record(3, 9));
  AddWidget();
  engine.RunFor(1.1);
  const int coins = users->GetAmountItem(ItemType::Coin);

  engine::Task<void> win = WinIntoPopup();
  EXPECT_EQ(chapters->GetCurrentChapter(), 4);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), coins + 300) << "chapter 3's reward";
  EXPECT_EQ(SavedRecord(),
            R"({"IsInited":true,"CurrentChapter":4,"CurrentChapterProgress":0,"UpdateUserDataStatus":true,"CachedRandomChapter":-1})");
  PopupChapterCompleted* popup = Popup();
  EXPECT_EQ(popup->chapterNameTxt->text, "Chapter 4");
  EXPECT_EQ(popup->chapterInfoTxt->text, "Level 31-45");
  EXPECT_EQ(popup->tempBgImg->sprite, "chapter_mini_4");
  ASSERT_EQ(popup->RewardViews().size(), 1u);
  EXPECT_EQ(popup->RewardViews()[0].get()->quantity->text, "300");
  EXPECT_FALSE(ui->IsBlocked()) << "free while the popup waits for the tap";
  engine.RunFor(1.1);
  EXPECT_EQ(widget->progressTxt->text, "0/15");
  EXPECT_FLOAT_EQ(widget->FillAmount(), 0);
  EXPECT_EQ(ear.themes, 0) << "the board's theme changes once the popup has closed";

  popup->ButtonContinueClicked();
  engine.RunFor(2.0);
  EXPECT_EQ(widget->chapterTxt->text, "Chapter 3") << "the home turns at 2.1 s";
  EXPECT_TRUE(ui->IsBlocked());
  engine.RunFor(0.2);
  EXPECT_EQ(widget->chapterTxt->text, "Chapter 4");
  EXPECT_EQ(widget->homeBackground->sprite, "chapter_home_4");
  EXPECT_FALSE(popup->IsHide()) << "the popup hides 0.5 s later";
  engine.RunFor(0.6);
  EXPECT_TRUE(popup->IsHide());
  EXPECT_TRUE(win.IsCompleted());
  EXPECT_EQ(ear.themes, 1);
  EXPECT_EQ(ear.backHome, 1);
  EXPECT_FALSE(ui->IsBlocked());
  ASSERT_TRUE(Gameplay::LevelQueries::ChapterThemeInUse);
  EXPECT_EQ(Gameplay::LevelQueries::ChapterThemeInUse()->inGame, "chapter_theme_4");
}

TEST_F(ChapterTest, ATapBeforeTheFrameHasArrivedIsIgnoredAndASecondPopupShowsOnlyItsOwnRewards) {
  StartChapters({1, 1, 5}, Record(1, 0));
  AddWidget();
  engine.RunFor(1.1);
  engine::Task<void> first = WinLevel();
  ASSERT_TRUE(engine.RunUntil([&] { return Popup() != nullptr; }, 4));
  Popup()->ButtonContinueClicked();
  engine.RunFor(3.0);
  EXPECT_FALSE(Popup()->IsHide()) << "the early tap did nothing";
  Popup()->ButtonContinueClicked();
  ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted(); }, 4));

  engine::Task<void> second = WinIntoPopup();
  ASSERT_EQ(Popup()->RewardViews().size(), 1u);
  EXPECT_EQ(Popup()->RewardViews()[0].get()->quantity->text, "200");
  EXPECT_EQ(Popup()->rewardSpawnParent->childCount(), 1u);
  EXPECT_EQ(chapters->GetChapterRewardItems(1)->size(), 1u) << "the configured list stays whole";
}

TEST_F(ChapterTest, PastTheLastChapterEachCompletionReplaysADifferentDrawnChapter) {
  StartChapters({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, Record(9, 0));
  WinLevel().Forget();
  ASSERT_TRUE(engine.RunUntil([&] { return !ui->IsBlocked(); }, 3));
  EXPECT_EQ(chapters->GetCurrentChapter(), 10);
  EXPECT_EQ(chapters->data->CachedRandomChapter, -1) << "the last chapter is played as itself";

  int previous = -1;
  for (int chapter = 11; chapter <= 16; ++chapter) {
    WinLevel().Forget();
    ASSERT_TRUE(engine.RunUntil([&] { return chapters->GetCurrentChapter() == chapter && !ui->IsBlocked(); }, 3));
    const int drawn = chapters->data->CachedRandomChapter;
    EXPECT_GE(drawn, 4);
    EXPECT_LE(drawn, 9);
    EXPECT_NE(drawn, previous);
    EXPECT_NE(SavedRecord().find("\"CachedRandomChapter\":" + std::to_string(drawn)), std::string::npos);
    previous = drawn;
  }
}

TEST_F(ChapterTest, AWidgetStartThatFindsAChapterCompletedMovesOnWithoutAPopup) {
  StartChapters({10, 10, 10}, Record(2, 10));
  AddWidget();
  engine.RunFor(0.5);
  EXPECT_EQ(chapters->GetCurrentChapter(), 3);
  EXPECT_GT(chapters->data->CachedRandomChapter, 0) << "the draw begins at the last chapter on this path";
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 200);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(ear.themes, 1);
  EXPECT_EQ(widget->progressTxt->text, "0/10");
  EXPECT_FALSE(ui->IsBlocked());
}

TEST_F(ChapterTest, AChapterWithoutARowIsLoggedAndNeverCompletes) {
  StartChapters(std::vector<ChapterInfo>{{1, 10, {}}, {3, 10, {}}}, Record(2, 0));  // chapter 2 left out
  AddWidget();
  engine.RunFor(1.1);
  WinLevel().Forget();
  engine.RunFor(1.1);
  EXPECT_TRUE(log.Contains("Cannot find level in chapter for chapter: 2"));
  EXPECT_FLOAT_EQ(widget->FillAmount(), 0);
  EXPECT_EQ(widget->progressTxt->text, "1/0");
  EXPECT_FALSE(chapters->CheckChapterCompleted());
  EXPECT_FALSE(ui->IsBlocked());
}

TEST_F(ChapterTest, TheInputComesBackWhenThePopupOrTheManagerGoesMidSequence) {
  StartChapters({1, 1, 1}, Record(1, 0));
  AddWidget();
  engine.RunFor(1.1);
  engine::Task<void> win = WinIntoPopup();
  Popup()->ButtonContinueClicked();
  engine.RunFor(0.5);
  ASSERT_TRUE(ui->IsBlocked()) << "the closing animation holds the input";
  engine::Destroy(&Popup()->gameObject());
  RunFrames(3);
  EXPECT_TRUE(win.IsCompleted());
  EXPECT_FALSE(ui->IsBlocked());

  engine::Task<void> next = WinLevel();
  RunFrames(5);
  ASSERT_TRUE(ui->IsBlocked());
  engine::Destroy(&chapters->gameObject());
  engine.RunFor(1.2);  // the bar's fill the sequence waited for ends
  EXPECT_FALSE(ui->IsBlocked());
}

TEST_F(ChapterTest, AChapterIsSavedAsDoneInTheCommitThatPaysItsReward) {
  StartChapters({2, 5}, Record(1, 1));
  std::string savedAtThePayment;
  const auto paid = users->OnItemDataUpdated.Add(std::function<void(ItemType, std::int32_t)>([&](ItemType, std::int32_t) {
    record_test::Drain();
    if (savedAtThePayment.empty() && std::filesystem::exists(chapters->data->FilePath())) savedAtThePayment = SavedRecord();
  }));
  WinLevel().Forget();
  ASSERT_TRUE(engine.RunUntil([&] { return !ui->IsBlocked(); }, 3));
  users->OnItemDataUpdated.Remove(paid);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 100);
  EXPECT_EQ(savedAtThePayment.find(R"("CurrentChapter":2)"), std::string::npos)
      << "nothing of the claim lands before its commit: " << savedAtThePayment;
  record_test::Drain();
  EXPECT_EQ(SavedRecord(),
            R"({"IsInited":true,"CurrentChapter":2,"CurrentChapterProgress":0,"UpdateUserDataStatus":true,"CachedRandomChapter":-1})");
}

}  // namespace
}  // namespace Velmora::Features::Chapters
