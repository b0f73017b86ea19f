#pragma once
// ChapterImgConfig: the art of each chapter (home background, the board's two
// theme sprites, the completed popup's picture), shipped as the resource
// "Config/ChapterImgConfig"; no remote value overwrites it.

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Chapters {

struct ChapterImgInfo {
  int chapter = 0;
  std::string spriteHome;
  std::string spriteInGame;
  std::string spriteBgIngame;
  std::string spriteMiniBackground;
};
VELMORA_FIELDS(ChapterImgInfo, chapter, spriteHome, spriteInGame, spriteBgIngame, spriteMiniBackground)

class ChapterImgConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<ChapterImgConfig> {
 public:
  static constexpr const char* kResourcePath = "Config/ChapterImgConfig";
  std::vector<ChapterImgInfo> chapterImgInfos;
};
VELMORA_FIELDS(ChapterImgConfig, chapterImgInfos)

}  // namespace Velmora::Features::Chapters
