#pragma once
// Feature: the one contract between the app and a feature of the build. The
// app holds the build's features in one list (game/app/feature_list.cpp, in
// start order) and reaches each only through this interface, so a feature is
// its folder plus one line in that list. Each feature's adapter lives in its
// folder and is a plain object that lives as long as the program; the
// managers it creates belong to the scene they are created in.
//
// Who calls what, and when (every walk goes through the list in its order):
// 0. RegisterRemoteTargets: once, when the app makes the remote values'
//    loader in its first scene (before start-up starts it): the feature
//    registers the remote keys that overwrite its shipped configuration; the
//    loader applies and loads them in its own key order, whatever the list's.
// 1. CreateManagers: once per build of the scene "GamePlay" (the app's
//    composition root), before any Init: the feature creates its managers
//    under `setup.managers` with their shipped configuration (the instances
//    the remote values overwrite).
//    AddEvents: right after, when the app makes EventController: the feature
//    appends its live events to the controller's list (the list's order is
//    the order they initialise in).
// 2. RegisterTemplates: with the app's templates, before the UI manager
//    makes its first element.
// 3. StartStep and Start: start-up awaits Start of every feature whose step
//    is the one it has reached; the steps sit at fixed points of the boot
//    chain, between its "[BOOT] N" marks. A Start that throws is logged with
//    the feature's name and leaves the feature off for the run: the walks
//    below pass it over, and start-up goes on.
// 4. BeforeOnWinFlow: the after-win flow awaits it of every feature before
//    it walks its list. OwnsFlowEntry, FlowCondition and FlowStep: a flow
//    that reaches an entry of its authored list asks the first feature that
//    owns the entry's type at the flow's moment for the condition and for the
//    entry's step, while that feature is active for the player
//    (IsActiveForPlayer); an entry of a feature that is off has no condition
//    and completes at once. The flows keep their authored order.
// 5. AddLoseProgressPanel: when the lose, quit-warning or retry popup's
//    template is built; the panels stand in the row in list order.
// 6. AddWinPopupExtra: when the win popup's template is built; the popup
//    tells each extra as it shows. AddHomeWidgets: when the home screen's
//    template is built; the home screen inits the widgets it holds.
// 7. PayForLevelExit: when the player gives up, retries or leaves a level
//    (the lose popup's give-up, the retry, the quit warning's leave), before
//    the level is replayed or left. CanStartLevel: before a level starts from
//    home or a retry; the first feature that refuses is asked to
//    OfferLevelStart (the lives' refill popup) and the start waits for it.
// 8. The end of a level reaches features through the level run's typed
//    events (game/gameplay/level_events.hpp), which the feature's managers
//    hear while they live; the win sequence's feature steps (the piggy bank,
//    the road race, the good delivery) run there at their fixed point, in the
//    order the managers were created: the list's.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/flow_entry.hpp"
#include "game/ui/lose_progress_panel.hpp"
#include "kit/core/type_name.hpp"

class QDRemoteConfig;

namespace Velmora::UI {
class HomeChapterWidget;
class HomeWidget;
}

namespace Velmora::Features {

class WinPopupExtra;

// The points of start-up where features start, in boot order.
enum class BootStep {
  None,               // nothing to await at start-up
  AfterAnalytics,     // after the analytics manager and the loading-start funnel ("[BOOT] 7" follows)
  AfterPlayerRecord,  // after the player record has loaded ("[BOOT] 10" follows)
  AfterBoot10,        // after "[BOOT] 10" ("[BOOT] 11" follows)
  AfterBoot13,        // after "[BOOT] 13" ("[BOOT] 14" and the shop's pause follow)
  AfterShop,          // after the shop and its pause ("[BOOT] 15" follows)
  AfterHeader,        // after the header ("[BOOT] 22" follows)
};

// The moments the event flows run at.
enum class FlowMoment { OpenApp, BackHome, OnQuit, OnWin };

// The popups that show the lose-progress row.
enum class LevelExit { Lose, QuitWarning, Retry };

// The home screen's panels as its template is built, and the widgets the
// features put on them for the home screen to hold.
struct HomeScreenParts {
  engine::GameObject* panelLeft = nullptr;
  engine::GameObject* panelRight = nullptr;
  engine::GameObject* panelTop = nullptr;
  engine::GameObject* panelBottom = nullptr;
  UI::HomeWidget* offerIconController = nullptr;
  UI::HomeChapterWidget* chapterUI = nullptr;
};

// What the app hands a feature when it builds "GamePlay".
struct FeatureSetup {
  engine::GameObject* managers = nullptr;  // the parent of the feature's managers
};

class Feature {
 public:
  virtual ~Feature() = default;

