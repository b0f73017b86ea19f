/*
 * Runs the in-level screen through its life: Init builds the header layout, remembers the settings
 * button's size and starts listening for banner heights; Show switches the header to that layout
 * and starts the difficulty look; Hide gives the header back; OnDestroy stops listening.
 * ApplyDifficulty reads the level from the game manager and ends either in the plain look or in
 * the hard title with its animation. The isPlayHardLevelAnimation flag carries the animation's
 * state from one level to the next.
 */
#include "game/app/screen_in_game.hpp"

#include <any>
#include <string>

#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "game/app/popup_settings.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/core/ui_rect_extensions.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/banner_room.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/safe_area.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

namespace {

using UI::Header::GameHeaderBuilder;
using UI::Header::HeaderViewType;

// Gives null while there is no header or it has no settings view, so callers test the result
// before they touch the button.
engine::RectTransform* HeaderSettingsButton() {
  using UI::Header::GameHeaderView;
  if (!GameHeaderView::HasInstance()) return nullptr;
  GameHeaderMiscView* view = GameHeaderView::Instance()->SettingsView();
  return view != nullptr ? view->gameObject().rectTransform() : nullptr;
}

}  // namespace

void ScreenInGame::Init() {
  BaseScreen::Init();
  SetLevelText();
  for (ZIDeroRor::UI::InGameToolControllerBase* tool : toolControllers)
    if (tool != nullptr) tool->Init();
  // Built once here; Show hands the same settings to the header on every showing.
  headerSettings = GameHeaderBuilder::Instance()
                       .Star(true)
                       .Settings(true)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Star}))
                       .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::Settings}))
                       .Interact(true)
                       .Build();
  SetPaddingBySafeArea();
  // Taken before any level is shown, as the size that Hide writes back to the button.
  if (const engine::RectTransform* settings = HeaderSettingsButton()) sizeSettingButton = settings->sizeDelta;
  ListenerManager::Instance().Register(ListenType::UpdateBannerViewHeight, Listener(this, &ScreenInGame::OnBannerHeight));
  // Lets OnDestroy skip the unregistering for a screen that was destroyed without ever being
  // initialised.
  listening_ = true;
}

void ScreenInGame::OnDestroy() {
  if (listening_)
    ListenerManager::Instance().Unregister(ListenType::UpdateBannerViewHeight,
                                           Listener(this, &ScreenInGame::OnBannerHeight));
  listening_ = false;
  BaseScreen::OnDestroy();
}

void ScreenInGame::Show(std::any data) {
  BaseScreen::Show(data);
  UI::PopupHeader::Switch(headerSettings, true);
  // Not awaited: the title appears after a short delay, and Show must not wait for it.
  ApplyDifficulty().Forget();
  SetLevelText();
}

void ScreenInGame::Hide() {
  // Only a shown screen has a header of its own to give back.
  const bool wasShown = !IsHide();
  // The state is read before the base hides the screen, because afterwards IsHide could no longer
  // tell whether it had been shown.
  BaseScreen::Hide();
  if (!wasShown) return;
  if (engine::RectTransform* settings = HeaderSettingsButton()) {
    settings->sizeDelta = sizeSettingButton;
    if (topPanel != nullptr) settings->gameObject().SetParent(&topPanel->gameObject(), false);
  }
  // Reached only by a hide that follows a show, so it steps back from the switch made in Show and
  // leaves another screen's header alone.
  UI::PopupHeader::SwitchPrevious(false);
}

void ScreenInGame::OnBannerHeight(float) { SetPaddingBySafeArea(); }

void ScreenInGame::SetPaddingBySafeArea() {
  const ZIDeroRor::UI::QDSafeArea& safeArea = ZIDeroRor::UI::QDGameView::SafeArea();
  // The banner's height and the bottom inset add up: a banner of 150 over an inset of 34 puts the
  // panel at 184. Negative sums and insets count as 0.
  const float bottom = ZIDeroRor::UI::BannerRoom::Loaded() + safeArea.OffsetFromBottom;
  if (bottomPanel != nullptr) bottomPanel->anchoredPosition = {0, bottom > 0 ? bottom : 0};
  if (topPanel != nullptr) UIRectExtensions::SetTop(*topPanel, safeArea.OffsetFromTop > 0 ? safeArea.OffsetFromTop : 0);
}

