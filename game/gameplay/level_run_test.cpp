#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/app/popups.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/prefs_extension.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

using ZIDeroRor::Data::ItemType;

std::vector<std::string> EventNames(const ZIDeroRor::AnalyticsManager& analytics) {
  std::vector<std::string> names;
  for (const auto& event : analytics.Events())
    names.push_back(event.name == "track_play" ? "track_play " + event.Get("level_status") : event.name);
  return names;
}

class WinBroadcasts {
 public:
  WinBroadcasts() {
    for (ListenType key : kKeys) ListenerManager::Instance().Register(key, Listener(this, &WinBroadcasts::Heard));
  }
  ~WinBroadcasts() {
    for (ListenType key : kKeys) ListenerManager::Instance().Unregister(key, Listener(this, &WinBroadcasts::Heard));
  }
  // The bus does not say which key called; each key's pass is noted by order.
  void Heard() { ++count; }
  int count = 0;
  static constexpr ListenType kKeys[] = {ListenType::RequestUpdateMasterPassOnWin, ListenType::RequestUpdateLeaguesOnWin,
                                         ListenType::RequestUpdateLeaderBoardOnWin, ListenType::CheckUnlockFeature};
};

TEST_F(LevelRunFixture, AWinningTapOrderWinsAdvancesTheLevelAndPaysTheStars) {
  Start({"R R R"});
  Play();
  EXPECT_EQ(states, (std::vector<GameState>{GameState::Initial, GameState::GameStart}));
  Tap(0, 0);
  Tap(1, 0);
  Tap(2, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return states.back() == GameState::GameWon; }, 10));
  // Input is blocked for 500 ms before the win handler runs.
  const auto& requests = scene.ui->Requests();
  EXPECT_EQ(requests.back(), "Block True");
  EXPECT_EQ(scene.user->CurrentLevel(), 1);
  engine.RunFor(0.45);
  EXPECT_EQ(scene.user->CurrentLevel(), 1);
  engine.RunFor(0.1);
  EXPECT_EQ(scene.user->CurrentLevel(), 2);
  EXPECT_EQ(requests[requests.size() - 3], "Block True");
  EXPECT_EQ(requests[requests.size() - 2], "Block False");
  EXPECT_EQ(requests.back(), "ShowPopup PopupWin");
  RunFrames(2);
  EXPECT_EQ(scene.game->GameResult(), GameResult::Win);
  EXPECT_EQ(scene.user->GetAmountItem(ItemType::Star), 1);
  EXPECT_EQ(scene.game->TempStarCollected(), 0);
  auto* popup = engine::Find<App::PopupWin>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Shown()->IsContinueNextLevel);
  const std::vector<std::string> names = EventNames(*scene.analytics);
  const std::vector<std::string> expected{"track_play level_start", "track_play level_win", "fn_tut_end"};
  std::vector<std::string> level;
  std::copy_if(names.begin(), names.end(), std::back_inserter(level),
               [](const std::string& n) { return n.starts_with("track_play level_") || n.starts_with("fn_"); });
  EXPECT_EQ(level, expected);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
