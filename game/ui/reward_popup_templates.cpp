/*
 * Assembles the object trees of the two reward popups in code and registers a builder for each. A
 * builder creates the child objects and stores pointers to them in the popup's authored fields,
 * which the popup's own methods later work through. Both popups share the catalogue path and the
 * reward view recipe.
 */
#include "game/ui/reward_popup_templates.hpp"

#include "engine/io/config_resource.hpp"
#include "game/ui/popup_open_chest_reward.hpp"
#include "game/ui/popup_open_gift_reward.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::UI {

namespace {

using engine::GameObject;
using ZIDeroRor::UI::UIType;

constexpr const char* kItemCatalogue = "Config/ItemSO";

std::shared_ptr<const ZIDeroRor::Data::ItemSO> Catalogue(const char* owner) {
  return engine::LoadSharedConfig<ZIDeroRor::Data::ItemSO>(kItemCatalogue, owner);
}

// A reward's view: its picture and amount.
template <typename View>
engine::Template<View> RewardView() {
  // Fits any View that has itemSprite and quantity; the chest popup uses ItemUI and the gift popup
  // ParticleItemUI. The text starts empty because the popup fills in picture and amount through
  // Init after creating the view.
  return {"Item", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("Item", parent);
            auto* view = object->AddComponent<View>();
            GameObject* icon = GameObject::CreateUI("Icon", object);
            auto* image = icon->AddComponent<engine::Image>();
            // The picture takes no part in hit testing, so it does not catch taps.
            image->raycastTarget = false;
            view->itemSprite = image;
            view->quantity = TemplateParts::AddText("Amount", object, "");
            return view;
          }};
}

void BuildChest(GameObject* object, PopupOpenChestReward* popup) {
  popup->itemSO = Catalogue("PopupOpenChestReward");
  popup->itemRewardPf = RewardView<ZIDeroRor::UI::ItemUI>();
  GameObject* row = GameObject::CreateUI("Rewards", object);
  popup->itemsRewardParent = row;
  popup->layoutGroup = row->AddComponent<engine::HorizontalLayoutGroup>();
  GameObject* confetti = GameObject::CreateUI("Confetti", object);
  auto* effect = confetti->AddComponent<engine::ParticleSystem>();
  effect->main.duration = 3;
  // Starts inactive; PlayUIParticles switches it on and Hide switches it off again.
  confetti->SetActive(false);
  popup->uIParticles = {effect};
  TemplateParts::AddButton("CloseButton", object, "Close", 0, popup, &PopupOpenChestReward::OnClickCloseButton);
}

}  // namespace

void BuildOpenGiftReward(GameObject* object, PopupOpenGiftReward* popup) {
  popup->m_ItemSO = Catalogue("PopupOpenGiftReward");
  popup->m_ItemUITemplate = RewardView<ZIDeroRor::UI::ParticleItemUI>();
  // A bare rectangle is enough, because a cell is only measured for its position and then
  // destroyed.
  popup->m_PlaceHolderTemplate = {"Cell", [](GameObject* parent) { return GameObject::CreateUI("Cell", parent)->rectTransform(); }};
  popup->m_ChestAnimator = GameObject::CreateUI("Chest", object)->AddComponent<engine::Animator>();
  popup->m_TempHolderTF = GameObject::CreateUI("Temp", object);
  // This object first holds the measured cells and later becomes the parent of each view that has
  // landed.
  popup->m_HolderTF = GameObject::CreateUI("Rewards", object);
  popup->gridLayout = popup->m_HolderTF->AddComponent<engine::GridLayoutGroup>();
  popup->gridLayout->constraintCount = 3;
  // No handler is given here, unlike the chest popup's button, because PopupOpenGiftReward::Init
  // adds the listener to closeBtn itself. A second one would run CloseButton twice per tap.
  popup->closeBtn = TemplateParts::AddButton("CloseButton", object, "Close", 0);
}

// Call this before either popup is first shown.
void RegisterRewardPopupTemplates() {
  TemplateParts::Register<PopupOpenChestReward>(UIType::Popup, BuildChest);
  TemplateParts::Register<PopupOpenGiftReward>(UIType::Popup, BuildOpenGiftReward);
}

}  // namespace Velmora::UI
