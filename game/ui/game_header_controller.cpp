#include "game/ui/game_header_controller.hpp"

#include "kit/core/string_extensions.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::UI::Header {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

void GameHeaderController::ConnectTo(UserDataManager& users) {
  users.gameHooks.refreshHeader = [](ItemType type) {
    if (!HasInstance()) return;
    if (type == ItemType::Star) Instance()->UpdateStar();
    if (type == ItemType::Coin) Instance()->UpdateCoin();
  };
}

void GameHeaderController::UpdateCoin() {
  if (auto* users = UserDataManager::Instance())
    coinText_ = StringExtensions::ToCurrencyString(users->GetAmountItem(ItemType::Coin));
}

void GameHeaderController::UpdateStar() {
  if (auto* users = UserDataManager::Instance())
    starText_ = StringExtensions::ToCurrencyString(users->GetAmountItem(ItemType::Star));
}

}  // namespace Velmora::UI::Header
