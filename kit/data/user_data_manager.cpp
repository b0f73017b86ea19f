#include "kit/data/user_data_manager.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/core/saturating.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/json_extensions.hpp"
#include "kit/data/save_file.hpp"
#include "kit/data/save_manager.hpp"

namespace ZIDeroRor::Data {

namespace Log = engine::Log;
using engine::AddToBalance;
using engine::SaturatingSubtract;

std::size_t UserDataManager::IndexOf(ItemType type) {
  std::vector<Item>& items = userData->Items;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Type == type) return i;
  items.emplace_back(type, 0);
  return items.size() - 1;
}

Item& UserDataManager::GetItem(ItemType type) { return userData->Items[IndexOf(type)]; }

std::int32_t UserDataManager::GetAmountItem(ItemType type) { return GetItem(type).Amount; }

std::vector<Item>& UserDataManager::GetItems() { return userData->Items; }

// Listeners may append entries, so entries are found again by index.
void UserDataManager::Claim(const Item& item) {
  const Item claimed = item;
  const std::size_t index = IndexOf(claimed.Type);
  if (claimed.Type == ItemType::InfiniteHeart) {
    ListenerManager::Instance().Broadcast<int>(ListenType::BuyInfiniteHeart, claimed.Amount);
  } else {
    Item& entry = userData->Items[index];
    entry.Amount = AddToBalance(entry.Amount, claimed.Amount);
  }
  Save();
  OnItemDataChange.Invoke(claimed.Type);
  const Item entry = userData->Items[index];
  OnItemDataUpdated.Invoke(entry.Type, entry.Amount);
}

void UserDataManager::Claim(std::vector<Item> items) {
  for (const Item& item : items) Claim(item);
  Save();
}

void UserDataManager::AddItem(ItemType type, std::int32_t amount) {
  Deposit(type, amount);
  AnnounceItem(type);
}

void UserDataManager::Deposit(ItemType type, std::int32_t amount) {
  Item& entry = GetItem(type);
  entry.Amount = AddToBalance(entry.Amount, amount);
}

void UserDataManager::AnnounceItem(ItemType type) {
  OnItemDataUpdated.Invoke(type, GetItem(type).Amount);
  Save();
}

void UserDataManager::SpendItem(ItemType type, std::int32_t amount) {
  Item& entry = GetItem(type);
  entry.Amount = AddToBalance(entry.Amount, SaturatingSubtract(0, amount));
  OnItemDataUpdated.Invoke(type, GetItem(type).Amount);
  Save();
}

void UserDataManager::Reduce(ItemType type, std::int32_t amount, bool save, bool isClaimUI) {
  Item& entry = GetItem(type);
  entry.Amount = AddToBalance(entry.Amount, SaturatingSubtract(0, amount));
  const ItemData data(type, SaturatingSubtract(0, amount), GetItem(type).Amount, isClaimUI);
  ListenerManager::Instance().BroadcastStruct(ListenType::UpdateItemData, data);
  OnItemDataUpdated.Invoke(type, GetItem(type).Amount);
  if (save) Save();
}

void UserDataManager::SetItem(ItemType type, std::int32_t amount) {
  GetItem(type).Amount = AddToBalance(0, amount);
  OnItemDataChange.Invoke(type);
  OnItemDataUpdated.Invoke(type, amount);
}

void UserDataManager::IncrementInterAdsWatched() {
  userData->InterAdsWatched = engine::SaturatingAdd<std::uint64_t>(userData->InterAdsWatched, 1);
  Save();
}

void UserDataManager::IncrementRewardAdsWatched() {
  userData->RewardAdsWatched = engine::SaturatingAdd<std::uint64_t>(userData->RewardAdsWatched, 1);
  Save();
}

void UserDataManager::IncreaseDataVersion() {
  userData->DataVersion = engine::SaturatingAdd<std::int64_t>(userData->DataVersion, 1);
  Save();
}

void UserDataManager::ResetUserData() {
  userData->Reset();
  Save();
}

void UserDataManager::UpdateFirstTryWins() {
  IFirstTryStatistics* statistics = gameHooks.statistics ? gameHooks.statistics() : nullptr;
  if (statistics != nullptr) {
    if (userData->IsFirstTry) statistics->AddFirstTryWin();
    const int level = userData->CurrentLevel;
    if (level > 0) {
      const float rate = static_cast<float>(statistics->FirstTryWins()) / static_cast<float>(level) * 100.0f;
      // The default rounding mode sends halves to the even neighbour.
      statistics->SetWinRate(static_cast<int>(std::nearbyint(rate)));
    } else {
      Log::Warning("[UserDataManager] No win rate at level " + std::to_string(level) + "; it stays as it was.");
    }
  }
  userData->IsFirstTry = true;
}

