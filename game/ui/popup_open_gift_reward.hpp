#pragma once
// PopupOpenGiftReward: a gift chest opening on rewards the caller has already
// granted. The rewards appear at the chest and, when the chest's opening
// animation triggers ShowRewardAndRunAnim, fly each into its own cell of a
// grid. Setting up takes a frame per reward to lay out the grid's cells;
// closing destroys the views and switches the grid's layout back on. No
// dimmed background.
// Template children: Chest (its animator), Temp (where rewards appear),
// Rewards (the grid), CloseButton.

#include <any>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::UI {

struct OpenGiftPopupParam {
  std::vector<std::string> ChestSprites;  // not read
  std::vector<ZIDeroRor::Data::Item> Rewards;
};

class PopupOpenGiftReward : public ZIDeroRor::UI::BasePopup {
 public:
  PopupOpenGiftReward() { IgnoreBGColor = true; }

  // Authored.
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> m_ItemSO;
  engine::Template<engine::RectTransform> m_PlaceHolderTemplate;
  engine::Template<ZIDeroRor::UI::ParticleItemUI> m_ItemUITemplate;
  engine::GameObject* m_HolderTF = nullptr;
  engine::GameObject* m_TempHolderTF = nullptr;
  engine::Animator* m_ChestAnimator = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::GridLayoutGroup* gridLayout = nullptr;

  void Init() override;
  // `data` is an OpenGiftPopupParam.
  void Show(std::any data) override;
  engine::Task<void> SetupRewards(std::vector<ZIDeroRor::Data::Item> rewards);
  // Flies each view to its cell; the chest's animation triggers it once
  // SetupRewards has ended.
  void ShowRewardAndRunAnim();
  virtual void CloseButton();
  void ClearItemSpawn();

  const std::vector<engine::Handle<ZIDeroRor::UI::ParticleItemUI>>& ItemSpawn() const { return itemSpawn; }
  const std::vector<engine::Vector3>& TempPos() const { return tempPos; }

 protected:
  void RegisterButtons() override {}

 private:
  std::vector<engine::Handle<ZIDeroRor::UI::ParticleItemUI>> itemSpawn;
  std::vector<engine::Vector3> tempPos;
  int setups_ = 0;
};

}  // namespace Velmora::UI
