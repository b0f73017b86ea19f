#pragma once
// UserChapter: the saved chapter record (a `.dat` record, asset key
// "UserChapter").

#include <string>

#include "engine/json/ranges.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Chapters {

class UserChapter : public ZIDeroRor::Data::QDDataAsset<UserChapter> {
 public:
  int CurrentChapter = 1;          // the chapter shown to the player
  int CurrentChapterProgress = 0;  // levels won in it
  bool UpdateUserDataStatus = false;  // the player record's chapter has been taken over
  int CachedRandomChapter = -1;    // the configured chapter replayed in its place; -1: none

  explicit UserChapter(std::string assetName = "UserChapter") : QDDataAsset(std::move(assetName)) {}

  void Reset() override {
    CurrentChapter = 1;
    CurrentChapterProgress = 0;
    UpdateUserDataStatus = false;
    CachedRandomChapter = -1;
  }
};
VELMORA_FIELDS_WITH_BASE(UserChapter, ZIDeroRor::Data::QDDataAsset<UserChapter>, CurrentChapter,
                         CurrentChapterProgress, UpdateUserDataStatus, CachedRandomChapter)
VELMORA_RANGES(UserChapter, (CurrentChapter, 0, 1000000), (CurrentChapterProgress, 0, 1000000),
               (CachedRandomChapter, -1, 1000000))

}  // namespace Velmora::Features::Chapters
