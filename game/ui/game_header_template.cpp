/*
 * Builds the header's object tree and wires it up: the bar, its raycaster and the controller sit
 * on the root, and the views sit in a left and a right group inside a container. The helpers each
 * create a child object with its components; CreateGameHeader stores the results in the bar's
 * fields, through which the bar and the controller later reach them. What is visible at first is a
 * starting state that lasts until a configuration is applied.
 */
#include "game/ui/game_header_template.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/ui/game_header_controller.hpp"

namespace Velmora::UI::Header {
namespace {

using engine::GameObject;

// Over the UI manager's layers, under the loading screen (100).
constexpr int kHeaderSortingOrder = 50;

engine::Text* AddText(const char* name, GameObject* parent, const char* text) {
  auto* label = GameObject::CreateUI(name, parent)->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

// The icon is left out of raycasts, so touches are left to the button's own image.
engine::RectTransform* AddIcon(const char* name, GameObject* parent) {
  GameObject* icon = GameObject::CreateUI(name, parent);
  icon->AddComponent<engine::Image>()->raycastTarget = false;
  return icon->rectTransform();
}

// The image sits on the button's own object and serves as its target graphic. A null label makes a
// button without text.
engine::Button* AddButton(const char* name, GameObject* parent, const char* label, std::function<void()> onTap) {
  GameObject* object = GameObject::CreateUI(name, parent);
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = object->AddComponent<engine::Image>();
  if (label != nullptr) AddText("Label", object, label);
  button->onClick.AddListener(std::move(onTap));
  return button;
}

// View must have an iconRT field. The icon is named after the view, so Coin gets CoinIcon.
template <typename View>
View* AddView(const char* name, engine::RectTransform* group) {
  GameObject* object = GameObject::CreateUI(name, &group->gameObject());
  View* view = object->AddComponent<View>();
  view->iconRT = AddIcon((std::string(name) + "Icon").c_str(), object);
  return view;
}

}  // namespace

GameHeaderView* CreateGameHeader(GameObject* parent) {
  GameObject* root = GameObject::CreateUI("GameHeader", parent);
  root->AddComponent<engine::Canvas>()->sortingOrder = kHeaderSortingOrder;
  auto* bar = root->AddComponent<GameHeaderView>();
  bar->graphicRaycaster = root->AddComponent<engine::GraphicRaycaster>();
  // Without this link the controller finds no views, and its counter calls do nothing.
  root->AddComponent<GameHeaderController>()->headerView = bar;

  GameObject* container = GameObject::CreateUI("Container", root);
  bar->headerContainerTF = container->rectTransform();
  // Anchors from (0, 1) to (1, 1) stretch the container along its parent's top edge, and the pivot
  // at the top makes y the distance from that edge. It starts at the shown position, so the bar is
  // in view without a call to ShowHeader.
  bar->headerContainerTF->anchorMin = {0, 1};
  bar->headerContainerTF->anchorMax = bar->headerContainerTF->pivot = {1, 1};
  bar->headerContainerTF->anchoredPosition = {0, bar->headerShowYAnchorPos};
  bar->leftLayoutRT = GameObject::CreateUI("Left", container)->rectTransform();
  // When the bar lays out a list it looks for a layout group on this object and rebuilds it; the
  // right side needs one for the same reason.
  bar->leftLayoutRT->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  bar->rightLayoutRT = GameObject::CreateUI("Right", container)->rectTransform();
  bar->rightLayoutRT->gameObject().AddComponent<engine::HorizontalLayoutGroup>();

  engine::Handle<GameHeaderView> held(bar);
  // Turns one of the bar's member functions into a tap callback. The handle is asked at each tap,
  // so a tap after the bar is destroyed does nothing.
  const auto tap = [held](void (GameHeaderView::*handler)()) {
    return [held, handler] {
      if (GameHeaderView* alive = held.get()) (alive->*handler)();
    };
  };

  // Avatar, coin, lives and settings are created in the order of the default expansion, so the
  // left group already stands as that list would place it.
  bar->avatarView = AddView<AvatarView>("Avatar", bar->leftLayoutRT);
  bar->avatarView->interactBtn = AddButton("AvatarButton", &bar->avatarView->gameObject(), nullptr,
                                           tap(&GameHeaderView::OnClickAvatar));

  bar->coinView = AddView<CoinView>("Coin", bar->leftLayoutRT);
  bar->coinView->quantityTxt = AddText("Coins", &bar->coinView->gameObject(), "0");
  bar->coinView->interactBtn =
      AddButton("CoinButton", &bar->coinView->gameObject(), nullptr, tap(&GameHeaderView::OnClickCoin));

  bar->lifeView = AddView<LifeView>("Life", bar->leftLayoutRT);
  GameObject* lives = &bar->lifeView->gameObject();
  // The icon made by AddView serves as the normal heart; the infinite one is a second icon that
  // starts hidden.
  bar->lifeView->normalHeartObj = &bar->lifeView->iconRT->gameObject();
  bar->lifeView->infiniteHeartObj = &AddIcon("InfiniteHeartIcon", lives)->gameObject();
  bar->lifeView->infiniteHeartObj->SetActive(false);
  // Empty until the lives view hears from the heart manager.
  bar->lifeView->heartCountText = AddText("Lives", lives, "");
  bar->lifeView->quantityTxt = AddText("LivesTime", lives, "");
  bar->lifeView->interactBtn = AddButton("LivesButton", lives, nullptr, tap(&GameHeaderView::OnClickHeart));

  // A plain view without a number, so the controller's CountingView gives null for it.
  bar->settingsView = AddView<GameHeaderMiscView>("Settings", bar->leftLayoutRT);
  bar->settingsView->interactBtn = AddButton("SettingsButton", &bar->settingsView->gameObject(), "Settings",
                                             tap(&GameHeaderView::OnClickSettings));

  bar->closeShopView = AddView<GameHeaderMiscView>("CloseShop", bar->rightLayoutRT);
  bar->closeShopView->interactBtn = AddButton("CloseShopButton", &bar->closeShopView->gameObject(), "Close",
                                              tap(&GameHeaderView::OnClickCloseShop));
  bar->closeShopView->gameObject().SetActive(false);

  // The star view gets no button, and applying a configuration does not toggle its taps either.
  bar->starView = AddView<StarView>("Star", bar->rightLayoutRT);
  bar->starView->quantityTxt = AddText("Stars", &bar->starView->gameObject(), "0");
  bar->starView->gameObject().SetActive(false);
  return bar;
}

}  // namespace Velmora::UI::Header
