#include "game/app/screen_in_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdk/mediation.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/popups.hpp"
#include "game/boosters/in_game_tool_controllers.hpp"
#include "game/boosters/popup_in_game_tool_base.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "kit/ui/notify_message.hpp"

namespace Velmora::App {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::InGameToolControllerBase;
using ZIDeroRor::UI::PopupMagnet;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A level of two red pairs apart: a parked red car lets the magnet pull the
// other two. The magnet unlocks at `unlock` for 300 coins a pack of three.
class InGameScreenTest : public Gameplay::Testing::LevelRunFixture {
 protected:
  void StartWithMagnetFrom(int unlock) {
    Start({"R G R R G"});
    scene.game->gamePlayConfig->toolConfigs = {
        Gameplay::ToolConfig{.itemType = ItemType::Magnet, .levelUnlock = unlock, .coinsRefill = 300, .amountRefill = 3}};
    Play();
    RunFrames(2);
    screen = scene.ui->GetExistScreen<ScreenInGame>();
    ASSERT_NE(screen, nullptr);
    auto found = std::find_if(screen->toolControllers.begin(), screen->toolControllers.end(),
                              [](const InGameToolControllerBase* tool) { return tool->ItemType() == ItemType::Magnet; });
    ASSERT_NE(found, screen->toolControllers.end());
    magnet = *found;
  }
  std::string Toast() {
    const auto* toast = scene.ui->GetExistNotify<ZIDeroRor::UI::NotifyMessage>();
    return toast != nullptr && !toast->IsHide() ? toast->Message() : "";
  }
  PopupMagnet* BuyPopup() { return scene.ui->GetExistPopup<PopupMagnet>(); }
  int Held(ItemType type) { return scene.user->GetAmountItem(type); }

  ScreenInGame* screen = nullptr;
  InGameToolControllerBase* magnet = nullptr;
};

TEST_F(InGameScreenTest, ALockedBoosterSaysFromWhichLevelAndOpensNothing) {
  StartWithMagnetFrom(5);
  EXPECT_TRUE(Has(engine::UI::TextView(), "      Lock \"Level 5\""));
  magnet->OnClickButton();
  RunFrames(2);
  EXPECT_EQ(Toast(), "Unlocked at level 5!!");
  EXPECT_EQ(BuyPopup(), nullptr);
}

TEST_F(InGameScreenTest, WithNoneHeldTheBoosterSellsAPackForItsPriceThenUsesOneATap) {
  StartWithMagnetFrom(1);
  std::vector<std::string> view = engine::UI::TextView();
  EXPECT_TRUE(Has(view, "      Badge <badge_green>")) << "none held: no count";
  magnet->OnClickButton();
  RunFrames(2);
  PopupMagnet* buy = BuyPopup();
  ASSERT_TRUE(buy != nullptr && !buy->IsHide());
  EXPECT_EQ(buy->coinsToUseTool->text, "300");
  EXPECT_EQ(buy->title->text, "Magnet");

  scene.user->SetItem(ItemType::Coin, 299);
  buy->OnUseCoinButtonClick();
  RunFrames(2);
  EXPECT_EQ(Toast(), "Not enough coins");
  EXPECT_FALSE(buy->IsHide());
  EXPECT_EQ(Held(ItemType::Magnet), 0);
  EXPECT_EQ(Held(ItemType::Coin), 299);
  const auto* shop = scene.ui->GetExistScrollScreen<ScrollScreenShop>();
  EXPECT_TRUE(shop != nullptr && shop->IsShowOverlay()) << "the shop over the level";

  scene.user->SetItem(ItemType::Coin, 300);
  buy->OnUseCoinButtonClick();
  RunFrames(2);
  EXPECT_TRUE(buy->IsHide());
  EXPECT_EQ(Held(ItemType::Coin), 0);
  EXPECT_EQ(Held(ItemType::Magnet), 3);
  view = engine::UI::TextView();
  EXPECT_TRUE(Has(view, "      Badge <badge_red>"));
  EXPECT_TRUE(Has(view, "        Amount \"3\""));

  magnet->OnClickButton();
  RunFrames(2);
  EXPECT_EQ(Toast(), "Can not use magnet now") << "no red car parked yet";
  EXPECT_EQ(Held(ItemType::Magnet), 3);

  Tap(0, 0);
  Settle();
  magnet->OnClickButton();
  Settle();
  EXPECT_EQ(Held(ItemType::Magnet), 2);
  EXPECT_EQ(scene.board.grid->GetActiveCars().size(), 2u) << "the three reds merged";
}

TEST_F(InGameScreenTest, AnAdBuysExactlyOneWhateverThePackHolds) {
  StartWithMagnetFrom(1);
  magnet->OnClickButton();
  RunFrames(2);
  BuyPopup()->OnWatchAdsButtonClick();
  RunFrames(5);
  EXPECT_EQ(Held(ItemType::Magnet), 1);
  EXPECT_TRUE(BuyPopup()->IsHide());
}

}  // namespace
}  // namespace Velmora::App
