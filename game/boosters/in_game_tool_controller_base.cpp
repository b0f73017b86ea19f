/*
 * Drives a booster button of the level: its lock, its amount badge and what a click does. Init
 * looks up the tool's config, subscribes to item changes and level starts, and draws the first
 * state; from then on those two events refresh the button until OnDestroy unsubscribes. A click
 * passes the config, lock and activity checks before CanUseItem picks between Action and
 * ShowPopup. Action asks the game for permission, and UseBooster then spends the item and starts
 * the effect. The managers are looked up anew on each use, so a missing one leads to a default or
 * a skipped step.
 */
#include "game/boosters/in_game_tool_controller_base.hpp"

#include "engine/core/log.hpp"
#include "engine/input/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {

namespace {

using Velmora::Gameplay::GameManager;

GameManager* Game() { return GameManager::HasInstance() ? GameManager::Instance() : nullptr; }
Data::UserDataManager* User() { return Data::UserDataManager::HasInstance() ? Data::UserDataManager::Instance() : nullptr; }

void Notify(const std::string& text) {
  if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->ShowNotify<NotifyMessage>(text).Forget();
}

}  // namespace

void InGameToolControllerBase::Init() {
  // Runs before anything else, so an itemType or gamePlayConfig set in this hook is the one used
  // by the lookups below.
  OnInit();
  // A config that is already set wins over the game's own.
  if (!gamePlayConfig)
    if (const GameManager* game = Game()) gamePlayConfig = game->gamePlayConfig;
  toolConfig = gamePlayConfig ? gamePlayConfig->GetToolConfig(itemType) : nullptr;
  AddListeners();
  UpdateUI();
  mainCamera = engine::Handle<engine::Camera>(engine::Camera::main());
  if (toolConfig != nullptr && levelUnlock != nullptr)
    levelUnlock->text = "Level " + std::to_string(toolConfig->levelUnlock);
  // Comes last because it needs toolConfig to tell whether the button is locked.
  RefreshOnLevelStart();
}

// Removed when the button goes, so no event reaches a destroyed button.
void InGameToolControllerBase::AddListeners() {
  if (Data::UserDataManager* user = User())
    itemListener_ = user->OnItemDataUpdated.Add(std::function<void(Data::ItemType, std::int32_t)>(
        [this](Data::ItemType type, std::int32_t amount) { OnItemDataChange(type, amount); }));
  if (GameManager* game = Game())
    levelListener_ = game->OnStartLevel.Add(std::function<void()>([this] { RefreshOnLevelStart(); }));
}

void InGameToolControllerBase::RemoveListeners() {
  // A manager that is already gone has no subscription left to remove, so it is skipped.
  if (Data::UserDataManager* user = User()) user->OnItemDataUpdated.Remove(itemListener_);
  if (GameManager* game = Game()) game->OnStartLevel.Remove(levelListener_);
}

void InGameToolControllerBase::OnDestroy() { RemoveListeners(); }

void InGameToolControllerBase::OnItemDataChange(Data::ItemType type, int) {
  // The event is raised for other item types as well; those leave this button alone.
  if (type == itemType) UpdateUI();
}

int InGameToolControllerBase::GetAmount() const {
  Data::UserDataManager* user = User();
  return user != nullptr ? user->GetAmountItem(itemType) : 0;
}

// The unlock level itself is open: with levelUnlock 5, level 4 is locked and level 5 is not.
// Without a config or user data the answer is unlocked, so OnClickButton tests the config before
// asking.
bool InGameToolControllerBase::IsLocked() const {
  const Data::UserDataManager* user = User();
  return toolConfig != nullptr && user != nullptr && user->CurrentLevel() < toolConfig->levelUnlock;
}

void InGameToolControllerBase::UpdateUI() {
  const int amount = GetAmount();
  if (amountText != nullptr) {
    // At 0 the number is hidden and the badge below changes to greenSprite, the state in which the
    // button has nothing to spend.
    amountText->SetEnabled(amount > 0);
    amountText->text = std::to_string(amount);
  }
  if (amountImage != nullptr) amountImage->sprite = amount > 0 ? redSprite : greenSprite;
}

// The icon and badge are shown exactly when the unlock label is not. The amount is redrawn only
// for an unlocked button.
void InGameToolControllerBase::RefreshOnLevelStart() {
  const bool locked = IsLocked();
  if (iconObject != nullptr) iconObject->SetActive(!locked);
  if (amountImage != nullptr) amountImage->gameObject().SetActive(!locked);
  if (levelUnlockObject != nullptr) levelUnlockObject->SetActive(locked);
  if (!locked) UpdateUI();
}

// The button's position is taken as a screen point and turned into a world point; without a camera
// the result is a default Vector3.
engine::Vector3 InGameToolControllerBase::GetWorldPointPosition() const {
  const engine::Camera* camera = mainCamera.get();
  return camera != nullptr ? camera->ScreenToWorldPoint(transform().position()) : engine::Vector3{};
}

void InGameToolControllerBase::EnableGrayScale() { TweenImages(shadowColor); }

void InGameToolControllerBase::DisableGrayScale() { TweenImages(defaultColor); }

void InGameToolControllerBase::TweenImages(engine::Color color) {
  for (engine::Image* image : images) {
    if (image == nullptr) continue;
    // Ends a running tween first. Switching grey on and off within 0.2 s would otherwise leave two
    // tweens writing the same image's colour.
    engine::Tweens::KillTarget(image);
    engine::Tweens::ImageColor(*image, color, 0.2f);
  }
}

// The order matters: a locked button explains itself even when the tool is inactive, and the click
// feedback plays only after the three checks have passed.
void InGameToolControllerBase::OnClickButton() {
  if (toolConfig == nullptr) {
    engine::Log::Info("<color=yellow> config is null </color>");
    return;
  }
  if (IsLocked()) {
    Notify("Unlocked at level " + std::to_string(toolConfig->levelUnlock) + "!!");
    return;
  }
  if (!IsToolActive()) return;
  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (CanUseItem())
    Action();
  else
    ShowPopup();
}

void InGameToolControllerBase::Action() {
  GameManager* game = Game();
  // Asked before anything is spent, so a refused booster costs the player nothing. A missing game
  // counts as a refusal.
  if (game == nullptr || !game->CheckCanUseBooster(itemType)) {
    Notify(RefusalText());
    return;
  }
  UseBooster(itemType);
}

// Checks nothing itself: the caller must have made sure that the booster may be used. isUsing
// stays true through the spending, the effect and the tracking, so code called from these steps
// can see that a use is in progress.
void InGameToolControllerBase::UseBooster(Data::ItemType type) {
  isUsing = true;
  // Exactly one item is taken per use, before the effect starts.
  if (Data::UserDataManager* user = User()) user->SpendItem(type, 1);
  if (GameManager* game = Game()) game->UseBooster(type);
  if (AnalyticsManager::HasInstance()) AnalyticsManager::Instance()->KW_Track_Use_Item(AnalyticsToolName());
  isUsing = false;
}

}  // namespace ZIDeroRor::UI
