#include "game/features/leagues/leagues_feature.hpp"

#include <functional>
#include <string>

#include "game/features/flow_steps.hpp"
#include "game/features/leagues/league_lose_progress_view_model.hpp"
#include "game/features/leagues/leagues_config.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/leagues/leagues_templates.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::Leagues {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using ZIDeroRor::UI::BaseUIManager;

// Completes once the leaderboard screen has been shown (when the strip is on
// its way to it) and then left; logged and at once when it is not loaded.
engine::Task<void> WaitUntilLeaderBoardLeft(const std::string& flowName) {
  BaseUIManager* ui = ReadyManager<BaseUIManager>();
  engine::Handle<ScrollScreenLeaderBoard> screen(ui == nullptr ? nullptr
                                                               : ui->GetExistScrollScreen<ScrollScreenLeaderBoard>());
  if (!screen) {
    engine::Log::Error("[" + flowName + "] The leaderboard screen is not loaded");
    co_return;
  }
  // The screen shows once the strip has slid to it (unless another swipe took
  // over); from then on the flow waits until the player has moved away.
  struct Watch {
    engine::Handle<ScrollScreenLeaderBoard> screen;
    engine::Handle<BaseUIManager> manager;
    bool shown = false;
  };
  std::function<bool()> playerLeft = [watch = Watch{screen, engine::Handle<BaseUIManager>(ui)}]() mutable {
    if (!watch.screen || !watch.manager) return true;
    watch.shown = watch.shown || !watch.screen->IsHide() || watch.manager->CurScrollScreen() != watch.screen.get();
    return watch.shown && watch.screen->IsHide();
  };
  co_await engine::WaitUntil(std::move(playerLeft));
}

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Leagues"; }
  bool IsActiveForPlayer() const override {
    const LeaguesManager* leagues = ReadyManager<LeaguesManager>();
    return leagues != nullptr && leagues->IsUnlock();
  }
  // The league's switch and unlock level, and the five bots' play profiles.
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    namespace Key = RemoteConfigKey;
    loader.SetTarget(Key::leagues, ShippedConfig<LeaguesConfig>());
    const std::string_view bots[] = {Key::leagues_bot_1, Key::leagues_bot_2, Key::leagues_bot_3, Key::leagues_bot_4,
                                     Key::leagues_bot_5};
    const auto profiles = LeaguesManager::LoadBotProfiles();
    for (std::size_t i = 0; i < profiles.size(); ++i) loader.SetTarget(bots[i], profiles[i]);
  }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<LeaguesManager>(setup, "LeaguesManager");
    LeaguesManager::ConnectMenuBar();
  }
  void RegisterTemplates() override { RegisterLeaguesTemplates(); }
  BootStep StartStep() const override { return BootStep::AfterHeader; }
  engine::Task<void> Start() override { return AwaitInit<LeaguesManager>(); }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::League && (moment == FlowMoment::OpenApp || moment == FlowMoment::OnWin);
  }
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    const LeaguesManager* leagues = ReadyManager<LeaguesManager>();
    if (leagues == nullptr) return false;
    if (moment == FlowMoment::OnWin)
      return leagues->IsReachedExactNextUnlockLevel() || (leagues->IsActive() && leagues->IsRankEnded());
    return leagues->IsActive() && leagues->IsRankEnded();
  }
  // Flags ignored either way.
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    if (moment == FlowMoment::OnWin) return HandleEvent_LeaguesWithTutorial(info);
    return Handle_Leagues(info);
  }

  // Retrying a level leaves the win streak alone: no panel there.
  UI::LoseProgressPanel AddLoseProgressPanel(engine::GameObject* row, LevelExit popup) override {
    if (popup == LevelExit::Retry) return {};
    return UI::PanelOf(UI::TemplateParts::AddLoseProgressPanel<LeagueLoseProgressViewModel, LeagueLoseProgressView>(
        row, "LeaguePanel", "You will lose your win streak!"));
  }

 private:
  // At app open, a running league whose week has ended: the leaderboard
  // screen 100 ms later, then the wait until the player has left it.
  engine::Task<bool> Handle_Leagues(EventFlowInfo) {
    if (!FlowCondition(FlowMoment::OpenApp, EventFlowType::League)) co_return false;
    co_await engine::Delay(100);
    BaseUIManager* ui = ReadyManager<BaseUIManager>();
    if (ui == nullptr) co_return true;
    ui->SelectLeaderBoardScrollScreen();
    co_await engine::NextFrame();
    co_await WaitUntilLeaderBoardLeft("OpenAppFlow");
    co_return true;
  }
  // After a win: at the unlock level the leagues' tutorial, or after a
  // week's end the leaderboard screen 100 ms later; then the wait until the
  // player has left that screen. False when neither applies.
  engine::Task<bool> HandleEvent_LeaguesWithTutorial(EventFlowInfo) {
    if (!FlowCondition(FlowMoment::OnWin, EventFlowType::League)) co_return false;
    if (ReadyManager<LeaguesManager>()->IsReachedExactNextUnlockLevel()) {
      co_await RunFeatureTutorial(Tutorials::TutorialType::Leagues);
    } else {
      co_await engine::Delay(100);
      if (BaseUIManager* ui = ReadyManager<BaseUIManager>()) ui->SelectLeaderBoardScrollScreen();
    }
    co_await engine::NextFrame();
    co_await WaitUntilLeaderBoardLeft("OnWinFlow");
    co_return true;
  }
};

}  // namespace

Feature& LeaguesFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Leagues
