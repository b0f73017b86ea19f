#include "game/features/chapters/chapters_feature.hpp"

#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/flow_steps.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Features::Chapters {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Chapters"; }
  // The music follows the registered manager: one made earlier keeps its place.
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<ChapterManager>(setup, "ChapterManager");
    if (ZIDeroRor::AudioManager::HasInstance()) ZIDeroRor::AudioManager::Instance()->chapterSource = ChapterManager::Instance();
  }
  BootStep StartStep() const override { return BootStep::AfterAnalytics; }
  engine::Task<void> Start() override { return AwaitInit<ChapterManager>(); }

  // A completed chapter's sequence ends before any feature of the after-win flow.
  engine::Task<void> BeforeOnWinFlow() override {
    ChapterManager* chapters = ReadyManager<ChapterManager>();
    return chapters != nullptr ? chapters->IncreaseChapterProgress() : engine::CompletedTask();
  }
};

}  // namespace

Feature& ChaptersFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Chapters
