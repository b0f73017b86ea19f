/*
 * Builds the offers' UI objects in code and wires each button to a method of its popup or icon.
 * RegisterOfferTemplates has to run before either popup can be made from its registered template,
 * whereas OfferIconTemplate returns a template that is stored on each offer and instantiated when
 * its icon first shows. The builders fill the public fields that the popup classes mark as
 * authored, and those classes check several of them for null before use.
 */
#include "game/features/offers/offers_templates.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/offers/popup_remove_ads_bundle.hpp"
#include "game/features/offers/popup_remove_ads_pack.hpp"
#include "game/ui/shop_access.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/ui/shop_so.hpp"

namespace Velmora::Features::Offers {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;
using ZIDeroRor::UI::UIType;

// A side of the bundle popup: its panel, its reward rows, its take button.
GameObject* Side(const char* name, GameObject* popup, GameObject** holder) {
  // The panel is the return value and the rewards holder comes back through `holder`, which must
  // not be null. The take button is left to the caller, which needs the finished panel as its
  // parent.
  GameObject* panel = GameObject::CreateUI(name, popup);
  *holder = GameObject::CreateUI("Rewards", panel);
  return panel;
}

}  // namespace

engine::Template<IngameOfferIcon> OfferIconTemplate() {
  return {"IngameOfferIcon", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("OfferIcon", parent);
            auto* icon = object->AddComponent<IngameOfferIcon>();
            // The timer text starts empty; this field is how the icon reaches it.
            icon->textTimer = AddText("OfferTimer", object, "");
            engine::Button* button = AddButton("OfferIconButton", object, "Remove Ads", 0, icon, &IngameOfferIcon::OnClickIcon);
            // Under the header, clear of the play button.
            engine::RectTransform* rect = button->gameObject().rectTransform();
            // An offset from the button's own anchor, 20 across and 420 down; the "OfferIcon"
            // object around it is not moved.
            rect->anchoredPosition = {20, -420};
            return icon;
          }};
}

void RegisterOfferTemplates() {
  UI::TemplateParts::Register<PopupRemoveAdsBundle>(UIType::Popup, [](GameObject* object, PopupRemoveAdsBundle* popup) {
    AddText("Title", object, "Remove Ads");
    AddButton("CloseButton", object, "Close", 0, popup, &PopupRemoveAdsBundle::OnClickClose);
    // The sides come first because the take buttons below are parented to these panels, and hiding
    // a panel then hides its button too.
    popup->leftPanel = Side("RemoveAdsBundle", object, &popup->rewardsHolder_Left);
    popup->rightPanel = Side("RemoveAdsBundleWithCoin", object, &popup->rewardsHolder_Right);
    popup->leftButton = AddButton("RemoveAdsBundleButton", popup->leftPanel, "Get", 1, popup,
                                  &PopupRemoveAdsBundle::OnClickTakeLeft);
    // AddButton returns the button only, so the label is fetched from its children for later text
    // changes.
    popup->leftLabel = popup->leftButton->gameObject().GetComponentInChildren<engine::Text>();
    popup->rightButton = AddButton("RemoveAdsBundleWithCoinButton", popup->rightPanel, "Get", 2, popup,
                                   &PopupRemoveAdsBundle::OnClickTakeRight);
    popup->rightLabel = popup->rightButton->gameObject().GetComponentInChildren<engine::Text>();
    // Building the popup leaves both take buttons not interactable; enabling them is up to later
    // code.
    popup->leftButton->interactable = popup->rightButton->interactable = false;
    popup->rewardTemplate = UI::TemplateParts::ItemViewTemplate("OfferReward");
    // Visuals is a callable that may be unset and may return null. In both cases itemSO stays
    // null, and FillColumn then adds no reward rows.
    const ShopSO* visuals = UI::ShopAccess::Visuals ? UI::ShopAccess::Visuals() : nullptr;
    popup->itemSO = visuals != nullptr ? &visuals->ItemSO : nullptr;
  });
  UI::TemplateParts::Register<PopupRemoveAdsPack>(UIType::Popup, [](GameObject* object, PopupRemoveAdsPack* popup) {
    AddText("Title", object, "Remove Ads");
    AddButton("CloseButton", object, "Close", 0, popup, &PopupRemoveAdsPack::OnClickClose);
    // Unlike in the bundle popup, both buttons sit directly on the popup object, as this popup has
    // no side panels.
    popup->leftButton = AddButton("LeftPackButton", object, "Get", 1, popup, &PopupRemoveAdsPack::OnClickTakeLeft);
    popup->rightButton = AddButton("RightPackButton", object, "Get", 2, popup, &PopupRemoveAdsPack::OnClickTakeRight);
  });
}

}  // namespace Velmora::Features::Offers
