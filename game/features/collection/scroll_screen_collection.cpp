/*
 * Shows the catalogue as rows of three cards in a recycling list. Init groups the catalogue once
 * and makes this screen the list's data source; the list then asks it for the row count, the
 * height and each filled row. Rows read the saved record anew every time they are filled, so a
 * reload is enough to show an unlock or a new choice. The screen listens to the manager's reset
 * event from RegisterButtons until OnDestroy.
 */
#include "game/features/collection/scroll_screen_collection.hpp"

#include "engine/core/log.hpp"
#include "game/features/collection/collection_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Collection {

namespace {

using UI::Header::GameHeaderBuilder;
using UI::Header::GameHeaderView;
using UI::Header::HeaderViewType;

GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }
CollectionManager* Collection() { return CollectionManager::HasInstance() ? CollectionManager::Instance() : nullptr; }

}  // namespace

void ScrollScreenCollection::Init() {
  BaseScrollScreen::Init();
  engine::Log::Info("========> ScrollScreenCollection Init <==========");
  headerSettings = GameHeaderBuilder::Instance()
                       .Star(true)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Star}))
                       .Build();
  SetBottomSafeArea();
  // Grouping comes before the reload, because the reload asks for the number of rows.
  GroupCatalogue();
  if (scroller != nullptr) {
    scroller->dataSource = this;
    scroller->ReloadData();
  }
}

void ScrollScreenCollection::SetBottomSafeArea() {
  const ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  // The padding is cut to whole units: a bar 200.5 high gives 184.5, stored as 184.
  const float bottom = (ui != nullptr ? ui->GetMenuBarHeight() : 0) - 16;
  if (scroller != nullptr) scroller->paddingBottom = static_cast<float>(static_cast<int>(bottom));
  if (bannerImg != nullptr)
    if (engine::RectTransform* rect = bannerImg->gameObject().rectTransform()) rect->sizeDelta = {1290, 821};
}

// Rows of three in catalogue order; a skin without a look has no card.
void ScrollScreenCollection::GroupCatalogue() {
  groupedData.clear();
  const CollectionManager* collection = Collection();
  if (collection == nullptr) return;
  std::vector<CollectionItem> row;
  for (const CollectionItem& item : collection->Config().collectionItems) {
    if (collection->GetCarInfoById(item.itemId) == nullptr) {
      engine::Log::Error("Car id " + item.itemId + " has no look; its card is left out");
      continue;
    }
    row.push_back(item);
    if (row.size() < 3) continue;
    groupedData.push_back(std::move(row));
    // A moved-from vector has unspecified contents, so it is cleared before the next row is
    // collected.
    row.clear();
  }
  if (!row.empty()) groupedData.push_back(std::move(row));
}

void ScrollScreenCollection::RegisterButtons() {
  BaseScrollScreen::RegisterButtons();
  if (CollectionManager* collection = Collection()) {
    resetHandler_ = collection->OnResetScroller.Add(std::function<void()>([this] { ResetScroller(); }));
    listening_ = true;
  }
}

void ScrollScreenCollection::OnDestroy() {
  // The handler captures this screen, so it must go before the screen does. If the manager was
  // destroyed first, its event went with it and there is nothing to remove.
  if (listening_ && CollectionManager::HasInstance()) CollectionManager::Instance()->OnResetScroller.Remove(resetHandler_);
  listening_ = false;
  BaseScrollScreen::OnDestroy();
}

void ScrollScreenCollection::OnBeforeShowScreen() {
  if (GameHeaderView* header = Header()) header->SwitchHeaderWithAnimation(headerSettings);
  BaseScrollScreen::OnBeforeShowScreen();
  ResetScroller();
}

void ScrollScreenCollection::OnSwitchScreen() {
  BaseScrollScreen::OnSwitchScreen();
  // Undoes the header switch made in OnBeforeShowScreen, so the two calls must stay paired.
  if (GameHeaderView* header = Header()) header->SwitchPreviousHeader();
}

void ScrollScreenCollection::ResetScroller() {
  // Passing the current position keeps the player's place; the reload in Init passes none.
  if (scroller != nullptr) scroller->ReloadData(scroller->NormalizedScrollPosition());
}

int ScrollScreenCollection::GetNumberOfCells(engine::RecyclingList&) { return static_cast<int>(groupedData.size()); }

float ScrollScreenCollection::GetCellViewSize(engine::RecyclingList&, int) { return kRowHeight; }

// The row may be a recycled one still showing other skins, so it is refilled on every request. The
// index must be below GetNumberOfCells; it is not checked here.
engine::RecyclingCellView* ScrollScreenCollection::GetCellView(engine::RecyclingList& list, int dataIndex) {
  CollectionCellView* row = list.GetCellView(collectionCellView);
  const CollectionManager* collection = Collection();
  if (row != nullptr && collection != nullptr)
    row->SetData(groupedData[static_cast<std::size_t>(dataIndex)], collection->Data());
  return row;
}

}  // namespace Velmora::Features::Collection
