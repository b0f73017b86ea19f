/*
 * Builds the bank's popup, home icon and win widget as object trees in code, and wires the
 * buttons, labels and fills into the fields their components use. Nothing here reads the bank: the
 * parts start empty and locked, and get their state when the manager binds them.
 * RegisterPiggyBankTemplates has to run before the popup is first shown.
 */
#include "game/features/piggy_bank/piggy_bank_templates.hpp"

#include "engine/ui/graphics.hpp"
#include "game/features/open_home_event_icon_step.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "game/tutorials/feature_tutorial_templates.hpp"
#include "game/ui/shop_access.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/ui/shop_so.hpp"

namespace Velmora::Features::PiggyBank {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;

// The bar starts at 0 and its rect and width are set before the first SetProgress, so it is drawn
// empty until a count arrives.
ZIDeroRor::UI::UIProgressBar* FillBar(const char* name, GameObject* parent) {
  GameObject* object = GameObject::CreateUI(name, parent);
  auto* bar = object->AddComponent<ZIDeroRor::UI::UIProgressBar>();
  bar->fillRect = GameObject::CreateUI("Fill", object)->rectTransform();
  bar->fillMaxWidth = 300;
  bar->SetProgress(0);
  return bar;
}

GameObject* Badge(const char* name, GameObject* parent) {
  GameObject* badge = UI::TemplateParts::AddPicture(name, parent, "badge_full");
  // Starts hidden, as the views show it only on the full event; a bank that is not full never
  // raises that.
  badge->SetActive(false);
  return badge;
}

}  // namespace

engine::Template<PiggybankHomeIcon> HomeIconTemplate() {
  // Only a name and a builder: the tree is made each time the template is instantiated.
  return {"PiggybankHomeIcon", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("PiggybankHomeIcon", parent);
            auto* icon = object->AddComponent<PiggybankHomeIcon>();
            engine::Button* button = AddButton("PiggyBankIcon", object, "Piggy Bank", 0, icon, &PiggybankHomeIcon::OnClickIcon);
            // Under the header on the right, clear of the play button.
            engine::RectTransform* rect = button->gameObject().rectTransform();
            // Anchors and pivot share the top right corner, so the offset below moves the button
            // 20 left and 420 down from it.
            rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
            rect->anchoredPosition = {-20, -420};
            icon->progressText = AddText("PiggyIconProgress", object, "");
            icon->fill = FillBar("PiggyIconFill", object);
            icon->badge = Badge("PiggyFullBadge", object);
            // The coins that sparkle round the icon now and then.
            for (const char* name : {"PiggyShine", "PiggyCoinBurst"})
              icon->effects.push_back(UI::TemplateParts::AddEffect(name, object, 2, true));
            return icon;
          }};
}

// Adds the widget straight into the given popup instead of returning a template, so the caller
// decides when it is built.
PiggybankWinIcon* AddWinIcon(GameObject* popup) {
  GameObject* piggy = GameObject::CreateUI("PiggyBank", popup);
  auto* icon = piggy->AddComponent<PiggybankWinIcon>();
  AddButton("PiggyBankButton", piggy, "Piggy Bank", 2, icon, &PiggybankWinIcon::OnClickPiggyBank);
  icon->progressText = AddText("PiggyWinProgress", piggy, "");
  icon->fill = FillBar("PiggyWinFill", piggy);
  icon->badge = Badge("PiggyWinBadge", piggy);
  return icon;
}

void RegisterPiggyBankTemplates() {
  // Registers the feature's tutorial with one step, the opening of the home icon.
  Tutorials::RegisterFeatureTutorial<Tutorials::PiggyBankTutorialTask>("PiggyBankTutorialTask",
                                                                       {std::make_shared<OpenHomeEventIconStep>()});
  UI::TemplateParts::Register<PopupPiggyBank>(ZIDeroRor::UI::UIType::Popup, [](GameObject* object, PopupPiggyBank* popup) {
    AddText("Title", object, "Piggy Bank");
    popup->dissolve = UI::TemplateParts::AddPicture("PiggyImage", object, "piggy")->AddComponent<ZIDeroRor::UI::UIDissolve>();
    AddButton("CloseButton", object, "Close", 0, popup, &PopupPiggyBank::OnClickClose);
    popup->messageText = AddText("Message", object, PopupPiggyBank::COLLECT_MORE_MESSAGE);
    popup->progressText = AddText("PiggyProgress", object, "");
    popup->fill = FillBar("PiggyFill", object);
    popup->openButton = AddButton("OpenPiggyBankButton", object, "Open", 1, popup, &PopupPiggyBank::OnClickOpen);
    // Locked at first: this button is hidden and takes no press, while the locked object below
    // stays active, so one of the two is showing before the first count comes.
    popup->openButton->interactable = false;
    popup->openButtonObject = &popup->openButton->gameObject();
    popup->openButtonObject->SetActive(false);
    popup->lockedButtonObject = GameObject::CreateUI("LockedButton", object);
    AddText("Label", popup->lockedButtonObject, "Locked");
    popup->rewardSpawnPoint = GameObject::CreateUI("RewardSpawn", object);
    auto* viewer = GameObject::CreateUI("Rewards", object)->AddComponent<PiggyBankRewardViewer>();
    viewer->mainRewardParent = GameObject::CreateUI("MainReward", &viewer->gameObject());
    viewer->subRewardParent = GameObject::CreateUI("SubRewards", &viewer->gameObject());
    // Both templates must be set before the rewards are laid out, because the viewer shows nothing
    // if either is missing.
    viewer->mainRewardTemplate = UI::TemplateParts::ItemViewTemplate("MainRewardItem");
    viewer->subRewardTemplate = UI::TemplateParts::ItemViewTemplate("SubRewardItem");
    popup->rewardViewer = viewer;
    // Both the accessor and its result can be null, and the popup then gets a null itemSO.
    // Otherwise it points into the shop's visuals, which must outlive the popup.
    const ShopSO* visuals = UI::ShopAccess::Visuals ? UI::ShopAccess::Visuals() : nullptr;
    popup->itemSO = visuals != nullptr ? &visuals->ItemSO : nullptr;
  });
}

}  // namespace Velmora::Features::PiggyBank
