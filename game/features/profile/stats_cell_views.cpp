/*
 * Binds list entries to the cells that show them. Cells are reused as the list scrolls, so each
 * SetData must also undo what the previous entry left, such as a hidden cell.
 */
#include "game/features/profile/stats_cell_views.hpp"

#include "engine/core/game_object.hpp"
#include "game/features/profile/profile_manager.hpp"

namespace Velmora::Features::Profile {

void StatView::SetData(const StatData& stat) {
  data = stat;
  // Without a config the icon and name stay as they were.
  if (spriteConfig != nullptr) {
    icon->sprite = spriteConfig->GetSprite(stat.Type);
    nameText->text = spriteConfig->GetString(stat.Type);
  }
  value->text = ProfileManager::HasInstance() ? ProfileManager::Instance()->GetStatValueString(stat.Type) : std::string();
}

void StatsView::SetData(const ScrollDataList& data, int startIndex) {
  for (std::size_t cell = 0; cell < statsViews.size(); ++cell) {
    // With startIndex 3 and five entries, the cells take entries 3 and 4, and the third one hides.
    const std::size_t at = static_cast<std::size_t>(startIndex) + cell;
    // An entry that is not a statistic hides its cell too.
    const auto* stat = at < data.size() ? dynamic_cast<const StatData*>(data[at].get()) : nullptr;
    statsViews[cell]->gameObject().SetActive(stat != nullptr);
    if (stat != nullptr) statsViews[cell]->SetData(*stat);
  }
}

void TitleView::SetData(ScrollData* data) {
  CellView::SetData(data);
  if (const auto* entry = dynamic_cast<const TitleData*>(data)) titleData = *entry;
  if (title != nullptr) title->text = titleData.Title;
}

}  // namespace Velmora::Features::Profile
