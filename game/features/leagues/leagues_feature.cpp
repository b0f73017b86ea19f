#include "game/features/leagues/leagues_feature.hpp"

#include "game/features/leagues/league_lose_progress_view_model.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/leagues/popup_leagues_unlock.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::Leagues {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Leagues"; }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<LeaguesManager>(setup, "LeaguesManager");
    LeaguesManager::ConnectMenuBar();
  }
  void RegisterTemplates() override {
    using UI::TemplateParts::AddText;
    UI::TemplateParts::Register<ScrollScreenLeaderBoard>(ZIDeroRor::UI::UIType::ScrollScreen,
                                                         [](engine::GameObject* object, auto*) {
                                                           AddText("Title", object, "Leaderboard");
                                                         });
    UI::TemplateParts::Register<PopupLeaguesUnlock>(
        ZIDeroRor::UI::UIType::Popup, [](engine::GameObject* object, PopupLeaguesUnlock* popup) {
          popup->levelUnlockText = AddText("LevelUnlock", object, "");
          UI::TemplateParts::AddButton("CloseButton", object, "Close", 0, popup,
                                       &PopupLeaguesUnlock::OnClickCloseButton);
        });
  }
  BootStep StartStep() const override { return BootStep::AfterHeader; }
  engine::Task<void> Start() override { return AwaitInit<LeaguesManager>(); }

  // Retrying a level leaves the win streak alone: no panel there.
  UI::LoseProgressViewModel* AddLoseProgressPanel(engine::GameObject* row, LevelExit popup) override {
    if (popup == LevelExit::Retry) return nullptr;
    return UI::TemplateParts::AddLoseProgressPanel<LeagueLoseProgressViewModel>(row, "LeaguePanel",
                                                                               "You will lose your win streak!");
  }
};

}  // namespace

Feature& LeaguesFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Leagues
