#pragma once
// ChapterManager: the chapters the player's levels are grouped in. For now
// what start-up, the home screen and the after-win flow ask: its Init, the
// current chapter, the home screen's chapter widget (held, not owned) and a
// won level's step of the chapter's progress; the chapter record, its
// rewards and its popups come with the chapters feature.

#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Chapters {

// The chapter widget of the home screen; its Init shows the current chapter.
class ChapterUIManager : public engine::Component {
 public:
  void Init() { inited_ = true; }
  bool IsInited() const { return inited_; }

 private:
  bool inited_ = false;
};

class ChapterManager : public SingletonComponent<ChapterManager> {
 public:
  ChapterUIManager* chapterUI = nullptr;
  // Authored: the levels of one chapter.
  int levelsPerChapter = 10;

  int GetCurrentChapter() const { return currentChapter_; }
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
      co_await engine::NextFrame();
    }
    if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->Block(false);
  }

 private:
  int currentChapter_ = 1;
  int progress_ = 0;
};

}  // namespace Velmora::Features::Chapters
