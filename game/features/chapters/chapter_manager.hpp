#pragma once
// ChapterManager: the chapters the player's levels are grouped in. For now
// what start-up, the home screen and the after-win flow ask: its Init, the
// current chapter, the home screen's chapter widget (held, not owned) and a
// won level's step of the chapter's progress, whose new chapter gets its
// own music; the chapter record, its rewards and its popups come with the
// chapters feature.

#include <memory>

#include <string>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/chapters/chapter_config.hpp"
#include "game/ui/home_widgets.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Chapters {

// The chapter widget of the home screen; its Init hands it to the chapters
// and shows the current chapter.
class ChapterUIManager : public UI::HomeChapterWidget {
 public:
  void Init() override;
  bool IsInited() const { return inited_; }
  int CurrentChapter() const override;

 private:
  bool inited_ = false;
};

// It is the music's chapter source: each chapter has its own tracks.
class ChapterManager : public SingletonComponent<ChapterManager>, public ZIDeroRor::IChapterSource {
 public:
  // The shipped configuration (by key "ChapterConfig"), the instance the
  // remote values overwrite.
  std::shared_ptr<ChapterConfig> chapterConfig =
      ShippedConfigByKey<ChapterConfig>(ZIDeroRor::Data::CONST::CHAPTER_CONFIG_PATH);
  ChapterUIManager* chapterUI = nullptr;
  // Authored: the levels of one chapter.
  int levelsPerChapter = 10;

  int GetCurrentChapter() const override { return currentChapter_; }
  int ChapterProgress() const { return progress_; }

  // One more level of the chapter, with the input blocked while the bar
  // moves; a completed chapter moves on to the next before this completes.
  engine::Task<void> IncreaseChapterProgress() {
    using ZIDeroRor::UI::BaseUIManager;
    if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->Block(true);
    ++progress_;
    co_await engine::NextFrame();
    if (progress_ >= levelsPerChapter) {
      progress_ = 0;
      ++currentChapter_;
      OnChapterCompleted_UpdateMusic();
      co_await engine::NextFrame();
    }
    if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->Block(false);
  }

 private:
  // The new chapter picks its music.
  void OnChapterCompleted_UpdateMusic() const {
    using ZIDeroRor::AudioManager;
    if (!AudioManager::HasInstance()) return;
    AudioManager::Instance()->OnChapterChanged(currentChapter_);
    engine::Log::Info("<color=cyan>Chapter " + std::to_string(currentChapter_) +
                      " completed - Music selection updated</color>");
  }

  int currentChapter_ = 1;
  int progress_ = 0;
};

inline void ChapterUIManager::Init() {
  if (ChapterManager::HasInstance()) ChapterManager::Instance()->chapterUI = this;
  inited_ = true;
}

inline int ChapterUIManager::CurrentChapter() const {
  return ChapterManager::HasInstance() ? ChapterManager::Instance()->GetCurrentChapter() : 0;
}

}  // namespace Velmora::Features::Chapters
