/*
 * Builds the object trees of the event's three popups, its home icon and the row of multiplier
 * steps in code, and stores the created widgets in the fields that the popups and views work with.
 * The popup builders are registered by type and receive a root object with its popup; the icon
 * comes as a template whose factory makes it under a given parent. Labels created empty get their
 * text at run time. In each builder a component is added before the buttons that call it, since
 * AddButton takes the receiver as an argument.
 */
#include "game/features/good_delivery/good_delivery_templates.hpp"

#include <functional>
#include <memory>
#include <string>

#include "engine/fx/particle_system.hpp"
#include "engine/io/config_resource.hpp"
#include "engine/ui/recycling_list.hpp"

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
using UI::TemplateParts::AddPicture;
using UI::TemplateParts::AddSideBubble;
using UI::TemplateParts::AddText;
using ZIDeroRor::UI::UIType;

// Loads the item configuration on the first call and reuses it afterwards. The static shared
// pointer keeps it alive until the program ends, so the chest and the rows can hold plain pointers
// to it without owning it.
const ZIDeroRor::Data::ItemSO* ItemSO() {
  static const std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSO =
      engine::LoadSharedConfig<ZIDeroRor::Data::ItemSO>("Config/ItemSO", "PopupGoodDeliveryGame");
  return itemSO.get();
}

GoodsDeliveryMainChest* AddMainChest(GameObject* parent) {
  GameObject* object = GameObject::CreateUI("MainChest", parent);
  auto* chest = object->AddComponent<GoodsDeliveryMainChest>();
  chest->pulseScaleAnimator = object->AddComponent<ZIDeroRor::UI::PulseScaleAnimator>();
  chest->pulseScaleAnimator->pulseScale = {1.1f, 1.1f};
  // The pulse starts switched off. When it runs, a scale of 1.1 on both axes makes a chest 100
  // units wide grow to 110.
  chest->pulseScaleAnimator->ToggleAnim(false);
  chest->mainChestBtn = AddButton("MainChestButton", object, "", 0, chest, &GoodsDeliveryMainChest::OnClickChest);
  // The label hangs under the button's own object, so the button has to exist first.
  chest->txtChest = AddText("ChestLabel", &chest->mainChestBtn->gameObject(), "");
  chest->sideBubblePreview = AddSideBubble("ChestBubble", object);
  chest->itemSo = ItemSO();
  return chest;
}

// A milestone row: the button under the pictures, which take no touches.
GoodDeliveryMilestoneItemView* BuildMilestoneRow(GameObject* object) {
  auto* row = object->AddComponent<GoodDeliveryMilestoneItemView>();
  // The summary text sits on the row object itself and not on a child, apart from the visible
  // pictures and labels.
  row->txtSummary = object->AddComponent<engine::Text>();
  row->btn = AddButton("MilestoneButton", object, "", 0, row, &GoodDeliveryMilestoneItemView::OnClickRow);
  // The picture's name is read from the row's own default, the same field Setup uses for unclaimed
  // milestones, so the first look and later updates agree.
  row->milestoneImg = AddPicture("MilestoneImg", object, row->unclaimedMilestoneIcon)->GetComponent<engine::Image>();
  row->iconImage = AddPicture("Icon", object, "delivery_gift")->GetComponent<engine::Image>();
  row->iconClaimedCheckMarkImg = AddPicture("CheckMark", object, "check_mark")->GetComponent<engine::Image>();
  row->txtMilestoneIdx = AddText("MilestoneIdx", object, "");
  // The bar is a child of the holder because Setup hides it by switching the holder off for the
  // last milestone.
  row->progressBarHolder = GameObject::CreateUI("ProgressBarHolder", object);
  row->progressBar = GameObject::CreateUI("ProgressBar", row->progressBarHolder)->AddComponent<engine::Slider>();
  // Kept as a game object, unlike the pictures above, because Setup only switches it on and off
  // and does not change its image.
  row->objLock = AddPicture("Lock", object, "lock");
  row->sideBubblePreview = AddSideBubble("RowBubble", object);
  row->itemSOConfig = ItemSO();
  return row;
}

void BuildEvent(GameObject* object, PopupGoodDeliveryGame* popup) {
  AddText("Title", object, "Good Delivery");
  popup->timerTxt = AddText("Timer", object, "");
  popup->multiplierStepViewModel = AddMultiplierSteps(object);
  popup->txtCurProgressVal = AddText("Progress", object, "");
  popup->curMilestoneProgress = GameObject::CreateUI("ProgressBar", object)->AddComponent<engine::Slider>();
  popup->goodsDeliveryMainChest = AddMainChest(object);
  GameObject* list = GameObject::CreateUI("Milestones", object);
  // The height of 2400 equals 24 rows at the controller's default rowHeight of 100.
  list->rectTransform()->sizeDelta = {900, 2400};
  auto* controller = list->AddComponent<GoodDeliveryMilestoneScrollerController>();
  // The controller and the list share one object. LoadData returns without doing anything while
  // this field is null, so it must be wired before the popup loads its milestones.
  controller->mileStoneScroller = list->AddComponent<engine::RecyclingList>();
  // The factory captures nothing, so it can be kept and called long after this builder has
  // returned. GetCellView passes the template to the list whenever it asks for a row.
  controller->goodDeliveryMilestoneItemViewTemplate = {"Milestone", [](GameObject* parent) {
                                                         return BuildMilestoneRow(GameObject::CreateUI("Milestone", parent));
                                                       }};
  popup->mileStoneScrollerController = controller;
  popup->btnClose = AddButton("CloseButton", object, "Close", 0, popup, &PopupGoodDeliveryGame::OnClickClose);
  popup->btnTutorial = AddButton("TutorialButton", object, "Rules", 1, popup, &PopupGoodDeliveryGame::OpenTutorial);
}

