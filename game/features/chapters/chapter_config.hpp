#pragma once
// ChapterConfig: the chapters in order (row k-1 holds chapter k), each with
// the won levels that complete it and its reward. Loaded by the asset key
// "ChapterConfig" and overwritten from the remote key "chapter_config".

#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Chapters {

struct ChapterInfo {
  int chapter = 0;  // counted from 1
  int levelInChapter = 0;
  std::vector<ZIDeroRor::Data::Item> itemsReward;
};
VELMORA_FIELDS(ChapterInfo, chapter, levelInChapter, itemsReward)
// A chapter of no levels would never complete.
VELMORA_RANGES(ChapterInfo, (chapter, 1, 1000), (levelInChapter, 1, 1000), (itemsReward, 0, 100))

class ChapterConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<ChapterConfig> {
 public:
  std::vector<ChapterInfo> chapterInfos;
};
VELMORA_FIELDS(ChapterConfig, chapterInfos)
// Ten times the shipped ten chapters at most.
VELMORA_RANGES(ChapterConfig, (chapterInfos, 1, 100))

}  // namespace Velmora::Features::Chapters
