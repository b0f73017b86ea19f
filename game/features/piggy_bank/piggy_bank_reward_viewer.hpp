#pragma once
// PiggyBankRewardViewer: lays out the rewards of the piggy bank's popup: the
// first as the main view, the others as sub views, in list order. An empty
// list shows nothing (logged).

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankRewardViewer : public engine::Component {
 public:
  // Authored.
  engine::Template<ZIDeroRor::UI::ItemUI> mainRewardTemplate;
  engine::GameObject* mainRewardParent = nullptr;
  engine::Template<ZIDeroRor::UI::ItemUI> subRewardTemplate;
  engine::GameObject* subRewardParent = nullptr;

  void SetupRewardsView(const std::vector<ZIDeroRor::Data::Item>& rewards, const ZIDeroRor::Data::ItemSO& itemSO);
  std::size_t SubViews() const { return subViews_.size(); }

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<ZIDeroRor::UI::ItemUI>> subViews_;
};

}  // namespace Velmora::Features::PiggyBank
