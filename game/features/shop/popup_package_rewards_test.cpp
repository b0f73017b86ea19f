// The package rewards popup's reveal: its item views laid out in a row while
// it shows, its confetti once every item has grown in, both gone at its hide.
#include "game/features/shop/popup_package_rewards.hpp"

#include <gtest/gtest.h>

#include "engine/ui/layout_group.hpp"
#include "game/ui/template_parts.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::Shop {
namespace {

using ZIDeroRor::Data::ItemType;

// Drives the popup with its default delays, 0.2 s before the first item and 0.15 s after each, and
// checks the state between those steps.
TEST_F(EngineFixture, TheRewardsStandInARowAndTheConfettiPlaysOnceEveryItemHasGrownIn) {
  ZIDeroRor::Data::ItemSO catalogue;
  // Both reward types are in the catalogue, so Show does not refuse to open.
  catalogue.items = {{ItemType::Coin, "coin", "coin_reward", ""}, {ItemType::Magnet, "magnet", "magnet_reward", "x"}};
  engine::GameObject* object = engine::GameObject::CreateUI("PopupPackageRewards");
  auto* popup = object->AddComponent<PopupPackageRewards>();
  popup->itemSO = &catalogue;
  popup->itemTemplate = UI::TemplateParts::ItemViewTemplate("Item");
  popup->itemsRewardParent = engine::GameObject::CreateUI("Rewards", object);
  auto* row = popup->itemsRewardParent->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  // Starts switched off, so the enabled check after Show proves that the popup switched it on.
  row->SetEnabled(false);
  popup->layoutGroup = row;
  engine::ParticleSystem* confetti = UI::TemplateParts::AddEffect("Confetti", object, 2, false);
  popup->confettiEffects = {confetti};

  popup->Show(std::any(PopupPackageRewardsData{{{ItemType::Coin, 500}, {ItemType::Magnet, 1}}}));
  EXPECT_TRUE(row->enabled());
  // At 0.3 s the first item has started growing, at 0.2 s, and the second waits until 0.35 s. Both
  // views already exist, so the row has two children.
  engine.RunFor(0.3);
  const auto items = row->Children();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_LT(items[0]->anchoredPosition.x, items[1]->anchoredPosition.x) << "side by side";
  EXPECT_FALSE(confetti->isPlaying()) << "the second item has not grown in yet";
  // Now at 0.7 s, past the last delay's end at 0.5 s, when the confetti starts.
  engine.RunFor(0.4);
  EXPECT_TRUE(confetti->isPlaying());

  popup->Hide();
  engine.Step(engine::Engine::kFrame60);
  EXPECT_FALSE(confetti->isPlaying());
  EXPECT_FALSE(row->enabled());
  EXPECT_TRUE(row->Children().empty());
}

}  // namespace
}  // namespace Velmora::Features::Shop
