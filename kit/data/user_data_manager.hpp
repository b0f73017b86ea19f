#pragma once
// UserDataManager: the owner of the player record. Every feature claims,
// adds, spends and counts items through it. Each save writes both stores:
// the save-file store (SaveManager) and the record's `.dat` file.
// Both stores are written in one commit (data_store::Together). Init loads the
// record from the save-file store (a `.dat` copy saved after it and reading
// otherwise wins), or once from the `.dat` store of an older install, then
// one frame later counts the session and saves. A record that cannot be read
// is logged and start-up goes on with the values the record then holds.
// Main thread only.
//
// The game's side (the header, the profile) is reached only through the hooks
// the game installs at start-up and the counters' spawn event (coin_hub.hpp);
// an empty hook tells nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <functional>

#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/coin_hub.hpp"
#include "kit/data/first_try_statistics.hpp"
#include "kit/data/item.hpp"
#include "kit/data/user_data.hpp"

namespace ZIDeroRor::Data {

class UserDataManager : public SingletonComponent<UserDataManager> {
 public:
  // What this manager tells the game, installed by the game where its
  // start-up sets up its managers.
  struct GameHooks {
    // The statistics UpdateFirstTryWins keeps; none (null) leaves them.
    std::function<IFirstTryStatistics*()> statistics;
  };

  MulticastEvent<ItemType> OnItemDataChange;
  // Every change of an item's amount, whichever call made it, with the new
  // amount (what the header and the counters follow).
  MulticastEvent<ItemType, std::int32_t> OnItemDataUpdated;
  // The record; the authored one unless another is assigned before Init.
  std::shared_ptr<UserData> userData = std::make_shared<UserData>(UserData::Authored());
  GameHooks gameHooks;

  // The first entry of that type; a missing type is appended with 0.
  Item& GetItem(ItemType type);
  std::int32_t GetAmountItem(ItemType type);
  std::vector<Item>& GetItems();

  void Claim(const Item& item);
  void Claim(std::vector<Item> items);
  void AddItem(ItemType type, std::int32_t amount);
  // AddItem in two halves, for a claim whose record moves in one commit
  // while its events come later: Deposit adds without telling or saving,
  // AnnounceItem tells the stored amount and saves.
  void Deposit(ItemType type, std::int32_t amount);
  void AnnounceItem(ItemType type);
  void SpendItem(ItemType type, std::int32_t amount);
  void Reduce(ItemType type, std::int32_t amount, bool save, bool isClaimUI);
  void SetItem(ItemType type, std::int32_t amount);

  void IncrementInterAdsWatched();
  void IncrementRewardAdsWatched();
  void IncreaseDataVersion();
  void ResetUserData();
  // First-try statistics of the level just won, written through the hook.
  void UpdateFirstTryWins();
  void Save();

  // Properties; no setter saves.
  std::int32_t CurrentLevel() const { return userData->CurrentLevel; }
  void SetCurrentLevel(std::int32_t level) { userData->CurrentLevel = level; }
  std::int32_t CurrentChapter() const { return userData->Chapter; }
  void SetCurrentChapter(std::int32_t chapter) { userData->Chapter = chapter; }
  std::int32_t Session() const { return userData->Session; }
  bool IsRemoveAds() const { return userData->IsRemoveAds(); }
  std::uint64_t InterstitialAdsWatched() const { return userData->InterAdsWatched; }
  std::uint64_t RewardAdsWatched() const { return userData->RewardAdsWatched; }
  bool IsFirstTry() const { return userData->IsFirstTry; }
  void SetIsFirstTry(bool value) { userData->IsFirstTry = value; }
  std::int64_t DataVersion() const { return userData->DataVersion; }
  void SetDataVersion(std::int64_t value) { userData->DataVersion = value; }
  // The record as compact JSON by the JSON library convention.
  std::string UserDataJson() const;

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  std::size_t IndexOf(ItemType type);
  // The game's draws from here on: the install's seed (drawn at its first
  // start, or the one a script chose) mixed with this start's count.
  static void SeedGameDraws(UserData& record);
  engine::Task<void> TakeTheLaterStore(UserData& record, std::filesystem::path saveFile);
  void OnCoinHubUpdaterSpawned(ICoinHubUpdater* hub);
  bool listensForHubs_ = false;
};

}  // namespace ZIDeroRor::Data