void BuildRules(GameObject* object, PopupGoodDeliveryTutorial* popup) {
  AddText("Rules", object, "Win levels to deliver boxes. Wins in a row deliver more: x1, x5, x10, x25, x100. Boxes open chests.");
  // Authored: the pages' glow plays while the rules are up.
  GameObject* glow = GameObject::CreateUI("Glow", object);
  auto* effect = glow->AddComponent<engine::ParticleSystem>();
  // A looping effect does not end by itself, so the OnHide handler below has to stop it.
  effect->main.loop = true;
  // Both handlers capture this handle instead of the raw pointer: if the effect is destroyed
  // before the popup raises an event, get() returns null and the handler does nothing.
  engine::Handle<engine::ParticleSystem> held(effect);
  popup->OnShowed.Add(std::function<void()>([held] {
    if (engine::ParticleSystem* alive = held.get()) alive->Play();
  }));
  popup->OnHide.Add(std::function<void()>([held] {
    if (engine::ParticleSystem* alive = held.get()) alive->Stop();
  }));
  AddButton("GotItButton", object, "Got it", 0, popup, &PopupGoodDeliveryTutorial::OnClickClose);
}

// The shared gift-reward builder lays out the common parts first, and the chest pictures and the
// continue label are added to the same root. No sprite is assigned to either chest image here.
void BuildChest(GameObject* object, PopupOpenChest* popup) {
  UI::BuildOpenGiftReward(object, popup);
  popup->chestClosedImage = GameObject::CreateUI("ChestClosed", object)->AddComponent<engine::Image>();
  popup->chestOpenImage = GameObject::CreateUI("ChestOpen", object)->AddComponent<engine::Image>();
  // The field takes the label's game object, not its text component, so the label can be shown or
  // hidden as a whole.
  popup->txtContinue = &AddText("Continue", object, "Tap to continue")->gameObject();
}

}  // namespace

// Makes one view per multiplier step, each with a normal and a highlighted child that carry the
// same label, and collects the views in the returned component. It lies outside the unnamed
// namespace, so panels other than the event popup can use the same row.
MultiplierStepViewModel* AddMultiplierSteps(GameObject* parent) {
  GameObject* row = GameObject::CreateUI("Steps", parent);
  auto* steps = row->AddComponent<MultiplierStepViewModel>();
  // The steps are those of a default-constructed configuration, not of the shared instance that
  // remote values overwrite. The loop binds to a member of the temporary, which keeps the
  // temporary alive for the whole loop; a function returning a reference into it would not do so
  // before C++23.
  for (int multiplier : GoodsDeliveryConfig().MultiplierSteps) {
    GameObject* object = GameObject::CreateUI(("Step" + std::to_string(multiplier)).c_str(), row);
    auto* view = object->AddComponent<MultiplierStepView>();
    view->multiplier = multiplier;
    view->normalObj = GameObject::CreateUI("Normal", object);
    // For multiplier 5 the normal label is named "Step5" and the highlighted one "Step5Next",
    // while both read "x5", so the name tells which of the two is showing.
    AddText(("Step" + std::to_string(multiplier)).c_str(), view->normalObj, "x" + std::to_string(multiplier));
    view->highlightObj = GameObject::CreateUI("Highlight", object);
    AddText(("Step" + std::to_string(multiplier) + "Next").c_str(), view->highlightObj, "x" + std::to_string(multiplier));
    steps->multiplierStepViews.push_back(view);
  }
  // Called after the loop, when the list of views is complete. The start value 1 is the same one
  // that SetEventFailed returns to.
  steps->Init(1);
  return steps;
}

void RegisterGoodDeliveryTemplates() {
  // Each type has to match its builder's second parameter, because the builder fills fields of
  // that popup class.
  UI::TemplateParts::Register<PopupGoodDeliveryGame>(UIType::Popup, BuildEvent);
  UI::TemplateParts::Register<PopupGoodDeliveryTutorial>(UIType::Popup, BuildRules);
  UI::TemplateParts::Register<PopupOpenChest>(UIType::Popup, BuildChest);
}

// Hands out a name and a factory instead of a finished icon, so nothing is created until the
// factory is called with a parent.
engine::Template<GoodDeliveryIcon> HomeIconTemplate() {
  return {"GoodDeliveryIcon", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("GoodDelivery", parent);
            auto* icon = object->AddComponent<GoodDeliveryIcon>();
            engine::Button* button =
                AddButton("GoodDeliveryIcon", object, "Good Delivery", 1, icon, &GoodDeliveryIcon::OnClickIcon);
            // An inherited field, as GoodDeliveryIcon declares only the timer label itself.
            icon->ClickOpenButton = button;
            // Placed under the button so that the time moves and hides with it. It stays blank
            // until Refresh finds a live event.
            icon->timerTxt = AddText("Timer", &button->gameObject(), "");
            return icon;
          }};
}

}  // namespace Velmora::Features::GoodDelivery
