/*
 * Runs the tutorial as a short sequence over a list of forced cells. Init loads the text, dim
 * canvas and hand one after another, then listens for cell clicks; StartTutorial shows them and
 * highlights the car on the current cell. OnClickCell moves currentTutorialIndex_ on and triggers
 * SoftEnd once, while EndTutorial unsubscribes, restores the cars' layer and destroys the parts.
 * Scene objects are kept as handles and looked up at each use, because they may go before the
 * tutorial does.
 */
#include "game/tutorials/first_level_tutorial.hpp"

#include "engine/core/log.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/ui/game_header_view.hpp"

namespace Velmora::Tutorials {

namespace {

using UI::Header::GameHeaderView;

constexpr float kDimFade = 0.3f;
// On "Top", under the text (-1).
constexpr int kCanvasSortOrder = -2;
constexpr int kTextSortOrder = -1;

GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }

// Kills the running fade first, so that a quick tap during the fade-in doesn't leave two tweens
// writing the same alpha.
void FadeDim(TutorialCameraCanvas* canvas, float alpha, engine::Ease ease) {
  if (canvas == nullptr || canvas->group == nullptr) return;
  engine::Tweens::KillTarget(canvas->group);
  engine::Tweens::Fade(*canvas->group, alpha, kDimFade).SetEase(ease);
}

}  // namespace

FirstLevelTutorial::FirstLevelTutorial() : tutorialCells_{{3, 2}} {}

// The listener refers to this object, so it must not stay on the grid after destruction.
FirstLevelTutorial::~FirstLevelTutorial() { Unsubscribe(); }

engine::Task<void> FirstLevelTutorial::Init(Gameplay::ParkingSlotManager* parkingSlotManager,
                                            Gameplay::GridManager* gridManager) {
  // Without a grid nothing is loaded or subscribed. A null parking manager is accepted: the text
  // then keeps the position it was loaded with.
  if (gridManager == nullptr) {
    engine::Log::Error("GridManager is not initialized. Please ensure it is set up before initializing the tutorial.");
    co_return;
  }
  gridManager_ = gridManager;
  parkingSlotManager_ = parkingSlotManager;
  // The results are ignored on purpose of the flow: a failed part returns false and loading goes
  // on with the next.
  co_await LoadInstructionTextAsset();
  co_await LoadDimCanvasAsset();
  co_await LoadVisualHandAsset();
  // Looked up again because the grid may have been destroyed during the loads; subscribed_ is set
  // only when a listener was really added.
  if (Gameplay::GridManager* grid = gridManager_.get()) {
    grid->OnClickCell.Add(Listener(this, &FirstLevelTutorial::OnClickCell));
    subscribed_ = true;
  }
  co_await engine::Yield();
}

engine::Task<bool> FirstLevelTutorial::LoadInstructionTextAsset() {
  const bool loaded = co_await firstTutorialText_.Load(FIRST_TUTORIAL_TEXT, kTextSortOrder);
  if (!loaded) co_return false;
  if (Gameplay::ParkingSlotManager* parking = parkingSlotManager_.get()) {
    const engine::Vector3 area = parking->transform().position();
    // Takes x and z from the parking area and sets y to 0.
    firstTutorialText_.Object()->transform().SetPosition({area.x, 0, area.z});
  }
  co_return true;
}

engine::Task<bool> FirstLevelTutorial::LoadDimCanvasAsset() {
  const bool loaded = co_await canvasPart_.Load(TUTORIAL_CAMERA_CANVAS, kCanvasSortOrder);
  if (!loaded) co_return false;
  canvasPart_.SetActive(true);
  auto* canvas = canvasPart_.Object()->AddComponent<TutorialCameraCanvas>();
  tutorialCameraCanvas_ = canvas;
  co_await canvas->Init(canvasPart_.Content().Glow);
  co_return true;
}

engine::Task<bool> FirstLevelTutorial::LoadVisualHandAsset() {
  co_return co_await handTutorial_.Load(HAND_NON_ANIM, kTextSortOrder);
}

void FirstLevelTutorial::StartTutorial() {
  if (GameHeaderView* header = Header()) header->HideHeader(0, 0, true, true);
  firstTutorialText_.SetActive(true);
  FadeDim(tutorialCameraCanvas_.get(), 1, engine::Ease::InQuad);
  if (Gameplay::LevelScreens* screens = Gameplay::LevelScreens::Installed()) screens->HideInGame();
  if (GameHeaderView* header = Header()) header->ToggleHeaderVisibility(false);
  handTutorial_.SetActive(true);
  Gameplay::Car* car = GetCurrentFocusCar();
  SetHighlightCar(car);
  // The hand is placed only when both it and the car exist; otherwise it stays where it was
  // loaded.
  if (car != nullptr && handTutorial_.Object() != nullptr)
    handTutorial_.Object()->transform().SetPosition(car->transform().position());
}