void UserDataManager::Save() {
  // Both stores in one commit, so a start never finds them apart.
  auto commit = data_store::Together();
  userData->Save();
  if (auto* saveManager = ::ZIDeroRor::Save::SaveManager::Instance()) saveManager->Save(*userData);
}

std::string UserDataManager::UserDataJson() const { return JsonExtensions::ToJson(*userData); }

engine::Task<void> UserDataManager::OnInited() {
  if (!listensForHubs_) {
    ICoinHubUpdater::OnCoinHubUpdaterSpawned.Add(Listener(this, &UserDataManager::OnCoinHubUpdaterSpawned));
    listensForHubs_ = true;
  }
  std::shared_ptr<UserData> record = userData;
  record->Init();
  ::ZIDeroRor::Save::SaveManager* saveManager = ::ZIDeroRor::Save::SaveManager::Instance();
  const bool hasSaveFile =
      saveManager != nullptr &&
      ::ZIDeroRor::Save::SaveFile::Exists(::ZIDeroRor::Save::SaveManager::FullPathOf(saveManager->GetSavePathInfo(*record)));
  const bool fromSaveFile = hasSaveFile && saveManager->Load(*record);
  if (fromSaveFile) {
    Log::Info("[UserDataManager] Loaded user data from the save file.");
    co_await TakeTheLaterStore(*record, ::ZIDeroRor::Save::SaveManager::FullPathOf(saveManager->GetSavePathInfo(*record)));
  } else {
    // No save-file yet (an older install), or none of it reads: the `.dat`
    // copy is read before anything is saved over either store.
    bool loaded = true;
    try {
      co_await record->Load();
    } catch (const std::exception&) {
      // Logged by the store, which kept the file aside; the record keeps its values.
      loaded = false;
    }
    Save();
    if (loaded && !hasSaveFile) Log::Info("[UserDataManager] Loaded user data from the old save system.");
    if (loaded && hasSaveFile)
      Log::Warning("[UserDataManager] The save file cannot be read; loaded user data from its .dat copy.");
  }
  co_await engine::Yield();
  record->Session = engine::SaturatingAdd(record->Session, 1);
  SeedGameDraws(*record);
  // Saved now: a run that saves nothing else would lose the count.
  Save();
}

void UserDataManager::SeedGameDraws(UserData& record) {
  if (const std::optional<std::uint32_t> chosen = engine::Random::ChosenInstallSeed()) {
    record.RandomSeed = *chosen;
  } else if (record.RandomSeed == 0) {
    record.RandomSeed = engine::Random::NewInstallSeed();
  }
  engine::Random::InitState(record.RandomSeed, static_cast<std::uint32_t>(record.Session));
}

// Both stores are written in one commit, the `.dat` copy's temp first, so
// after any kill they agree and the save file is not older. A `.dat` copy
// written later was written alone (the save file's write failed, or an older
// build wrote them apart): it is the last commit's, and it is kept in both.
engine::Task<void> UserDataManager::TakeTheLaterStore(UserData& record, std::filesystem::path saveFile) {
  std::error_code saveError, datError;
  const auto saveTime = std::filesystem::last_write_time(saveFile, saveError);
  const auto datTime = std::filesystem::last_write_time(record.FilePath(), datError);
  if (saveError || datError || datTime <= saveTime) co_return;
  auto dat = std::make_shared<UserData>(record);
  dat->OnCompleteLoadData.Clear();
  try {
    co_await dat->Load();
  } catch (const std::exception&) {
    co_return;  // logged and kept aside by the store; the save file stands
  }
  if (JsonExtensions::ToJson(*dat) == JsonExtensions::ToJson(record)) co_return;
  Log::Warning("[UserDataManager] The .dat copy of user data was saved after the save file; it is kept in both.");
  const MulticastEvent<> listeners = record.OnCompleteLoadData;
  record = *dat;
  record.OnCompleteLoadData = listeners;
  Save();
}

void UserDataManager::OnDestroy() {
  if (listensForHubs_) {
    ICoinHubUpdater::OnCoinHubUpdaterSpawned.Remove(Listener(this, &UserDataManager::OnCoinHubUpdaterSpawned));
    listensForHubs_ = false;
  }
}

void UserDataManager::OnCoinHubUpdaterSpawned(ICoinHubUpdater* hub) {
  hub->BindDependencies(this);
  hub->UpdateQuantity(GetAmountItem(ItemType::Coin));
}

}  // namespace ZIDeroRor::Data