void ScreenInGame::SetLevelTest(int levelNumber) {
  if (level != nullptr) level->text = "Level " + std::to_string(levelNumber);
}

void ScreenInGame::SetLevelText() {
  if (ZIDeroRor::Data::UserDataManager::HasInstance())
    SetLevelTest(ZIDeroRor::Data::UserDataManager::Instance()->CurrentLevel());
}

engine::Task<void> ScreenInGame::ApplyDifficulty() {
  const Gameplay::GameManager* game = Gameplay::GameManager::HasInstance() ? Gameplay::GameManager::Instance() : nullptr;
  // The level on the board, which a play-test or a level file makes other
  // than the player's.
  const std::shared_ptr<Velmora::LevelData> data = game != nullptr ? game->PlayingLevel() : nullptr;
  // With no game manager or no level being played, the screen takes the normal look.
  const LevelDifficulty difficulty = data ? data->Difficulty : LevelDifficulty::Normal;
  const auto index = static_cast<std::size_t>(difficulty);
  // The difficulty's numeric value picks the picture; a value past the end of the list leaves the
  // sprite as it is.
  if (levelBoard != nullptr && index < listDifficultImg.size()) levelBoard->sprite = listDifficultImg[index];
  // Hidden before the wait, so the word of the level before does not stand there during it.
  if (difficultTxt != nullptr) difficultTxt->gameObject().SetActive(false);
  co_await engine::Delay(200);
  if (difficulty == LevelDifficulty::Normal) {
    if (difficultTxt != nullptr) difficultTxt->text.clear();
    if (titleDifficultImg != nullptr) titleDifficultImg->gameObject().SetActive(false);
    OnDefaultLevelStart();
    co_return;
  }
  const bool superHard = difficulty == LevelDifficulty::SuperHard;
  if (titleDifficultImg != nullptr) {
    titleDifficultImg->gameObject().SetActive(true);
    engine::RectTransform* rect = titleDifficultImg->gameObject().rectTransform();
    // The longer text gets the wider title: 295 for "SUPER HARD", 162 for "HARD".
    rect->sizeDelta.x = superHard ? kSuperHardTitleWidth : kHardTitleWidth;
  }
  if (difficultTxt != nullptr) {
    difficultTxt->gameObject().SetActive(true);
    difficultTxt->text = superHard ? "SUPER HARD" : "HARD";
  }
  PlayHardLevelAnimation();
  co_await OnHardLevelStart();
}

engine::Task<void> ScreenInGame::OpenSettingsPopup() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  // Without a UI manager the tap still gives its click feedback, but no popup opens.
  if (ui == nullptr) co_return;
  std::any data = PopupSettingsData{PopupSettingsType::InGameScreen};
  co_await ui->ShowPopup<PopupSettings>(std::move(data));
}

void ScreenInGame::ShowCommingSoonNotify() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing())
    ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(std::string("Coming soon")).Forget();
}

engine::Task<void> ScreenInGame::OnHardLevelStart() {
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::PlacePlate);
  if (boardScaleTarget != nullptr) engine::Tweens::Scale(*boardScaleTarget, 1, 0.1f);
  co_await engine::NextFrame();
}

void ScreenInGame::OnDefaultLevelStart() { ClearHardLevelAnimation(); }

void ScreenInGame::PlayHardLevelAnimation() {
  // A second hard level in a row finds the flag set and lets the running sequence go on instead of
  // starting it again.
  if (isPlayHardLevelAnimation) return;
  if (hardLevelAnimation != nullptr) {
    hardLevelAnimation->SetEnabled(true);
    hardLevelAnimation->Play();
  }
  // Set even when no sequence is authored, so the flag tells that the hard look is on, not that
  // something is moving.
  isPlayHardLevelAnimation = true;
}

void ScreenInGame::ClearHardLevelAnimation() {
  if (!isPlayHardLevelAnimation) return;
  if (hardLevelAnimation != nullptr) {
    // Resetting comes first, so that what the sequence moves is not left halfway when it is
    // switched off.
    hardLevelAnimation->ResetToInitialState();
    hardLevelAnimation->SetEnabled(false);
  }
  isPlayHardLevelAnimation = false;
}

}  // namespace Velmora::App
