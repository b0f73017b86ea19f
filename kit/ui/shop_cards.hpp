#pragma once
// The cards of the package lists (the shop screen, the lose popup): a copy of
// the package's card template, bound to the package, its object named after
// the package's id and its take button after the id with "Button", so a
// player (and a script) tells the cards apart.

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "kit/ui/base_ui_shop_package.hpp"

// The bound card under `parent`, or null (logged) when the template is not
// registered or holds no card.
BaseUIShopPackage* BuildShopCard(const std::string& cardTemplate, std::shared_ptr<ShopPackage> package,
                                 const ShopSO* shopSO, engine::GameObject* parent);
