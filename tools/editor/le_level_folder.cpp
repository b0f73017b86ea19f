/*
 * Shows the level files as rows and passes a picked row on to the listeners. The controller
 * fetches the entries from LE_LevelManager and rebuilds its rows from them; a click travels back
 * through OnClickRow, OnRowPicked and OnSelectLevelFolderInfo to the static callback of
 * LE_LevelFolder. Init has to run before a pick can reach that callback, as it makes the last
 * link. Each Show starts a new reading, and listing_ tells the entries of one reading from those
 * of the next.
 */
#include "tools/editor/le_level_folder.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "tools/editor/le_level_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

constexpr float kRowHeight = 56;

LE_LevelButtonCellView* MakeRow(engine::GameObject* parent, std::size_t index) {
  engine::GameObject* object = engine::GameObject::CreateUI("LevelRow", parent);
  // With anchor and pivot at the upper left, a negative y counts downwards: row 2 sits at -112,
  // and its height of 52 leaves a gap of 4 to the next.
  object->rectTransform()->anchorMin = object->rectTransform()->anchorMax = object->rectTransform()->pivot = {0, 1};
  object->rectTransform()->sizeDelta = {600, kRowHeight - 4};
  object->rectTransform()->anchoredPosition = {0, -kRowHeight * static_cast<float>(index)};
  auto* row = object->AddComponent<LE_LevelButtonCellView>();
  row->outlineImage = object->AddComponent<engine::Image>();
  row->outlineImage->sprite = "le_row";
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = row->outlineImage;
  // Rows are destroyed at each reload, so the listener holds a handle and checks it instead of
  // keeping a raw pointer.
  engine::Handle<LE_LevelButtonCellView> held(row);
  button->onClick.AddListener([held] {
    if (LE_LevelButtonCellView* alive = held.get()) alive->OnClickButton();
  });
  row->nameText = engine::GameObject::CreateUI("Name", object)->AddComponent<engine::Text>();
  row->levelText = engine::GameObject::CreateUI("Level", object)->AddComponent<engine::Text>();
  row->innerImage = engine::GameObject::CreateUI("Fill", object)->AddComponent<engine::Image>();
  // The fill is no ray target, so it does not catch taps meant for the row's button.
  row->innerImage->raycastTarget = false;
  return row;
}

}  // namespace

void LE_LevelButtonCellView::SetData(const LevelFolderInfo& info, std::size_t index) {
  index_ = index;
  if (nameText != nullptr) nameText->text = info.Name;
  // A damaged entry carries a placeholder 0 as its number, so a word is shown instead.
  if (levelText != nullptr) levelText->text = info.IsDamaged ? "damaged" : std::to_string(info.Level);
  if (outlineImage != nullptr)
    outlineImage->color = info.IsSelected ? engine::Color{1, 1, 1, 0.5f} : engine::Color{0.43f, 0.22f, 0.22f, 0.5f};
  if (innerImage != nullptr)
    innerImage->color = info.IsSelected ? engine::Color{0.43f, 0.22f, 0.22f, 1} : engine::Color{0.43f, 0.22f, 0.22f, 0};
}

engine::Task<void> LE_LevelFolderScrollerController::Init() {
  if (LE_LevelManager* levels = LE_LevelManager::Instance()) {
    engine::Task<std::vector<LevelFolderInfo>> listing = levels->GetLevelFolderInfo();
    data_ = co_await listing;
  }
  ++listing_;
  Reload();
  co_await engine::Yield();
}

// The old entries and rows stay in place until the whole listing has arrived. Mark must run before
// Reload, because a row takes its colours from IsSelected when it is made.
engine::Task<void> LE_LevelFolderScrollerController::ReloadData() {
  if (LE_LevelManager* levels = LE_LevelManager::Instance()) {
    engine::Task<std::vector<LevelFolderInfo>> listing = levels->GetLevelFolderInfo();
    data_ = co_await listing;
  }
  ++listing_;
  Mark();
  Reload();
}

void LE_LevelFolderScrollerController::Mark() {
  // Before the first pick the flags stay as the listing gave them. Afterwards they are set by name
  // and number, as an index may mean another level after a refresh.
  if (!selectedLevelFolderInfo_) return;
  for (LevelFolderInfo& info : data_)
    info.IsSelected = info.Name == selectedLevelFolderInfo_->Name && info.Level == selectedLevelFolderInfo_->Level;
}

// One row per entry, made anew from the start of the list.
void LE_LevelFolderScrollerController::Reload() {
  for (const auto& row : rows_)
    if (LE_LevelButtonCellView* alive = row.get()) engine::Destroy(&alive->gameObject());
  rows_.clear();
  if (content == nullptr) return;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    LE_LevelButtonCellView* row = MakeRow(content, i);
    row->OnClickRow.Add(std::function<void(std::size_t)>([this](std::size_t index) { OnRowPicked(index); }));
    row->SetData(data_[i], i);
    rows_.push_back(row);
  }
}

void LE_LevelFolderScrollerController::OnRowPicked(std::size_t index) {
  if (index >= data_.size()) return;
  // A second tap on the selected row is ignored, but only within one listing: row 1 picked in
  // listing 3 can be picked again in listing 4.
  if (selectedIndex_ == index && selectedListing_ == listing_) return;
  // A copy stays valid even if a handler called below causes data_ to be replaced.
  const LevelFolderInfo picked = data_[index];
  // Returns before the selection is touched, so the level picked earlier stays selected.
  if (picked.IsDamaged) {
    engine::Log::Error("Cannot load the damaged level file " + picked.Name + ".json");
    return;
  }
  OnSelectLevelFolderInfo.Invoke(picked);
  selectedLevelFolderInfo_ = picked;
  selectedIndex_ = index;
  selectedListing_ = listing_;
  Mark();
  Reload();
}

engine::Task<void> LE_LevelFolder::Init() {
  if (scrollerController != nullptr) {
    co_await scrollerController->Init();
    // Run this once per controller: a second forwarder would announce each pick twice.
    scrollerController->OnSelectLevelFolderInfo.Add(std::function<void(const LevelFolderInfo&)>([](const LevelFolderInfo& info) {
      if (OnSelectLevelFolderInfoCallback.HasHandlers()) OnSelectLevelFolderInfoCallback.Invoke(info);
    }));
  }
  co_await engine::Yield();
}

void LE_LevelFolder::Show() {
  SetActiveCanvasGroup(canvasGroup, true);
  OnShow();
}

void LE_LevelFolder::OnShow() {
  if (scrollerController != nullptr) scrollerController->ReloadData().Forget();
}

}  // namespace Velmora::LevelEditor
