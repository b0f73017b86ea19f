/*
 * Builds the popup's object tree in code and registers it together with the wheel's tutorial.
 * BuildPopup gets an object and its PopupLuckySpin and fills that component's pointers as it adds
 * the children, so a field added to the popup needs its part made here. LuckySpinIconTemplate
 * stands apart from the registration: it returns a name and a function that adds the icon to the
 * holder it is called with.
 */
#include "game/features/lucky_spin/lucky_spin_templates.hpp"

#include <memory>
#include <string>

#include "engine/io/config_resource.hpp"
#include "game/features/lucky_spin/lucky_spin_icon.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "game/features/lucky_spin/spin_free_ticket_lucky_spin_step.hpp"
#include "game/features/open_home_event_icon_step.hpp"
#include "game/tutorials/feature_tutorial_tasks.hpp"
#include "game/tutorials/feature_tutorial_templates.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/pulse_scale_animator.hpp"

namespace Velmora::Features::LuckySpin {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;

GameObject* Child(const char* name, GameObject* parent) { return GameObject::CreateUI(name, parent); }

void BuildPopup(GameObject* object, PopupLuckySpin* popup) {
  // Loaded before the wheel is built, because the slot renderer below shares this same item
  // config.
  popup->itemSOConfig = engine::LoadSharedConfig<ZIDeroRor::Data::ItemSO>("Config/ItemSO", "PopupLuckySpin");
  AddText("Title", object, "Lucky Spin");
  popup->lightBack = UI::TemplateParts::AddPicture("LightBack", object, "light_back")->GetComponent<engine::Image>();
  GameObject* wheel = Child("Wheel", object);
  popup->drawRenderer = wheel->AddComponent<LuckySpinRenderer>();
  popup->drawRenderer->itemSOConfig = popup->itemSOConfig;
  popup->drawAnimation = wheel->AddComponent<LuckyDrawAnimation>();
  // The animation turns the wheel's own transform, so the slots, being its children, turn along,
  // while the rim lights under their separate parent stand still.
  popup->drawAnimation->spinBoard = &wheel->transform();
  popup->drawAnimation->wheelAnimator = wheel->AddComponent<ZIDeroRor::UI::PulseScaleAnimator>();
  // The template leaves the pulse off; it has to be switched on when it is wanted.
  popup->drawAnimation->wheelAnimator->ToggleAnim(false);
  for (int i = 0; i < LuckyDrawAnimation::NumberOfItems; ++i) {
    popup->drawRenderer->spinItems.push_back(
        UI::TemplateParts::AddItemView(Child(("Slot" + std::to_string(i)).c_str(), wheel)));
  }
  GameObject* rim = Child("Lights", object);
  // The order of pushing gives each light its index, and the blink goes by it: even and odd lights
  // have different beats. They start at the dim alpha, the level a blink returns to.
  for (int i = 0; i < LuckyDrawAnimation::NumberOfItems; ++i) {
    auto* light = UI::TemplateParts::AddPicture(("Light" + std::to_string(i)).c_str(), rim, "rim_light")
                      ->GetComponent<engine::Image>();
    light->color.a = popup->lightDimAlpha;
    popup->lights.push_back(light);
  }
  popup->resultTxt = AddText("Result", object, "");
  engine::Button* coin = AddButton("SpinCoinButton", object, "Spin", 0, popup, &PopupLuckySpin::OnClickSpin);
  popup->spinCoinBtn = &coin->gameObject();
  popup->spinCoinCostTxt = AddText("Cost", object, "");
  engine::Button* ads = AddButton("SpinAdsButton", object, "Watch Ad", 1, popup, &PopupLuckySpin::OnClickWatchAdsSpin);
  popup->spinAdsBtn = &ads->gameObject();
  popup->watchAdsTxt = AddText("Ads", object, "");
  popup->freeSpinBtnActive = AddButton("FreeSpinButton", object, "Free Spin", 2, popup, &PopupLuckySpin::OnClickFreeSpin);
  // Made a child of the button, so it is hidden whenever the button is. It starts inactive,
  // showing the free spin as unused until the popup says otherwise.
  popup->freeSpinBtnUnactive = UI::TemplateParts::AddPicture("Used", &popup->freeSpinBtnActive->gameObject(), "free_spin_used");
  popup->freeSpinBtnUnactive->SetActive(false);
  popup->freeSpinTxt = AddText("FreeSpinIn", object, "");
  popup->freeSpinTxt->gameObject().SetActive(false);
  AddButton("CloseButton", object, "Close", 3, popup, &PopupLuckySpin::OnClickClose);
}

// The wheel's tutorial: home dimmed and the hand on its icon until the tap
// has shown the popup, then the hand on the free spin, the close locked.
std::vector<std::shared_ptr<Tutorials::TutorialStepBase>> TutorialSteps() {
  auto openIcon = std::make_shared<OpenHomeEventIconStep>();
  // The step is not the wheel's own; the type tells it which home icon is meant.
  openIcon->Type = Events::GameEventType::LuckySpin;
  return {openIcon, std::make_shared<SpinFreeTicketLuckySpinStep>()};
}

}  // namespace

void RegisterLuckySpinTemplates() {
  // The steps are created once, here at registration, and handed over as shared pointers.
  Tutorials::RegisterFeatureTutorial<Tutorials::LuckySpinTutorialTask>("LuckySpinTutorialTask", TutorialSteps());
  UI::TemplateParts::Register<PopupLuckySpin>(ZIDeroRor::UI::UIType::Popup, BuildPopup);
}

engine::Template<Events::BaseEventIcon> LuckySpinIconTemplate() {
  return {"LuckySpinIcon", [](GameObject* holder) -> Events::BaseEventIcon* {
            return UI::TemplateParts::AddEventIcon<LuckySpinIcon>("LuckySpinIcon", holder, "LuckySpinIconButton", "Spin",
                                                                  400);
          }};
}

}  // namespace Velmora::Features::LuckySpin