// Null when the grid is gone, the index is past the last cell, the grid has no such cell, or the
// cell can't hold a car; an empty holder may give null too. Callers must check.
Gameplay::Car* FirstLevelTutorial::GetCurrentFocusCar() const {
  Gameplay::GridManager* grid = gridManager_.get();
  if (grid == nullptr || currentTutorialIndex_ >= static_cast<int>(tutorialCells_.size())) return nullptr;
  Gameplay::Cell* cell = nullptr;
  if (!grid->TryGetCell(tutorialCells_[static_cast<std::size_t>(currentTutorialIndex_)], cell)) return nullptr;
  auto* holder = dynamic_cast<Gameplay::ICarAssignable*>(cell);
  return holder != nullptr ? holder->Car() : nullptr;
}

void FirstLevelTutorial::SetHighlightCar(Gameplay::Car* car) {
  if (car == nullptr) return;
  if (car->carSprite != nullptr) car->carSprite->SetSortingLayerName(TutorialAssetPart::kTopLayer);
  // Remembered even without a sprite or canvas, so that EndTutorial can put each highlighted car
  // back on its layer.
  highlightedCars_.emplace_back(car);
  if (TutorialCameraCanvas* canvas = tutorialCameraCanvas_.get())
    canvas->ShowCarGlowAtPosition(car->CarConfigData().GlowColor, car->transform().position());
}

void FirstLevelTutorial::ClearHighlightCar(Gameplay::Car* car) {
  if (car != nullptr && car->carSprite != nullptr) car->carSprite->SetSortingLayerName(CAR_LAYER);
}

// Index 0 gives (3, 2). After the tap the index is 1, equal to the list's size, and the result is
// none; it is also none once EndTutorial has emptied the list.
std::optional<CellPosition> FirstLevelTutorial::GetForceClickCellPosition() const {
  if (currentTutorialIndex_ >= static_cast<int>(tutorialCells_.size())) return std::nullopt;
  return tutorialCells_[static_cast<std::size_t>(currentTutorialIndex_)];
}

// A tap on (2, 2) differs from the forced (3, 2) and is ignored. A tap on (3, 2) raises the index
// to 1, hides the glow, finds no further car to highlight and calls SoftEnd; later taps return at
// the first check because no cell is forced any more.
void FirstLevelTutorial::OnClickCell(Gameplay::Cell* cell) {
  const std::optional<CellPosition> forced = GetForceClickCellPosition();
  if (cell == nullptr || !forced || !(*forced == cell->Position())) return;
  ++currentTutorialIndex_;
  if (TutorialCameraCanvas* canvas = tutorialCameraCanvas_.get()) canvas->HideCarGlow();
  SetHighlightCar(GetCurrentFocusCar());
  if (currentTutorialIndex_ >= 1 && !isSoftEnd_) SoftEnd();
}

// The canvas is kept, since its fade-out is still running; the hand goes at once. The tapped car
// stays on the top layer until EndTutorial.
void FirstLevelTutorial::SoftEnd() {
  TutorialCameraCanvas* canvas = tutorialCameraCanvas_.get();
  FadeDim(canvas, 0, engine::Ease::OutQuad);
  if (canvas != nullptr) canvas->HideCarGlow();
  if (Gameplay::LevelScreens* screens = Gameplay::LevelScreens::Installed()) screens->ShowInGame();
  if (GameHeaderView* header = Header()) header->ToggleHeaderVisibility(true);
  firstTutorialText_.SetSortingLayer(CAR_LAYER);
  DestroyHand();
  isSoftEnd_ = true;
}

void FirstLevelTutorial::EndTutorial() {
  Unsubscribe();
  canvasPart_.Release();
  firstTutorialText_.Release();
  handTutorial_.Release();
  tutorialCells_.clear();
  for (const engine::Handle<Gameplay::Car>& car : highlightedCars_) ClearHighlightCar(car.get());
  highlightedCars_.clear();
  // Must precede the canvas's Destroy: a fade may still be running on its group.
  if (TutorialCameraCanvas* canvas = tutorialCameraCanvas_.get()) engine::Tweens::KillTarget(canvas->group);
  canvasPart_.Destroy();
  firstTutorialText_.Destroy();
  // SoftEnd may have destroyed the hand already; this call covers a tutorial ended before the tap.
  DestroyHand();
}

void FirstLevelTutorial::DestroyHand() { handTutorial_.Destroy(); }

// Called by both EndTutorial and the destructor; the flag lets the second call return early.
void FirstLevelTutorial::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (Gameplay::GridManager* grid = gridManager_.get())
    grid->OnClickCell.Remove(Listener(this, &FirstLevelTutorial::OnClickCell));
}

}  // namespace Velmora::Tutorials
