/*
 * Shows the chest and gift reward popups through a UI manager and steps time by hand, checking
 * what stands on screen at chosen moments and what is left after closing. The fixture registers
 * the templates and creates the manager and the audio that the popups work with. The chest tests
 * hold the task returned by the show call, since its completion is what a waiting caller depends
 * on. The gift test reads the popup's own lists between frames, because its rewards arrive over
 * several frames and their cells are measured only afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/text_view.hpp"
#include "game/ui/popup_open_chest_reward.hpp"
#include "game/ui/popup_open_gift_reward.hpp"
#include "game/ui/reward_popup_templates.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::UI {
namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

class RewardPopupsTest : public EngineFixture {
 protected:
  // The templates are registered before any test asks the manager for a popup. The audio's Init is
  // started without being awaited, and the two frames give it time to run before the test body
  // begins.
  void SetUp() override {
    RegisterRewardPopupTemplates();
    ui = engine::GameObject::Create("UI")->AddComponent<ZIDeroRor::UI::BaseUIManager>();
    audio = engine::GameObject::Create("Audio")->AddComponent<ZIDeroRor::AudioManager>();
    audio->Init().Forget();
    RunFrames(2);
  }
  // Registered templates outlive a single test, so they are cleared here and SetUp registers them
  // afresh for the next one.
  void TearDown() override { engine::Templates::Clear(); }

  ZIDeroRor::UI::BaseUIManager* ui = nullptr;
  ZIDeroRor::AudioManager* audio = nullptr;
};

const std::vector<Item> kThree = {{ItemType::Coin, 100}, {ItemType::Magnet, 2}, {ItemType::Shuffle, 1}};

TEST_F(RewardPopupsTest, AChestPopsItsCataloguedRewardsTogetherWithConfettiAndCloseRemovesThem) {
  std::vector<Item> rewards = kThree;
  // Placed second rather than last, so the list is Coin, None, Magnet, Shuffle: the skipped entry
  // must not stop the ones after it, and four rewards give three views.
  rewards.insert(rewards.begin() + 1, Item{ItemType::None, 5});  // not catalogued: no view
  engine::Task<void> wait = ui->ShowPopupAndWaitForHideAsync<PopupOpenChestReward>(PopupOpenChestRewardData(rewards));
  RunFrames(2);
  auto* popup = ui->GetExistPopup<PopupOpenChestReward>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Items().size(), 3u);
  // Reads the scales anew at each call, so the same lambda serves before, during and after the
  // pop.
  const auto scales = [&] {
    std::vector<float> out;
    for (const auto& item : popup->Items()) out.push_back(item.get()->transform().localScale.x);
    return out;
  };
  EXPECT_EQ(scales(), (std::vector<float>{0, 0, 0})) << "the delay of 0.15 s before they pop";
  // 0.3 s is past the 0.15 s delay but before the pop ends, so a scale above zero is expected
  // here.
  engine.RunFor(0.3);
  const std::vector<float> midway = scales();
  EXPECT_GT(midway[0], 0);
  // A set drops equal values, so a size of 1 means the three scales are exactly the same.
  EXPECT_EQ(std::set<float>(midway.begin(), midway.end()).size(), 1u) << "all three grow together";
  engine.RunFor(0.5);
  EXPECT_EQ(scales(), (std::vector<float>{1, 1, 1}));
  EXPECT_TRUE(popup->uIParticles[0]->isPlaying());
  EXPECT_EQ(std::count(audio->Played().begin(), audio->Played().end(), ZIDeroRor::SoundType::Confetti), 1);
  const std::string view = engine::UI::TextViewString();
  EXPECT_NE(view.find("Icon <magnet_reward>\n"), std::string::npos) << view;
  EXPECT_NE(view.find("Amount \"x2\"\n"), std::string::npos) << view;

  // A copy of the handles, taken before the click, so the views can still be asked for once the
  // popup has let go of them. A handle gives null when its object is gone.
  std::vector<engine::Handle<ZIDeroRor::UI::ItemUI>> shown = popup->Items();
  EXPECT_TRUE(engine::UI::Click("CloseButton").taken);
  RunFrames(2);
  EXPECT_TRUE(wait.IsCompleted());
  for (const auto& item : shown) EXPECT_EQ(item.get(), nullptr);
  EXPECT_FALSE(popup->uIParticles[0]->isPlaying());
}

TEST_F(RewardPopupsTest, AChestWithNothingCataloguedEndsItsCallersWaitAtOnce) {
  engine::Task<void> wait =
      ui->ShowPopupAndWaitForHideAsync<PopupOpenChestReward>(PopupOpenChestRewardData({{ItemType::None, 3}}));
  RunFrames(2);
  EXPECT_TRUE(wait.IsCompleted()) << "nothing shows, so nothing would ever hide";
  auto* popup = ui->GetExistPopup<PopupOpenChestReward>();
  // Both outcomes are accepted: a popup that does not exist, or one that exists but is hidden.
  EXPECT_TRUE(popup == nullptr || popup->IsHide());
}

TEST_F(RewardPopupsTest, AGiftPlacesEachRewardInItsOwnCellAFrameAtATime) {
  std::vector<Item> rewards = kThree;
  rewards.push_back({ItemType::ExtraSlot, 1});
  // The second showing repeats every check, so anything the first one left behind, such as old
  // cells or a disabled grid, would fail it.
  for (int showing = 0; showing < 2; ++showing) {
    ui->ShowPopup<PopupOpenGiftReward>(OpenGiftPopupParam{{}, rewards}).Forget();
    // Only one frame, to catch the popup while rewards are still being added and the grid still
    // lays them out.
    RunFrames(1);
    auto* popup = ui->GetExistPopup<PopupOpenGiftReward>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gridLayout->enabled()) << "showing " << showing;
    EXPECT_LT(popup->ItemSpawn().size(), 4u) << "a reward a frame";
    EXPECT_TRUE(popup->TempPos().empty()) << "the cells are measured once all are laid out";
    // Five more frames cover the four rewards at one a frame and the measuring that follows, after
    // which the grid is off and no longer places anything.
    RunFrames(5);
    ASSERT_EQ(popup->ItemSpawn().size(), 4u);
    ASSERT_EQ(popup->TempPos().size(), 4u);
    EXPECT_FALSE(popup->gridLayout->enabled());
    std::set<std::pair<float, float>> cells;
    // Two rewards in the same cell would give the same pair and leave fewer than four entries.
    for (const engine::Vector3& cell : popup->TempPos()) cells.insert({cell.x, cell.y});
    EXPECT_EQ(cells.size(), 4u) << "one cell each";

    popup->ShowRewardAndRunAnim();
    engine.RunFor(1.1);
    // Rewards and measured cells match by index: after the animation reward i hangs under the
    // holder, at full size, on the spot measured for it.
    for (std::size_t i = 0; i < 4; ++i) {
      ZIDeroRor::UI::ParticleItemUI* item = popup->ItemSpawn()[i].get();
      EXPECT_EQ(item->gameObject().parent(), popup->m_HolderTF);
      EXPECT_FLOAT_EQ(item->transform().position().x, popup->TempPos()[i].x);
      EXPECT_FLOAT_EQ(item->transform().position().y, popup->TempPos()[i].y);
      EXPECT_EQ(item->transform().localScale.x, 1);
    }
    popup->CloseButton();
    RunFrames(1);
    EXPECT_TRUE(popup->ItemSpawn().empty());
    EXPECT_TRUE(popup->TempPos().empty());
    EXPECT_TRUE(popup->gridLayout->enabled());
  }
}

}  // namespace
}  // namespace Velmora::UI
