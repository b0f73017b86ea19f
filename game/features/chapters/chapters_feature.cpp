/*
 * Connects the chapters to the app through one Feature object, which the app calls at fixed
 * points: remote targets, managers, templates, home widgets, start and the after-win flow. The
 * adapter holds no state and passes each call on to the chapter manager or the template functions.
 * CreateManagers has to run before Start and BeforeOnWinFlow have a manager to work with.
 */
#include "game/features/chapters/chapters_feature.hpp"

#include "game/features/chapters/chapter_config.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/chapters/chapter_ui_manager.hpp"
#include "game/features/chapters/chapters_templates.hpp"
#include "game/features/flow_steps.hpp"
#include "kit/data/const.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::Chapters {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Chapters"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<ChapterConfig>(RemoteConfigKey::chapter_config,
                                                ZIDeroRor::Data::CONST::CHAPTER_CONFIG_PATH);
  }
  // The music follows the registered manager: one made earlier keeps its place.
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<ChapterManager>(setup, "ChapterManager");
    // Without an audio manager the link is left out and the chapters work without it.
    if (ZIDeroRor::AudioManager::HasInstance()) ZIDeroRor::AudioManager::Instance()->chapterSource = ChapterManager::Instance();
  }
  void RegisterTemplates() override { RegisterChapterTemplates(); }
  void AddHomeWidgets(HomeScreenParts& home) override { home.chapterUI = AddChapterWidget(home.panelTop); }
  BootStep StartStep() const override { return BootStep::AfterAnalytics; }
  engine::Task<void> Start() override { return AwaitInit<ChapterManager>(); }

  // A completed chapter's sequence ends before any feature of the after-win flow.
  engine::Task<void> BeforeOnWinFlow() override {
    // Without a ready manager a finished task is returned, so the after-win flow goes on instead
    // of waiting or failing.
    ChapterManager* chapters = ReadyManager<ChapterManager>();
    return chapters != nullptr ? chapters->IncreaseChapterProgress() : engine::CompletedTask();
  }
};

}  // namespace

Feature& ChaptersFeature() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and is the same one each time.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Chapters
