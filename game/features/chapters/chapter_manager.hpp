#pragma once
// ChapterManager: the chapters the player's won levels are grouped in. It
// owns the chapter configuration (by key "ChapterConfig", the instance the
// remote values overwrite), the chapters' art (authored) and the saved record
// UserChapter; it only references the home screen's chapter widget, which the
// home screen hands it. A won level moves the current chapter's progress on
// in the win's commit (LevelEvents::OnWinProgress); the after-win flow then
// shows it;
// a completed chapter moves to the next chapter and saves that before its
// reward is paid, so a run stopped between the two never pays twice. Past
// the configured chapters each new chapter replays a drawn one.
// It is the music's chapter source, tells the board its chapter's art
// through the level run's theme query while it lives, and broadcasts
// UpdateIngameChapterTheme after the chapter changed. Input is blocked while
// a chapter sequence runs and released however the sequence ends.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/chapters/chapter_config.hpp"
#include "game/features/chapters/chapter_img_config.hpp"
#include "game/features/chapters/user_chapter.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Features::Chapters {

class ChapterUIManager;
using ZIDeroRor::Data::Item;

class ChapterManager : public SingletonComponent<ChapterManager>, public ZIDeroRor::IChapterSource {
 public:
  std::shared_ptr<ChapterConfig> config =
      ShippedConfigByKey<ChapterConfig>(ZIDeroRor::Data::CONST::CHAPTER_CONFIG_PATH);
  std::shared_ptr<UserChapter> data = std::make_shared<UserChapter>(ZIDeroRor::Data::CONST::CHAPTER_DATA_PATH);
  std::shared_ptr<const ChapterImgConfig> chapterImgConfig = ShippedConfig<ChapterImgConfig>();
  // The home screen's widget; empty until the home screen has initialised.
  engine::Handle<ChapterUIManager> chapterUIManager;
  MulticastEvent<> onChapterCompleted;

  // A won level's step, saved with the win: the after-win flow awaits it
  // before its entries; it fills the bar and settles a completed chapter.
  engine::Task<void> IncreaseChapterProgress();
  // Settles the completed chapter; with `playAnim` it shows the popup.
  engine::Task<void> CompletedChapterAsync(bool playAnim);
  // The widget's first display (a chapter completed outside a win is settled
  // there without a popup).
  engine::Task<void> ChapterUISpawned();

  bool CheckChapterCompleted() const;
  int GetCurrentChapter() const override { return data->CurrentChapter; }
  int GetCurrentProgress() const { return data->CurrentChapterProgress; }
  // The level count of the progress key's chapter; 0 (logged) without a row.
  int GetLevelInChapter() const;
  // The reward of that chapter number (0: the current chapter); none (logged)
  // without a row.
  std::optional<std::vector<Item>> GetChapterRewardItems(int chapter) const;
  // The row and the art of the display key's chapter; nullptr (logged) without one.
  const ChapterInfo* GetChapterInfo() const;
  const ChapterImgInfo* GetChapterImgInfo() const;

  void ClaimItem();
  void SetUIReward();
  void IncreaseCurrentChapter();
  int SetCachedRandomChapter();
  void SetCurrentProgress(int value);
  void ChangeBackgroundChapter();
  void CheckAndUpdataOldData();
  int TotalLevelsUntilCurrentChapter(int chapter) const;
  void Save();

  int ChapterCount() const { return config ? static_cast<int>(config->chapterInfos.size()) : 0; }

 protected:
  void Awake() override;
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  // The chapter just finished moves on (saved, a replay drawn when
  // `drawFrom` < CurrentChapter), then its reward is paid; returns the reward.
  std::optional<std::vector<Item>> AdvanceAndClaim(int drawFrom);
  void ClaimRewards(const std::optional<std::vector<Item>>& rewards);
  void OnChapterCompleted_UpdateMusic();
  // The win's step of the chapter, saved in the win's commit, so a start
  // after a kill never finds the level moved on and the chapter not.
  void OnWin_AddChapterProgress();
  float Fill(int levels) const;

  std::map<int, ChapterInfo> dictChapterInfos;
  std::map<int, ChapterImgInfo> dictChapterImgInfos;
  MulticastEvent<>::HandlerId musicHandler_ = 0;
  bool loaded_ = false;
};

}  // namespace Velmora::Features::Chapters
