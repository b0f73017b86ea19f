/*
 * Fills the list's cards from the catalogue and the saved collection. A row looks up each skin's
 * look, hands item and look to the card, then has it work out its state; the card keeps both for
 * its buttons. A tap changes nothing on the card directly: it goes to the manager, and the new
 * state shows when the list calls SetData again.
 */
#include "game/features/collection/collection_item_ui.hpp"

#include <algorithm>

#include "game/features/collection/collection_manager.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Collection {

namespace {

CollectionManager* Collection() { return CollectionManager::HasInstance() ? CollectionManager::Instance() : nullptr; }

void SetActive(engine::Component* part, bool active) {
  if (part != nullptr) part->gameObject().SetActive(active);
}

}  // namespace

void CollectionItemUI::BindButtons() {
  // Handles let a tap on a card that has gone pass without effect. A second call would add the
  // listeners again and make each tap act twice.
  engine::Handle<CollectionItemUI> self(this);
  if (unlockBtn != nullptr)
    unlockBtn->onClick.AddListener([self] {
      if (CollectionItemUI* card = self.get()) card->OnClickUnlockButton();
    });
  if (selectBtn != nullptr)
    selectBtn->onClick.AddListener([self] {
      if (CollectionItemUI* card = self.get()) card->OnClickSelectButton();
    });
}

// Has to run before UpdateItemState, which compares and shows by the item stored here. The objects
// are renamed after the item's id because a card is filled again with other skins: id "7" gives
// "Skin7", "Unlock7" and "Select7".
void CollectionItemUI::SetData(const CollectionItem& item, const Gameplay::CarConfigData& look) {
  tempData = item;
  tempSpriteCar = look;
  gameObject().SetName("Skin" + item.itemId);
  if (unlockBtn != nullptr) unlockBtn->gameObject().SetName("Unlock" + item.itemId);
  if (selectBtn != nullptr) selectBtn->gameObject().SetName("Select" + item.itemId);
  if (carReviewImg != nullptr) carReviewImg->sprite = look.Down;
  if (carName != nullptr) carName->text = item.itemName;
  if (costText != nullptr) costText->text = std::to_string(item.unlockCost);
  if (unactiveDescriptionTxt != nullptr)
    unactiveDescriptionTxt->text = "Unlock at Level " + std::to_string(item.levelRequirement);
}

// The same exact comparison as the manager's, so a card never offers what
// the manager refuses.
void CollectionItemUI::UpdateItemState(const CollectionData& data) {
  const auto& owned = data.idCollected;
  const auto& used = data.usingItemsCollected;
  // Ownership is checked first: a skin listed as in use but not as owned still shows as locked.
  CollectionItemSelectionStatus status = CollectionItemSelectionStatus::Lock;
  if (std::find(owned.begin(), owned.end(), tempData.itemId) != owned.end())
    status = std::any_of(used.begin(), used.end(), [&](const CollectionInfo& info) { return info.carId == tempData.itemId; })
                 ? CollectionItemSelectionStatus::Selected
                 : CollectionItemSelectionStatus::Unlock;
  ShowState(status);
}

// Switches every state's part off before turning on those of the new state, so nothing remains
// from the skin the card showed before.
void CollectionItemUI::ShowState(CollectionItemSelectionStatus status) {
  status_ = status;
  if (itemLock != nullptr) itemLock->SetActive(false);
  SetActive(unlockBtn, false);
  SetActive(unactiveDescriptionTxt, false);
  SetActive(selectBtn, false);
  SetActive(selectedTxt, false);
  // The status value is the index into frameSprites, so the enum's numbers and the authored order
  // must agree. With a shorter list the frame keeps the sprite it has.
  const auto index = static_cast<std::size_t>(status);
  if (frameItem != nullptr && index < frameSprites.size()) frameItem->sprite = frameSprites[index];
  switch (status) {
    case CollectionItemSelectionStatus::Selected: SetActive(selectedTxt, true); break;
    case CollectionItemSelectionStatus::Unlock: SetActive(selectBtn, true); break;
    case CollectionItemSelectionStatus::Lock: {
      if (itemLock != nullptr) itemLock->SetActive(true);
      const auto* users = ZIDeroRor::Data::UserDataManager::HasInstance() ? ZIDeroRor::Data::UserDataManager::Instance() : nullptr;
      // The required level itself counts: with a requirement of 12, level 11 shows the text and
      // level 12 the button. Without user data the level counts as not reached.
      const bool reached = users != nullptr && users->CurrentLevel() >= tempData.levelRequirement;
      SetActive(reached ? static_cast<engine::Component*>(unlockBtn) : unactiveDescriptionTxt, true);
      break;
    }
  }
}

void CollectionItemUI::OnClickUnlockButton() {
  if (CollectionManager* collection = Collection()) collection->UnlockCollectionCar(tempData.itemId);
}

void CollectionItemUI::OnClickSelectButton() {
  // The colour comes from the skin's look, so the choice replaces the skin in use for that colour
  // alone.
  if (CollectionManager* collection = Collection()) collection->UseCarCollection(tempSpriteCar.ContentColor, tempData.itemId);
}

void CollectionCellView::SetData(const std::vector<CollectionItem>& group, const CollectionData& data) {
  const CollectionManager* collection = Collection();
  for (std::size_t slot = 0; slot < itemSlots.size(); ++slot) {
    CollectionItemUI* card = itemSlots[slot];
    if (card == nullptr) continue;
    // The slot is checked before group is indexed, so a last row of two items leaves the third
    // card without a look and hidden. A skin with no look configured is hidden in the same way.
    const std::optional<Gameplay::CarConfigData> look =
        slot < group.size() && collection != nullptr ? collection->GetCarConfigDataById(group[slot].itemId) : std::nullopt;
    card->gameObject().SetActive(look.has_value());
    if (!look) continue;
    card->SetData(group[slot], *look);
    card->UpdateItemState(data);
  }
}

}  // namespace Velmora::Features::Collection
