#pragma once
// CollectionItemUI: one skin card: its frame by state, the skin's picture
// (the look's down sprite), name and cost; locked, the lock and either the
// level it unlocks at or, from that level on, the unlock button; owned, the
// select button; in use, the selected text. Its buttons ask the collection
// manager, which refreshes the list. CollectionCellView: one row of the list,
// three cards, the slots past its group hidden.

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/collection/collection_config.hpp"
#include "game/features/collection/collection_data.hpp"
#include "game/gameplay/level_events.hpp"

namespace Velmora::Features::Collection {

enum class CollectionItemSelectionStatus { Lock = 0, Unlock = 1, Selected = 2 };

class CollectionItemUI : public engine::Component {
 public:
  // Authored.
  engine::Image* frameItem = nullptr;
  std::vector<std::string> frameSprites;  // by status: Lock, Unlock, Selected
  engine::Image* carReviewImg = nullptr;
  engine::Text* carName = nullptr;
  engine::GameObject* itemLock = nullptr;
  engine::Button* unlockBtn = nullptr;
  engine::Text* costText = nullptr;
  engine::Text* unactiveDescriptionTxt = nullptr;
  engine::Button* selectBtn = nullptr;
  engine::Text* selectedTxt = nullptr;

  void SetData(const CollectionItem& item, const Gameplay::CarConfigData& look);
  void UpdateItemState(const CollectionData& data);
  void OnClickUnlockButton();
  void OnClickSelectButton();
  CollectionItemSelectionStatus Status() const { return status_; }
  // Binds the two buttons to the card, once, as its template is built.
  void BindButtons();

 private:
  void ShowState(CollectionItemSelectionStatus status);

  CollectionItem tempData;
  Gameplay::CarConfigData tempSpriteCar;
  CollectionItemSelectionStatus status_ = CollectionItemSelectionStatus::Lock;
};

class CollectionCellView : public engine::RecyclingCellView {
 public:
  std::array<CollectionItemUI*, 3> itemSlots{};

  void SetData(const std::vector<CollectionItem>& group, const CollectionData& data);
};

}  // namespace Velmora::Features::Collection
