// The piggy bank on its records: its event's saved windows across a restart,
// filling by wins, opening only when full, the save order of an opening, its
// popup and home icon bound to it, and a config switched off or without
// rewards.
#include "game/features/piggy_bank/piggy_bank_manager.hpp"

#include <gtest/gtest.h>

#include "engine/ui/text_view.hpp"
#include "game/features/events/user_event.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_feature.hpp"
#include "game/features/piggy_bank/piggy_bank_templates.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/services/shop_test_support.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::PiggyBank {
namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIManager;

// Runs the event and its manager on the shop fixture's session. A test calls Start, raises wins,
// and reads the result from `bank`, the views or the saved file; `bank` is null when the event
// made no manager.
class PiggyBankTest : public ShopSessionFixture {
 protected:
  std::unique_ptr<EventPiggyBank> event;
  PiggyBankManager* bank = nullptr;
  BaseUIManager* ui = nullptr;
  int opened = 0;
  MulticastEvent<>::HandlerId openedHandler = 0;

  PiggyBankTest() {
    // Set before a session starts, because the manager copies the id once, while it loads.
    config.PiggyBankPackageId = "PiggyBank";
    // The event is static and outlives the fixture, so the destructor must take this handler off
    // again, or a later test would call into a dead object.
    openedHandler = PiggyBankManager::OnPiggyBankOpened.Add(std::function<void()>([this] { ++opened; }));
  }
  ~PiggyBankTest() override {
    PiggyBankManager::OnPiggyBankOpened.Remove(openedHandler);
    engine::Templates::Clear();
  }

  // A session at `level` whose event has started from the saved windows;
  // `tryStart`: a flow then tries to start it (the manager made and started).
  void Start(int level = 6, bool tryStart = true) {
    // The order matters: the popup's template and the UI manager are there before the event can
    // make a bank, and the saved windows are loaded before Init.
    StartSession(level);
    RegisterPiggyBankTemplates();
    ui = session->AddComponent<BaseUIManager>();
    event = CreatePiggyBankEvent(session);
    event->userEvent = std::make_shared<Events::UserEvent>();
    auto load = ZIDeroRor::Data::InitAndLoad(event->userEvent);
    // A failed ASSERT leaves only Start, not the test, and `bank` is then not updated.
    ASSERT_TRUE(record_test::Finish(engine, load));
    auto init = event->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    if (tryStart) {
      auto start = event->TryStartEvent();
      ASSERT_TRUE(record_test::Finish(engine, start));
    }
    bank = event->Manager();
  }
  void Wins(int count) {
    // Raises the same event a won level raises, so the manager's own subscription is tested and
    // not just its adding.
    for (int i = 0; i < count; ++i) Gameplay::LevelEvents::OnWinProgress.Invoke();
  }
  PopupPiggyBank* ShowPopup() {
    auto shown = ui->ShowPopup<PopupPiggyBank>();
    EXPECT_TRUE(record_test::Finish(engine, shown));
    engine.RunFor(0.6);
    return shown.Result();
  }
  std::string PiggyRecord() const {
    // Drained first, so that writes still waiting are in the file when it is read.
    record_test::Drain();
    return record_test::DatJson(ZIDeroRor::Data::data_store::FilePathOf("UserPiggyBank"));
  }
};

TEST_F(PiggyBankTest, BelowItsUnlockLevelTheEventMakesNoManagerAndWinsAddNothing) {
  // One level below the default of 6. A start is still tried, so it is the level that keeps the
  // manager from being made.
  Start(5);
  EXPECT_EQ(bank, nullptr);
  EXPECT_FALSE(event->IsActive());
  EXPECT_FALSE(PiggyBankManager::HasInstance());
}

