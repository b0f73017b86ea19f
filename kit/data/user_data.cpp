/*
 * Gives the player record its starting values and decides whether a restored copy may replace it.
 * Reset holds those values, and Authored applies them to a fresh object, whose own level and
 * chapter start at 0.
 */
#include "kit/data/user_data.hpp"

#include "engine/core/log.hpp"
#include "kit/data/save_manager.hpp"

namespace ZIDeroRor::Data {

std::vector<Item> UserData::DefaultItems() {
  return {Item(ItemType::Coin, 0),      Item(ItemType::RemoveAds, 0), Item(ItemType::Shuffle, 0),
          Item(ItemType::Magnet, 0),    Item(ItemType::ExtraSlot, 0), Item(ItemType::Star, 0)};
}

UserData UserData::Authored() {
  UserData record;
  record.Reset();
  return record;
}

bool UserData::IsRemoveAds() const {
  for (const Item& item : Items)
    if (item.Type == ItemType::RemoveAds) return item.Amount > 0;
  return false;
}

// RandomSeed is left alone, so a reset record keeps the seed it had.
void UserData::Reset() {
  Items.clear();
  CurrentLevel = 1;
  Items = DefaultItems();
  Session = 0;
  InterAdsWatched = 0;
  RewardAdsWatched = 0;
  Chapter = 1;
  IsFirstTry = true;
  DataVersion = 0;
}

bool UserData::TryOverwriteData(std::string json) {
  if (json.empty()) return false;
  // Parsed into a scratch record first, so bad JSON or a level that is not higher leaves this one
  // untouched.
  UserData incoming;
  try {
    engine::json::utility::FromJsonOverwrite(json, incoming);
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot read the user data to restore: " + std::string(error.what()));
    return false;
  }
  if (incoming.CurrentLevel <= CurrentLevel) return false;
  // Held until the function returns, so it spans both writes below.
  auto commit = data_store::Together();  // both stores, one commit
  if (!QDDataAsset::TryOverwriteData(std::move(json))) return false;
  // The restore must survive a quit before the next save of the manager.
  if (auto* saveManager = ::ZIDeroRor::Save::SaveManager::Instance()) saveManager->Save(*this);
  return true;
}

}  // namespace ZIDeroRor::Data
