/*
 * Fills an icon and a label from a catalogue entry, skipping widgets that are not set.
 */
#include "kit/ui/ui_item.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "kit/core/date_time_extensions.hpp"

namespace ZIDeroRor::UI {

void UIItem::Init(const Data::Item& value, bool prefix, const Data::ItemSO* itemSO) {
  Init(value.Type, value.Amount, prefix, itemSO);
}

void UIItem::Init(Data::ItemType type, std::int32_t amount, bool prefix, const Data::ItemSO* itemSO) {
  const Data::ItemSO* catalogue = itemSO != nullptr ? itemSO : item;
  // With no catalogue at all, the icon and text keep what they showed before.
  if (catalogue == nullptr) {
    engine::Log::Error("UIItem has no item catalogue: item type " + std::to_string(static_cast<int>(type)) +
                       " is not shown");
    return;
  }
  if (engine::Image* icon = iconImage.get()) icon->sprite = catalogue->GetSprite(type);
  std::string text;
  // Tested before the prefix, so this type never shows one. Its amount is multiplied by 60 for
  // ToTime: 30 is passed as 1800.
  if (type == Data::ItemType::InfiniteHeart)
    text = DateTimeExtensions::ToTime(amount * 60, TimeFormat::Short);
  else if (prefix)
    text = catalogue->GetPrefix(type) + std::to_string(amount);
  else
    text = std::to_string(amount);
  if (engine::Text* label = amountText.get()) label->text = text;
}

void UIItem::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

}  // namespace ZIDeroRor::UI
