#include "game/features/good_delivery/good_delivery_templates.hpp"

#include <string>

#include "game/features/good_delivery/good_delivery_icon.hpp"
#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/features/good_delivery/multiplier_step_view_model.hpp"
#include "game/features/good_delivery/popup_good_delivery_game.hpp"
#include "game/features/good_delivery/popup_open_chest.hpp"
#include "game/ui/reward_popup_templates.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::GoodDelivery {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;
using ZIDeroRor::UI::UIType;

void BuildEvent(GameObject* object, PopupGoodDeliveryGame* popup) {
  AddText("Title", object, "Good Delivery");
  popup->timerTxt = AddText("Timer", object, "");
  popup->multiplierStepViewModel = AddMultiplierSteps(object);
  popup->txtCurProgressVal = AddText("Progress", object, "");
  popup->txtMainChest = AddText("MainChest", object, "");
  popup->milestoneList = GameObject::CreateUI("Milestones", object);
  AddButton("CloseButton", object, "Close", 0, popup, &PopupGoodDeliveryGame::OnClickClose);
  AddButton("TutorialButton", object, "Rules", 1, popup, &PopupGoodDeliveryGame::OpenTutorial);
}

void BuildRules(GameObject* object, PopupGoodDeliveryTutorial* popup) {
  AddText("Rules", object, "Win levels to deliver boxes. Wins in a row deliver more: x1, x5, x10, x25, x100. Boxes open chests.");
  AddButton("GotItButton", object, "Got it", 0, popup, &PopupGoodDeliveryTutorial::OnClickClose);
}

void BuildChest(GameObject* object, PopupOpenChest* popup) {
  UI::BuildOpenGiftReward(object, popup);
  popup->chestClosedImage = GameObject::CreateUI("ChestClosed", object)->AddComponent<engine::Image>();
  popup->chestOpenImage = GameObject::CreateUI("ChestOpen", object)->AddComponent<engine::Image>();
  popup->txtContinue = &AddText("Continue", object, "Tap to continue")->gameObject();
}

}  // namespace

MultiplierStepViewModel* AddMultiplierSteps(GameObject* parent) {
  GameObject* row = GameObject::CreateUI("Steps", parent);
  auto* steps = row->AddComponent<MultiplierStepViewModel>();
  for (int multiplier : GoodsDeliveryConfig().MultiplierSteps) {
    GameObject* object = GameObject::CreateUI(("Step" + std::to_string(multiplier)).c_str(), row);
    auto* view = object->AddComponent<MultiplierStepView>();
    view->multiplier = multiplier;
    view->normalObj = GameObject::CreateUI("Normal", object);
    AddText(("Step" + std::to_string(multiplier)).c_str(), view->normalObj, "x" + std::to_string(multiplier));
    view->highlightObj = GameObject::CreateUI("Highlight", object);
    AddText(("Step" + std::to_string(multiplier) + "Next").c_str(), view->highlightObj, "x" + std::to_string(multiplier));
    steps->multiplierStepViews.push_back(view);
  }
  steps->Init(1);
  return steps;
}

void RegisterGoodDeliveryTemplates() {
  UI::TemplateParts::Register<PopupGoodDeliveryGame>(UIType::Popup, BuildEvent);
  UI::TemplateParts::Register<PopupGoodDeliveryTutorial>(UIType::Popup, BuildRules);
  UI::TemplateParts::Register<PopupOpenChest>(UIType::Popup, BuildChest);
}

engine::Template<GoodDeliveryIcon> HomeIconTemplate() {
  return {"GoodDeliveryIcon", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("GoodDelivery", parent);
            auto* icon = object->AddComponent<GoodDeliveryIcon>();
            engine::Button* button =
                AddButton("GoodDeliveryIcon", object, "Good Delivery", 1, icon, &GoodDeliveryIcon::OnClickIcon);
            icon->ClickOpenButton = button;
            icon->timerTxt = AddText("Timer", &button->gameObject(), "");
            return icon;
          }};
}

}  // namespace Velmora::Features::GoodDelivery