  // The feature's name, as logs and tests name it.
  virtual std::string_view Name() const = 0;

  // Whether the feature is on for this player now: its switch (a remote
  // value may turn it off) and its unlock level. The one answer every walk
  // asks: while it is off the flows complete its entries at once (so the
  // entries after them run and none of its tutorials starts). A live event's
  // feature answers with its event's own (BaseEvent::IsOnForPlayer), which
  // also keeps its icon, badge and ticks away.
  virtual bool IsActiveForPlayer() const { return true; }

  virtual void RegisterRemoteTargets(QDRemoteConfig& loader) { (void)loader; }
  virtual void CreateManagers(FeatureSetup& setup) { (void)setup; }
  virtual void AddEvents(std::vector<std::unique_ptr<Events::BaseEvent>>& events) { (void)events; }
  virtual void RegisterTemplates() {}

  virtual BootStep StartStep() const { return BootStep::None; }
  virtual engine::Task<void> Start() { return engine::CompletedTask(); }

  // Before the after-win flow walks its list (the chapters move on).
  virtual engine::Task<void> BeforeOnWinFlow() { return engine::CompletedTask(); }
  // Whether the feature answers for the entries of that type in the flow of
  // that moment (an entry nobody answers for is passed over).
  virtual bool OwnsFlowEntry(FlowMoment moment, EventFlow::EventFlowType type) const {
    (void)moment;
    (void)type;
    return false;
  }
  // The flow's own condition for an entry of the feature's; false by default.
  virtual bool FlowCondition(FlowMoment moment, EventFlow::EventFlowType type) const {
    (void)moment;
    (void)type;
    return false;
  }
  // The entry's step, started at the call; its result tells the flows that
  // stop on false whether to go on.
  virtual engine::Task<bool> FlowStep(FlowMoment moment, EventFlow::EventFlowInfo info) {
    (void)moment;
    (void)info;
    return engine::FromResult(true);
  }

  // The feature's panel in the row under `row` of that popup; none (no view
  // model) by default.
  virtual UI::LoseProgressPanel AddLoseProgressPanel(engine::GameObject* row, LevelExit popup) {
    (void)row;
    (void)popup;
    return {};
  }
  // The feature's part of the win popup under `popup`; none by default.
  virtual WinPopupExtra* AddWinPopupExtra(engine::GameObject* popup) {
    (void)popup;
    return nullptr;
  }

  // The feature's widgets on the home screen's panels; none by default.
  virtual void AddHomeWidgets(HomeScreenParts& home) { (void)home; }

  // What leaving a level the player has not won costs the feature outside
  // the lose-progress row (the lives: one); nothing by default.
  virtual void PayForLevelExit() {}
  // Whether the feature lets a level start now (the lives: one is left).
  virtual bool CanStartLevel() const { return true; }
  // After it refused a start: what would let the player on, as asked from
  // `screenName`; `granted` runs once it did, `refused` (when set) once the
  // player turned it down.
  virtual void OfferLevelStart(const std::string& screenName, std::function<void()> granted,
                               std::function<void()> refused) {
    (void)screenName;
    (void)granted;
    (void)refused;
  }
};

// A manager on its own object under the setup's parent.
template <typename T>
T* AddManager(FeatureSetup& setup, const char* name) {
  return engine::GameObject::Create(name, setup.managers)->AddComponent<T>();
}

// A manager's singleton Init; a missing manager fails the step.
template <typename T>
engine::Task<void> AwaitInit() {
  T* manager = T::Instance();
  if (manager == nullptr) throw std::runtime_error("No " + TypeName<T>::Get() + " to initialise");
  co_await manager->Init();
}

}  // namespace Velmora::Features
