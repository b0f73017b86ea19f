#pragma once
// UserData: the player record, kept in two stores (its `.dat` file and the
// save-file store of SaveManager). Its authored values are those of Reset():
// a new install starts from them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/ranges.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace ZIDeroRor::Data {

class UserData : public QDDataAsset<UserData> {
 public:
  std::int32_t Session = 0;  // app starts, counted after loading
  std::vector<Item> Items = DefaultItems();
  std::int32_t CurrentLevel = 0;
  std::uint64_t InterAdsWatched = 0;
  std::uint64_t RewardAdsWatched = 0;
  std::int32_t Chapter = 0;
  bool IsFirstTry = true;
  std::int64_t DataVersion = 0;
  // The install's seed of the game's draws, drawn at the first start; 0: none yet.
  std::uint32_t RandomSeed = 0;

  explicit UserData(std::string assetName = "UserData") : QDDataAsset(std::move(assetName)) {}

  // The record as authored for a new install: the values of Reset().
  static UserData Authored();
  static std::vector<Item> DefaultItems();

  bool IsRemoveAds() const;
  // Level 1, chapter 1, the six items at 0, counters 0; does not save.
  void Reset() override;
  // The cloud restore: applied only when the JSON's CurrentLevel is higher
  // than the record's; then both stores are written.
  bool TryOverwriteData(std::string json) override;
};
VELMORA_FIELDS_WITH_BASE(UserData, QDDataAsset<UserData>, Session, Items, CurrentLevel, InterAdsWatched,
                         RewardAdsWatched, Chapter, IsFirstTry, DataVersion, RandomSeed)
VELMORA_RANGES(UserData, (Session, 0, engine::json::kAnyAmount), (Items, 0, 100), (CurrentLevel, 0, 1000000),
               (Chapter, 0, 1000000), (DataVersion, 0, 9223372036854775807.0))

}  // namespace ZIDeroRor::Data
