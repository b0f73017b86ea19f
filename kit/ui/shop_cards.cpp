/*
 * Copies a registered card template under the parent, names the copy after the package and then
 * binds it, with a log entry and null on failure.
 */
#include "kit/ui/shop_cards.hpp"

#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"

BaseUIShopPackage* BuildShopCard(const std::string& cardTemplate, std::shared_ptr<ShopPackage> package,
                                 const ShopSO* shopSO, engine::GameObject* parent) {
  // Read up front, because the package is moved into Init further down; a null package gives an
  // empty id.
  const std::string id = package ? package->Config.PackageId : std::string();
  engine::GameObject* made = engine::Templates::Has(cardTemplate) ? engine::Templates::Instantiate(cardTemplate, parent) : nullptr;
  auto* card = made != nullptr ? made->GetComponent<BaseUIShopPackage>() : nullptr;
  if (card == nullptr) {
    engine::Log::Error("No card template '" + cardTemplate + "' for the package " + id);
    // The copy holds no card, so it must not stay behind under the parent.
    if (made != nullptr) engine::DestroyImmediate(made);
    return nullptr;
  }
  made->SetName(id);
  if (card->takeButton) card->takeButton->gameObject().SetName(id + "Button");
  card->Init(std::move(package), shopSO);
  return card;
}
