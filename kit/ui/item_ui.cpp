/*
 * Fills an item view with a picture and an amount, given directly or looked up in a catalogue by
 * item type. The Init overloads end in the same small setters, and those skip a part that is not
 * assigned, so a view may lack an icon, label or background. Returning a used view is left to
 * whoever listens to OnRequestRecycle.
 */
#include "kit/ui/item_ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace ZIDeroRor::UI {

engine::Transform* ItemUI::IconTransform() const {
  const engine::Image* icon = itemSprite.get();
  return icon != nullptr ? &icon->gameObject().transform() : nullptr;
}

// Without an icon the view's own position stands in, so a caller gets a usable point either way.
engine::Vector3 ItemUI::ItemSpritePosition() const {
  const engine::Transform* icon = IconTransform();
  return icon != nullptr ? icon->position() : gameObject().transform().position();
}

void ItemUI::Recycle() { OnRequestRecycle.Invoke(this); }

void ItemUI::Init(const Sprite& icon, const std::string& quantityText, const Sprite& iconBackground) {
  SetItemSprite(icon);
  if (engine::Text* label = quantity.get()) {
    // An empty text hides the label and leaves its old text in place.
    label->gameObject().SetActive(!quantityText.empty());
    if (!quantityText.empty()) label->text = quantityText;
  }
  SetBackGroundSprite(iconBackground);
}

void ItemUI::Init(ItemType type, std::int32_t amount, const Data::ItemSO& itemSO) {
  Init(type, amount, itemSO, true);
}

// For a type the catalogue lacks, the error is logged and the earlier picture stays, but the
// amount is still written.
void ItemUI::Init(ItemType type, std::int32_t amount, const Data::ItemSO& itemSO, bool useRewardSprite) {
  if (const Data::ItemSOReference* entry = itemSO.GetReference(type)) {
    SetItemSprite(useRewardSprite ? entry->rewardSprite : entry->itemSprite);
  } else {
    engine::Log::Error("ItemUI: the item catalogue has no entry for item type " +
                       std::to_string(static_cast<int>(type)));
  }
  if (engine::Text* label = quantity.get()) label->text = itemSO.GetAmountItem(type, amount);
}

void ItemUI::SetBackGroundSprite(const Sprite& iconBackground) {
  engine::Image* image = background.get();
  if (image == nullptr) return;
  // No picture means the image is switched off, as an enabled image without a sprite would draw a
  // plain rectangle.
  image->SetEnabled(!iconBackground.empty());
  if (!iconBackground.empty()) image->sprite = iconBackground;
}

void ItemUI::SetItemSprite(const Sprite& icon) {
  if (engine::Image* image = itemSprite.get()) image->sprite = icon;
}

void ItemUI::SetFontMaterial(const std::string& material) {
  if (engine::Text* label = quantity.get()) label->material = material;
}

void ItemUI::SetScale(engine::Vector3 scale) { gameObject().transform().localScale = scale; }

ItemUI& ItemUI::SetSizeDelta(engine::Vector2 size) {
  if (engine::RectTransform* rect = RectTransform()) rect->sizeDelta = size;
  return *this;
}

void ParticleItemUI::ActiveItemObject() {
  if (itemObject != nullptr) itemObject->SetActive(true);
  if (lightObject != nullptr) lightObject->SetActive(false);
}

}  // namespace ZIDeroRor::UI