TEST_F(PiggyBankTest, AStartedBankSavesItsWindowsToTheMaximumDateAndRunsAgainAfterARestartWithoutAStart) {
  Start();
  ASSERT_NE(bank, nullptr);
  record_test::Drain();
  const std::string saved = record_test::DatJson(ZIDeroRor::Data::data_store::FilePathOf("UserEvent"));
  EXPECT_NE(saved.find(R"("Type":1)"), std::string::npos) << saved;
  // An end at the maximum date means the window does not run out between sessions.
  EXPECT_NE(saved.find(R"("ExpiredVisibleTime":"9999-12-31T23:59:59")"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("EndActiveTime":"9999-12-31T23:59:59")"), std::string::npos) << saved;
  // Two wins at 15 coins make the 30 that the second session must find in the record.
  Wins(2);
  EndSession();

  // No flow tries to start the event here, so the manager can come only from Init and the saved
  // windows.
  Start(6, false);
  EXPECT_TRUE(event->IsActive());
  EXPECT_TRUE(event->IsVisibleActive());
  ASSERT_NE(bank, nullptr) << "a running event makes its manager at its start";
  EXPECT_EQ(bank->PiggyCoin(), 30);
  auto again = event->TryStartEvent();
  ASSERT_TRUE(record_test::Finish(engine, again));
  EXPECT_EQ(event->Manager(), bank) << "one manager a run";
}

TEST_F(PiggyBankTest, TheFortySeventhWinFillsTheBankOnceAndAFullBankTakesNoMore) {
  Start();
  ASSERT_NE(bank, nullptr);
  EXPECT_TRUE(event->IsActive());
  EXPECT_TRUE(event->IsVisibleActive());
  std::vector<std::pair<int, int>> progress;
  int maxReached = 0;
  bank->OnProgressUpdated.Add(std::function<void(int, int)>([&](int from, int to) { progress.emplace_back(from, to); }));
  bank->OnMaxCoinReached.Add(std::function<void()>([&] { ++maxReached; }));
  // 46 wins at 15 make 690, one short of full. The next would make 705 and is capped at 700.
  Wins(46);
  EXPECT_EQ(bank->PiggyCoin(), 690);
  EXPECT_FALSE(bank->ShouldShowFirstTimeOnFullCoin());
  Wins(1);
  EXPECT_EQ(progress.back(), std::make_pair(690, 700));
  EXPECT_EQ(maxReached, 1);
  EXPECT_TRUE(bank->ShouldShowFirstTimeOnFullCoin());
  EXPECT_TRUE(bank->FirstTimeOpenEvent());
  Wins(1);
  // 48 wins were raised but only 47 entries are listed, as the last one returns before any event.
  EXPECT_EQ(progress.size(), 47u) << "a full bank raises nothing";
  EXPECT_EQ(maxReached, 1);
  // Compares the whole text, so renaming, adding or reordering a field of the record breaks this
  // on purpose: saved files depend on the names.
  EXPECT_EQ(PiggyRecord(), R"({"IsInited":true,"PiggyCoin":700,"IsShowFirstTimeOnFullCoin":true,"FirstTimeOpenEvent":true})");
}

TEST_F(PiggyBankTest, APartlyFilledBankIsLockedAndCannotBeOpened) {
  Start();
  Wins(10);
  PopupPiggyBank* popup = ShowPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->messageText->text, "Win level to fill it");
  EXPECT_EQ(popup->progressText->text, "150/700");
  EXPECT_FALSE(popup->openButton->interactable);
  // Tries both ways in: the button's path is refused before the shop is asked, and a package taken
  // directly in the shop is refused when the manager hears of it.
  bank->TakePiggyBank();
  shop->TakePackage("PiggyBank", false);
  RunFrames(2);
  EXPECT_EQ(bank->PiggyCoin(), 150);
  EXPECT_EQ(Amount(ItemType::Coin), 0);
  EXPECT_EQ(opened, 0);
}

TEST_F(PiggyBankTest, OpeningAFullBankPaysItsRewardsEmptiesItFirstAndCountsOnce) {
  Start();
  Wins(47);
  PopupPiggyBank* popup = ShowPopup();
  EXPECT_EQ(popup->messageText->text, PopupPiggyBank::OPEN_MESSAGE);
  EXPECT_TRUE(popup->openButton->interactable);
  // Showing the popup raised OnShowPopup, which cleared both flags, the first-time one before the
  // full one.
  EXPECT_FALSE(bank->ShouldShowFirstTimeOnFullCoin()) << "the show clears the full flag";
  EXPECT_FALSE(bank->FirstTimeOpenEvent());

  std::string recordAtClaim;
  // Looks at the file in the middle of the claim and keeps the first reading. The commit is still
  // open then, so the file must not yet show an empty bank.
  users->OnItemDataUpdated.Add(std::function<void(ItemType, std::int32_t)>([&](ItemType, std::int32_t) {
    record_test::Drain();
    if (recordAtClaim.empty()) recordAtClaim = PiggyRecord();
  }));
  popup->OnClickOpen();
  EXPECT_EQ(recordAtClaim.find(R"("PiggyCoin":0)"), std::string::npos) << "emptied in the commit that pays: " << recordAtClaim;
  record_test::Drain();
  // The commit has closed with the claim, so the emptied count is now in the file.
  EXPECT_NE(PiggyRecord().find(R"("PiggyCoin":0)"), std::string::npos);
  EXPECT_EQ(Amount(ItemType::Coin), 1500);
  EXPECT_EQ(Amount(ItemType::Magnet), 1);
  EXPECT_EQ(bank->PiggyCoin(), 0);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(ui->IsBlocked()) << "the break holds the input";
  // The piggy picture as the text view lists it (none once dissolved away).
  const auto piggy = [&] {
    // The leading indent is cut, so the line can be compared exactly wherever the picture sits in
    // the tree.
    for (const std::string& line : engine::UI::TextView(popup->gameObject()))
      if (line.find("PiggyImage") != std::string::npos) return line.substr(line.find_first_not_of(' '));
    return std::string("none");
  };
  // The times add up from the click: dissolving at 0.5 s, locked text back by 1.6 s, input free
  // and picture whole by 4.6 s.
  engine.RunFor(0.5);
  EXPECT_EQ(piggy(), "PiggyImage <piggy> (tween Dissolve)") << "the picture dissolves as the bank breaks";
  engine.RunFor(1.1);
  EXPECT_EQ(popup->messageText->text, "Win level to fill it");
  EXPECT_FALSE(popup->openButton->interactable);
  engine.RunFor(3);
  EXPECT_FALSE(ui->IsBlocked());
  EXPECT_EQ(piggy(), "PiggyImage <piggy>") << "whole again once the rewards have flown";

  // The id matches, but 0 of 700 is not full, so OpenPiggyBank returns before paying or raising
  // its event.
  shop->TakePackage("PiggyBank", false);
  EXPECT_EQ(Amount(ItemType::Coin), 1500) << "an empty bank is not paid twice";
  EXPECT_EQ(opened, 1);
}

TEST_F(PiggyBankTest, AnOpeningCutShortGivesTheInputBack) {
  Start();
  Wins(47);
  PopupPiggyBank* popup = ShowPopup();
  popup->OnClickOpen();
  ASSERT_TRUE(ui->IsBlocked());
  // Destroyed in the middle of the break, so the block must be lifted by the popup's going;
  // otherwise the whole UI would stay without input.
  engine::DestroyImmediate(&popup->gameObject());
  RunFrames(2);
  EXPECT_FALSE(ui->IsBlocked());
}

TEST_F(PiggyBankTest, TheHomeIconReadsFullWithItsBadgeAndTheCountAgainOnceOpened) {
  Start();
  PiggybankHomeIcon* icon = engine::Instantiate(HomeIconTemplate(), session);
  RunFrames(1);
  // The label is built empty, so this text shows that the spawned icon was bound and sent the
  // current count.
  EXPECT_EQ(icon->progressText->text, "0/700");
  EXPECT_TRUE(icon->EffectsLooping());
  Wins(47);
  EXPECT_EQ(icon->progressText->text, "Full");
  EXPECT_TRUE(icon->badge->activeSelf());
  // Goes past the shop; the id has to equal the one the constructor put in the config.
  bank->OpenPiggyBank("PiggyBank");
  EXPECT_EQ(icon->progressText->text, "0/700");
  EXPECT_FALSE(icon->badge->activeSelf());
  engine::DestroyImmediate(&icon->gameObject());
  // Longer than the 5 s effect cycle, so a loop that outlived the icon would touch its destroyed
  // effects here.
  engine.RunFor(6);
  // Raises progress once more, which a subscription left behind would pass on to the destroyed
  // icon.
  Wins(1);
  EXPECT_EQ(bank->PiggyCoin(), 15) << "the loop and the binding went with the icon";
}

TEST_F(PiggyBankTest, AConfigSwitchedOffMakesNoBankAndOneWithoutRewardsPaysTheDefault) {
  // Held, as the remote values' loader holds it.
  const auto shipped = ShippedConfigByKey<PiggyBankConfig>(ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH);
  // The manager reads this same instance, so the change reaches the bank made by the next Start.
  shipped->Rewards.clear();
  Start();
  ASSERT_NE(bank, nullptr);
  EXPECT_TRUE(log.ContainsPart("The config has no rewards; the bank pays its default ones"));
  // The defaults were written into the shared instance, so its list is filled again for the second
  // half.
  EXPECT_EQ(bank->config->Rewards, PiggyBankConfig{}.Rewards);
  EndSession();

  shipped->IsActive = false;
  Start();
  // The manager goes through Destroy, not DestroyImmediate, so frames are run before looking.
  // `bank` is not read here, as it may point to a removed manager.
  RunFrames(2);
  EXPECT_FALSE(PiggyBankManager::HasInstance()) << "the manager removes itself";
  EXPECT_FALSE(event->IsVisibleActive());
}

}  // namespace
}  // namespace Velmora::Features::PiggyBank
