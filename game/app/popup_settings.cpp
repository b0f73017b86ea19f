/*
 * Shows the sound, music and vibration switches, taking their state from the audio and haptics
 * managers and keeping none of its own. The template at the end builds the object tree, fills the
 * popup's public fields and gives the buttons the names that RegisterButtons later looks up. Show
 * copies its data, picks the button set, lays the rows out again and puts up the popup's header,
 * which Hide takes back. A switch press toggles the manager first, then sets the mark and then
 * gives the feedback.
 */
#include "game/app/popup_settings.hpp"

#include "engine/tasks/awaitables.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/app/popup_quit_level_warning.hpp"
#include "game/app/popup_retry_level.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/shop_access.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

using engine::platform::HapticPreset;
using UI::Header::GameHeaderBuilder;
using UI::Header::GameHeaderView;
using ZIDeroRor::AudioManager;
using ZIDeroRor::AudioType;
using ZIDeroRor::QDHapticsManager;
using ZIDeroRor::UI::BaseUIManager;
namespace UIExtensions = ZIDeroRor::UI::UIExtensions;

namespace {

// A switch whose manager is missing reads as on, its stored default.
bool IsSoundOn() { return !AudioManager::HasInstance() || AudioManager::Instance()->IsSoundOn; }
bool IsMusicOn() { return !AudioManager::HasInstance() || AudioManager::Instance()->IsMusicOn; }
bool IsHapticOn() { return !QDHapticsManager::HasInstance() || QDHapticsManager::Instance()->IsHapticEnable(); }

// The mark stands for off, so its active state is the inverse of the switch. A popup built without
// this mark is left as it is.
void SetMark(engine::GameObject* mark, bool switchOn) {
  if (mark != nullptr) mark->SetActive(!switchOn);
}

void Feedback() { UIExtensions::TriggerButtonClick(HapticPreset::LightImpact); }

// The named object anywhere below `root`, depth first.
engine::GameObject* FindBelow(const engine::GameObject& root, const std::string& name) {
  // A child's whole subtree is searched before its next sibling, so of two objects with the same
  // name the first in that order wins. The root's own name is not compared.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.GetChild(i);
    if (child->name() == name) return child;
    if (engine::GameObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void PopupSettings::Init() {
  BasePopup::Init();
  SetMark(m_DeactivateSoundGO, IsSoundOn());
  SetMark(m_DeactivateMusicGO, IsMusicOn());
  SetMark(m_DeactivateVibrateGO, IsHapticOn());
  // Built once here and reused by Show, so a second showing puts up the same header.
  headerSettings = GameHeaderBuilder::Instance().Avatar(true).Life(true).Coin(true).Star(true).Interact(false).Build();
  // The hook is optional: when none is set, the popup comes up without the settings packages.
  if (UI::ShopAccess::InitSettingsPackages) UI::ShopAccess::InitSettingsPackages(&gameObject());
}

void PopupSettings::RegisterButtons() {
  // The listeners hold a handle instead of a bare pointer, so a click that comes after the popup
  // is gone finds null and does nothing.
  engine::Handle<PopupSettings> self(this);
  const auto bind = [&](const char* name, void (PopupSettings::*click)()) {
    engine::GameObject* object = FindBelow(gameObject(), name);
    auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    // A name that is not found, or an object without a Button, is passed over silently. Renaming a
    // button in the template without renaming it here therefore leaves it dead with no error.
    if (button == nullptr) return;
    button->onClick.AddListener([self, click] {
      if (PopupSettings* alive = self.get()) (alive->*click)();
    });
  };
  bind("SoundButton", &PopupSettings::OnClickSoundButton);
  bind("MusicButton", &PopupSettings::OnClickMusicButton);
  bind("VibrateButton", &PopupSettings::OnClickVibrateButton);
  bind("CloseButton", &PopupSettings::OnClickClose);
  bind("RetryButton", &PopupSettings::OnClickRetry);
  bind("HomeButton", &PopupSettings::OnClickHome);
}

void PopupSettings::Show(std::any data) {
  // The pointer form of any_cast gives null for empty data or another type instead of throwing.
  // Both end as nullopt, which UpdateUI treats like a showing from outside a level.
  const auto* settings = std::any_cast<PopupSettingsData>(&data);
  currentData = settings != nullptr ? std::optional<PopupSettingsData>(*settings) : std::nullopt;
  UpdateUI();
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchHeaderWithAnimation(headerSettings);
  // The data is moved on last, because settings points into it until currentData has its copy.
  BasePopup::Show(std::move(data));
}

void PopupSettings::Hide() {
  BasePopup::Hide();
  // Takes back the one header switch made by Show, so a Hide belongs to one earlier Show.
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchPreviousHeader();
}

void PopupSettings::UpdateUI() {
  if (buttonParent != nullptr)
    buttonParent->SetActive(currentData && currentData->type == PopupSettingsType::InGameScreen);
  ResetLayout();
}

// Started without waiting: Show goes on while the layout is still off for its frames.
void PopupSettings::ResetLayout() { RelayOut().Forget(); }

engine::Task<void> PopupSettings::RelayOut() {
  if (verticalLayoutGroup == nullptr) co_return;
  verticalLayoutGroup->SetEnabled(false);
  co_await engine::DelayFrame(3);
  verticalLayoutGroup->SetEnabled(true);
  verticalLayoutGroup->RebuildLayout();
}

void PopupSettings::OnClickSoundButton() {
  if (AudioManager::HasInstance()) AudioManager::Instance()->Toggle(AudioType::Sound);
  // Read back from the manager after the toggle, so the mark follows the stored state. With sound
  // on, the press makes IsSoundOn false and the mark active; without a manager it stays hidden.
  SetMark(m_DeactivateSoundGO, IsSoundOn());
  Feedback();
}

void PopupSettings::OnClickMusicButton() {
  if (AudioManager::HasInstance()) AudioManager::Instance()->Toggle(AudioType::Music);
  SetMark(m_DeactivateMusicGO, IsMusicOn());
  Feedback();
}

void PopupSettings::OnClickVibrateButton() {
  // The toggle returns the new state, which goes straight to the mark. With no manager the switch
  // counts as on, as in IsHapticOn.
  const bool on = QDHapticsManager::HasInstance() ? QDHapticsManager::Instance()->ToggleHapticEnable() : true;
  SetMark(m_DeactivateVibrateGO, on);
  Feedback();
}

void PopupSettings::OnClickClose() {
  Feedback();
  Hide();
}

void PopupSettings::OnClickRetry() {
  // Hidden before the confirmation is asked for, so the settings header is already taken back when
  // the next popup comes up.
  Hide();
  Feedback();
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowPopup<PopupRetryLevel>().Forget();
}

void PopupSettings::OnClickHome() {
  Feedback();
  Hide();
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowPopup<PopupQuitLevelWarning>().Forget();
}

void RegisterPopupSettingsTemplate() {
  BaseUIManager::RegisterTemplate<PopupSettings>(ZIDeroRor::UI::UIType::Popup, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("PopupSettings", parent);
    auto* popup = object->AddComponent<PopupSettings>();
    engine::GameObject::CreateUI("Title", object)->AddComponent<engine::Text>()->text = "Settings";
    engine::GameObject* rows = engine::GameObject::CreateUI("Rows", object);
    popup->verticalLayoutGroup = rows->AddComponent<engine::VerticalLayoutGroup>();
    // Builds a button of fixed size with its label as a child. The image is also the button's
    // target graphic.
    const auto button = [](const char* name, engine::GameObject* under, const char* label) {
      engine::GameObject* made = engine::GameObject::CreateUI(name, under);
      made->rectTransform()->sizeDelta = {600, 120};
      auto* image = made->AddComponent<engine::Image>();
      image->sprite = "button";
      made->AddComponent<engine::Button>()->targetGraphic = image;
      engine::GameObject::CreateUI("Label", made)->AddComponent<engine::Text>()->text = label;
      return made;
    };
    // A row: the switch, with its off mark over it (a sibling, so it is seen).
    const auto row = [&](const std::string& name) {
      // For "Sound" this makes SoundRow holding SoundButton and SoundOff, the names that
      // RegisterButtons searches for. The mark is returned so that the caller can store it in the
      // popup.
      engine::GameObject* made = engine::GameObject::CreateUI(name + "Row", rows);
      button((name + "Button").c_str(), made, name.c_str());
      engine::GameObject* mark = engine::GameObject::CreateUI(name + "Off", made);
      mark->AddComponent<engine::Image>()->sprite = "off";
      return mark;
    };
    popup->m_DeactivateSoundGO = row("Sound");
    popup->m_DeactivateMusicGO = row("Music");
    popup->m_DeactivateVibrateGO = row("Vibrate");
    // The group sits among the rows, so switching it on or off changes their layout, which is why
    // UpdateUI ends with ResetLayout.
    popup->buttonParent = engine::GameObject::CreateUI("Buttons", rows);
    popup->buttonParent->AddComponent<engine::HorizontalLayoutGroup>();
    button("RetryButton", popup->buttonParent, "Retry");
    button("HomeButton", popup->buttonParent, "Home");
    // Placed under the popup and not in the rows, so it stays whichever button set is shown.
    button("CloseButton", object, "Close");
    return object;
  });
}

}  // namespace Velmora::App
