/*
 * Fills, shows and closes the mechanic popup, and registers the templates it is built from. Show
 * takes over a row, replaces the illustration and starts a timer that plays it after the still
 * time. Both ways out, OnClickContinue and a direct Close, hide the popup, bring the header back
 * and stop the illustration. RegisterTutorialTemplates has to run before a popup or an
 * illustration is made by name.
 */
#include "game/tutorials/popup_mechanic_tutorial.hpp"

#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Tutorials {

namespace {

using UI::Header::GameHeaderView;

// Does nothing while no header exists.
void SetHeaderVisible(bool visible) {
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->ToggleHeaderVisibility(visible);
}

// The illustrations of the shipped rows: the mechanic's picture, animated.
constexpr const char* kIllustrations[][2] = {
    {"KeyVisualInstruction", "key_curtain"},           {"MysteriousBoxVisualInstruction", "mysterious_box"},
    {"LaneBlockerVisualInstruction", "lane_blocker"},  {"LockedAreaVisualInstruction", "locked_area"},
    {"ChainVisualInstruction", "chain"},
};

}  // namespace

void TutorialVisualInstruction::PlayAnimation() {
  if (animator == nullptr) return;
  // Rebinding before enabling puts the animation back to its start, so a second play does not go
  // on from where Stop left it.
  animator->Rebind();
  animator->SetEnabled(true);
}

void TutorialVisualInstruction::Stop() {
  if (animator != nullptr) animator->SetEnabled(false);
}

void PopupMechanicTutorial::Show(std::any data) {
  // The pointer form gives null for a wrong type instead of throwing, and the return below comes
  // before the header is touched. `row` points into `data`, so it must not be read after the move
  // further down.
  const auto* row = std::any_cast<TutorialData>(&data);
  if (row == nullptr) {
    engine::Log::Error("PopupMechanicTutorial shown without its TutorialData");
    return;
  }
  SetHeaderVisible(false);
  if (titleImage != nullptr) titleImage->sprite = row->TextTitleSprite;
  if (messageText != nullptr) messageText->text = row->Message;
  // Destroyed at once, so the holder never has two illustrations.
  if (TutorialVisualInstruction* old = visualInstruction_.get()) engine::DestroyImmediate(&old->gameObject());
  visualInstruction_ = nullptr;
  if (engine::GameObject* made = engine::Templates::Instantiate(row->VisualInstruction, visualInstructionHolder))
    visualInstruction_ = made->GetComponent<TutorialVisualInstruction>();
  if (TutorialVisualInstruction* illustration = visualInstruction_.get()) illustration->Stop();
  BasePopup::Show(std::move(data));
  // Each showing gets a new number, by which its timer later knows whether it is still the current
  // one.
  PlayAfterStill(++showing_).Forget();
}

engine::Task<void> PopupMechanicTutorial::PlayAfterStill(int showing) {
  co_await engine::Delay(kIllustrationStillMs);
  // Example: shown at 0 ms, closed, and shown again at 1000 ms. The first timer wakes at 1800 ms
  // with 1 against 2 and leaves; the second plays at 2800 ms.
  if (showing != showing_ || IsHide()) co_return;
  if (TutorialVisualInstruction* illustration = visualInstruction_.get()) illustration->PlayAnimation();
}

void PopupMechanicTutorial::OnClickContinue() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  // Raised before Close, so the listening tutorial has already let go of the popup when it hides.
  OnClickContinueCallback.Invoke();
  Close();
}

void PopupMechanicTutorial::Close() {
  Hide();
  SetHeaderVisible(true);
  if (TutorialVisualInstruction* illustration = visualInstruction_.get()) illustration->Stop();
}

void RegisterTutorialTemplates() {
  using UI::TemplateParts::AddButton;
  using UI::TemplateParts::AddText;
  UI::TemplateParts::Register<PopupMechanicTutorial>(
      ZIDeroRor::UI::UIType::Popup, [](engine::GameObject* object, PopupMechanicTutorial* popup) {
        engine::GameObject* title = engine::GameObject::CreateUI("Title", object);
        popup->titleImage = title->AddComponent<engine::Image>();
        popup->messageText = AddText("Message", object, "");
        popup->visualInstructionHolder = engine::GameObject::CreateUI("Illustration", object);
        AddButton("ContinueButton", object, "Continue", 0, popup, &PopupMechanicTutorial::OnClickContinue);
      });
  for (const auto& [name, sprite] : kIllustrations) {
    const std::string picture = sprite;
    // The names are captured by value, as the factory runs after this function has returned.
    engine::Templates::Register(name, [name, picture](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
      auto* image = object->AddComponent<engine::Image>();
      image->sprite = picture;
      image->raycastTarget = false;
      // Show looks for this component on the template's root, and its animator is what
      // PlayAnimation and Stop switch.
      object->AddComponent<TutorialVisualInstruction>()->animator = object->AddComponent<engine::Animator>();
      return object;
    });
  }
}

}  // namespace Velmora::Tutorials
