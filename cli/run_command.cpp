#include "cli/run_command.hpp"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "cli/level_run_lines.hpp"
#include "cli/run_hook.hpp"
#include "cli/script_commands.hpp"
#include "cli/script_shell.hpp"
#include "cli/script_numbers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"
#include "engine/net/web_request.hpp"
#include "engine/sdk/mediation.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/app_scenes.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/idle_detector_system.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/screen_soft_loading.hpp"

namespace {

using Velmora::Gameplay::GameManager;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIElement;
using ZIDeroRor::UI::BaseUIManager;
using ZIDeroRor::UI::UIType;

constexpr double kFrame = engine::Engine::kFrame60;
// A command has played out once nothing has moved for this long.
constexpr int kQuietFrames = 30;
constexpr double kSettleSeconds = 60;
// Start-up's limit in wall time: well above a request's own time-out (30 s),
// so a server that never answers cannot stop the app from starting.
constexpr auto kStartLimit = std::chrono::seconds(150);
constexpr auto kRequestWait = std::chrono::seconds(60);
// Start-up hands over to the script once its flow has waited this long on the player.
constexpr int kPlayerWaitFrames = 180;
// A drag's move is spread over this many frames.
constexpr int kDragFrames = 10;

// One app session: the engine, the booted app and what it has printed.
class AppSession : public Velmora::Cli::ShellSession {
 public:
  AppSession(std::FILE* out, std::FILE* err, Velmora::Cli::ScriptClock* clock)
      : ShellSession(out), err_(err), clock_(clock) {
    // A script plays the same on a busy machine: file work asked in a frame
    // finishes in that frame.
    engine_.SetWorkerBarrier([] { engine::BackgroundWriter::Shared().Drain(); });
    Velmora::App::RegisterGamePlayScene();
    boot_ = Velmora::App::CreateFirstScene();
    // The QA program's console.
    Velmora::Cli::RunFirstSceneHook();
    ListenForEventLines();
    // Start-up waits on file work and requests done off the loop, so the limit is wall time.
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    // The app-open flow can wait on the player (a screen or popup it showed
    // to be closed): once nothing has moved for a while, the script takes over.
    for (int quiet = 0; !boot_->IsOpenAppDone() && quiet < kPlayerWaitFrames;) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the app did not start");
      Step();
      quiet = IsBusy() ? 0 : quiet + 1;
    }
    // The level download of start-up runs in the background; a script plays
    // the same however fast it is, so the first command waits for it (within
    // the same limit; past it the download goes on).
    while (IsDownloadingLevels() && std::chrono::steady_clock::now() < deadline) Step();
    Settle();
  }
  ~AppSession() {
    ZIDeroRor::UI::NotifyMessage::OnToastShown.Remove(toastListener_);
    ZIDeroRor::AdsBreakIdleDetectorSystem::OnNotifyUserHasIdled.Remove(idleListener_);
    if (Velmora::App::ScreenLoading* loading = loading_.get()) loading->OnProgressSent.Remove(progressListener_);
    if (auto* user = User()) user->OnItemDataUpdated.Remove(itemListener_);
    if (GameManager* game = Game()) game->OnStartLevel.Remove(levelListener_);
  }
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  void Show() {
    for (const std::string& line : engine::UI::TextView()) Print(line);
    if (InLevel()) lines_->Show();
  }

  void Click(const std::string& name) {
    const engine::UI::ClickResult result = engine::UI::Click(name);
    if (!result.taken) Print(result.reason);
    Settle();
  }

  // The clock jumps, then a second of game time plays, so every second tick
  // has seen the jump.
  void MoveClock(const std::string& text, const std::string& where) {
    if (clock_ == nullptr) throw std::runtime_error(where + ": clock: no clock is set (start with --clock ISO)");
    clock_->Move(text, where);
    Print("clock " + clock_->Describe());
    Wait(1);
    Settle();
  }

  void Type(const std::string& name, const std::string& text) {
    const engine::UI::ClickResult result = engine::UI::Type(name, text);
    if (!result.taken) Print(result.reason);
    Settle();
  }

  void Submit(const std::string& name) {
    const engine::UI::ClickResult result = engine::UI::Submit(name);
    if (!result.taken) Print(result.reason);
    Settle();
  }

  // A finger held on the middle of the visible object NAME for `seconds` of
  // game time, then lifted.
  void Hold(const std::string& name, double seconds) {
    const std::optional<engine::Vector2> at = MiddleOf(name);
    if (!at) return;
    engine::Touchscreen::current()->Press(*at);
    Wait(seconds);
    engine::Touchscreen::current()->Release();
    Settle();
  }

  // A finger pressed on the middle of the visible object NAME, moved by
  // (dx, dy) screen pixels over kDragFrames frames, then lifted; once all has
  // played out, where the object's middle is.
  void Drag(const std::string& name, int dx, int dy) {
    const std::optional<engine::Vector2> at = MiddleOf(name);
    if (!at) return;
    engine::Touchscreen* finger = engine::Touchscreen::current();
    finger->Press(*at);
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
      const float part = static_cast<float>(frame) / kDragFrames;
      finger->MoveTo({at->x + static_cast<float>(dx) * part, at->y + static_cast<float>(dy) * part});
      Step();
    }
    finger->Release();
    Settle();
    if (const std::optional<engine::Vector2> now = MiddleOf(name))
      Print(name + " at (" + std::to_string(std::lround(now->x)) + "," + std::to_string(std::lround(now->y)) + ")");
  }

  // The visible list NAME moved by `rows` cells (down the list for more,
  // back up for fewer) as a finger's swipe over it would leave it, clamped to
  // its ends; then which of its rows are in view. A swipe that would not
  // reach the list (covered, blocked, or the list locked while it animates)
  // moves nothing and says why.
  void Scroll(const std::string& name, int rows) {
    engine::RecyclingList* list = nullptr;
    for (engine::RecyclingList* candidate : engine::FindAll<engine::RecyclingList>())
      if (candidate->gameObject().name() == name && candidate->gameObject().activeInHierarchy()) list = candidate;
    if (list == nullptr) {
      Print("no visible list '" + name + "'");
      return;
    }
    std::string why = engine::UI::WhyUntouchable(list->gameObject());
    if (why.empty() && !list->enabled()) why = "locked";
    if (!why.empty()) {
      Print(name + " refused: " + why);
      Settle();
      return;
    }
    const std::vector<int> shown = list->VisibleDataIndices();
    const long target = static_cast<long>(shown.empty() ? 0 : shown.front()) + rows;
    const int count = static_cast<int>(list->CellCount());
    list->JumpToDataIndex(static_cast<int>(std::clamp<long>(target, 0, std::max(count - 1, 0))));
    Settle();
    const std::vector<int> now = list->VisibleDataIndices();
    if (now.empty())
      Print("scrolled " + name + ": no rows in view");
    else
      Print("scrolled " + name + ": rows " + std::to_string(now.front()) + " to " + std::to_string(now.back()) +
            " of " + std::to_string(count) + " in view");
  }

  void Tap(int x, int y) {
    if (!InLevel()) {
      Print("tap " + Velmora::CellPosition{x, y}.ToString() + " ignored");
      return;
    }
    lines_->Tap(x, y, [this] { Step(); });
    Settle();
  }

 private:

  static ZIDeroRor::Data::UserDataManager* User() {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr;
  }
  // The screen point a finger lands on for the visible object NAME; none,
  // said, when no such object is visible.
  std::optional<engine::Vector2> MiddleOf(const std::string& name) {
    for (engine::Graphic* graphic : engine::FindAll<engine::Graphic>()) {
      engine::Rect rect;
      if (graphic->gameObject().name() != name || !graphic->isActiveAndEnabled() || !graphic->TryGetScreenRect(rect)) continue;
      return engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    Print("no visible object '" + name + "'");
    return std::nullopt;
  }

  static GameManager* Game() { return GameManager::HasInstance() ? GameManager::Instance() : nullptr; }
  static bool IsDownloadingLevels() {
    return QDCloudDataManager::HasInstance() && QDCloudDataManager::Instance()->IsDownloading();
  }
  bool InLevel() const {
    GameManager* game = Game();
    return lines_ && game != nullptr && game->IsEnterGame();
  }

  // Plays on until nothing has moved for kQuietFrames frames.
  void Settle() {
    int quiet = 0;
    for (double t = 0; t < kSettleSeconds && quiet < kQuietFrames; t += kFrame) {
      Step();
      quiet = IsBusy() ? 0 : quiet + 1;
    }
  }

  // What keeps a command playing (the README's list): a server's answer
  // awaited, the board moving, a level ending, the loading screen up, the
  // UI's input blocked (a flow between its entries, a bar filling), a show or
  // hide sequence playing, a swipe, the soft-loading screen.
  bool IsBusy() const {
    if (engine::WebRequest::InFlight() > 0) return true;
    const Velmora::Gameplay::GameplayScene* scene = Velmora::App::LoadedGameplayScene();
    if (scene != nullptr && InLevel() && IsBoardBusy(*scene)) return true;
    if (GameManager* game = Game(); game != nullptr && game->IsEndingLevel()) return true;
    if (!loadingHidden_) return true;
    BaseUIManager* ui = BaseUIManager::Existing();
    if (ui != nullptr && (ui->IsBlocked() || ui->IsSwiping())) return true;
    for (const engine::AnimationSequencer* sequence : engine::FindAll<engine::AnimationSequencer>())
      if (sequence->IsPlaying()) return true;
    const auto* softLoading = ui != nullptr ? ui->GetExistScreen<ZIDeroRor::UI::ScreenSoftLoading>() : nullptr;
    return softLoading != nullptr && !softLoading->IsHide();
  }

  void Step() override {
    // Game time stands still while a request is in flight, so how many frames
    // pass never depends on how fast a server answers. Past the limit (well
    // above every request's own time-out) the frames go on.
    engine::WebRequest::WaitUntilIdle(kRequestWait);
    if (clock_ != nullptr) clock_->Step(kFrame);
    engine_.Step(kFrame);
    Observe();
  }

  // Lines of events that happen inside a frame, each kept with its place
  // among the log's entries so that it prints where it happened.
  void ListenForEventLines() {
    loading_ = engine::Handle<Velmora::App::ScreenLoading>(boot_->screenLoading);
    if (Velmora::App::ScreenLoading* loading = loading_.get())
      progressListener_ = loading->OnProgressSent.Add(std::function<void(float)>([this](float progress) {
        if (progress == progress_) return;
        progress_ = progress;
        std::ostringstream line;
        line << "loading " << progress;
        Queue(line.str());
      }));
    toastListener_ = ZIDeroRor::UI::NotifyMessage::OnToastShown.Add(
        std::function<void(const std::string&)>([this](const std::string& text) { Queue("toast " + text); }));
    idleListener_ = ZIDeroRor::AdsBreakIdleDetectorSystem::OnNotifyUserHasIdled.Add(
        std::function<void()>([this] { Queue("idle"); }));
  }
  void Queue(std::string line) { queued_.push_back({log_.Entries().size(), std::move(line)}); }

  // What a player would notice this frame.
  void Observe() {
    const std::vector<engine::LogEntry> entries = log_.Entries();
    std::size_t next = 0;
    for (std::size_t index = 0; index <= entries.size(); ++index) {
      for (; next < queued_.size() && queued_[next].logPlace <= index; ++next) Print(queued_[next].line);
      if (index == entries.size()) break;
      const engine::LogEntry& entry = entries[index];
      if (entry.level >= engine::LogLevel::Warning)
        std::fprintf(err_, "[%s] %s\n", entry.level == engine::LogLevel::Error ? "Error" : "Warning", entry.text.c_str());
      else if (entry.text.starts_with("[BOOT] "))
        Print(entry.text);
    }
    for (; next < queued_.size(); ++next) Print(queued_[next].line);
    queued_.clear();
    log_.Clear();
    ObserveLoading();
    ObserveGame();
    ObserveElements();
    ObserveAds();
    if (lines_) lines_->AfterStep();
  }

  // Each full-screen ad that started to show (a stand-in ad may end within
  // the frame it started in).
  void ObserveAds() {
    using engine::sdk::AdKind;
    using engine::sdk::Mediation;
    const std::pair<AdKind, const char*> kinds[] = {
        {AdKind::Interstitial, "interstitial"}, {AdKind::Rewarded, "rewarded"}, {AdKind::AppOpen, "app-open"}};
    for (const auto& [kind, name] : kinds) {
      int& seen = adsShown_[kind];
      for (; seen < Mediation::ShowCount(kind); ++seen) Print(std::string("ad ") + name);
    }
  }

  void ObserveLoading() {
    const Velmora::App::ScreenLoading* loading = loading_.get();
    if (loading == nullptr) return;
    const bool hidden = loading->canvasGroup != nullptr && loading->canvasGroup->alpha <= 0;
    if (hidden && !loadingHidden_) Print("loading hidden");
    loadingHidden_ = hidden;
  }

  // Once "GamePlay" is up: the level run's lines, the counters, level starts.
  void ObserveGame() {
    if (lines_) return;
    const Velmora::Gameplay::GameplayScene* scene = Velmora::App::LoadedGameplayScene();
    auto* user = User();
    GameManager* game = Game();
    if (scene == nullptr || user == nullptr || game == nullptr) return;
    lines_.emplace(*scene, [this](const std::string& line) { Print(line); });
    itemListener_ = user->OnItemDataUpdated.Add(std::function<void(ItemType, std::int32_t)>([this](ItemType type, std::int32_t amount) {
      if (type == ItemType::Coin) Print("coins " + std::to_string(amount));
      if (type == ItemType::Star) Print("stars " + std::to_string(amount));
    }));
    levelListener_ = game->OnStartLevel.Add(std::function<void()>([this] {
      lines_->Reset();
      lines_->ClearResult();
      if (auto* player = User()) Print("level " + std::to_string(player->CurrentLevel()));
    }));
  }

  // Screens, popups and scroll screens shown or hidden.
  void ObserveElements() {
    BaseUIManager* ui = BaseUIManager::Existing();
    if (ui == nullptr) return;
    for (UIType layer : {UIType::ScrollScreen, UIType::Screen, UIType::Popup, UIType::Notify, UIType::Overlay})
      for (const auto& [name, element] : ui->Elements(layer)) {
        if (!element) continue;
        const bool shown = !element->IsHide();
        auto known = shown_.find(element.get());
        const bool changed = known != shown_.end() ? known->second != shown : shown;  // made hidden: nothing seen
        shown_[element.get()] = shown;
        if (!changed || layer == UIType::Notify) continue;  // toasts print as they show
        Print((shown ? "shown " : "hidden ") + name);
      }
  }

  std::FILE* err_;
  Velmora::Cli::ScriptClock* clock_;
  engine::CapturedLog log_;
  engine::Engine engine_{engine::Engine::Options{.firstScene = "Main", .seed = 0}};
  Velmora::App::Boot* boot_ = nullptr;
  std::optional<LevelRunLines> lines_;
  std::map<const BaseUIElement*, bool> shown_;
  struct QueuedLine {
    std::size_t logPlace;  // how many log entries came before it
    std::string line;
  };
  std::vector<QueuedLine> queued_;
  engine::Handle<Velmora::App::ScreenLoading> loading_;
  std::map<engine::sdk::AdKind, int> adsShown_;
  float progress_ = 0;
  bool loadingHidden_ = false;
  MulticastEvent<float>::HandlerId progressListener_ = 0;
  MulticastEvent<const std::string&>::HandlerId toastListener_ = 0;
  MulticastEvent<>::HandlerId idleListener_ = 0;
  MulticastEvent<ItemType, std::int32_t>::HandlerId itemListener_ = 0;
  MulticastEvent<>::HandlerId levelListener_ = 0;
};

using Command = Velmora::Cli::ScriptCommand<AppSession>;
using Args = std::vector<std::string>;

void PrintHelp(AppSession& session, const Args&, const std::string&);

const Command kCommands[] = {
    {"show", "", "the text view of the UI; in a level also the board, slots: and bonus:", 0,
     [](AppSession& session, const Args&, const std::string&) { session.Show(); }},
    Velmora::Cli::ClickCommand<AppSession>(),
    Velmora::Cli::TypeCommand<AppSession>(),
    {"submit", "NAME", "the keyboard's confirm on the visible input field NAME", 1,
     [](AppSession& session, const Args& args, const std::string&) { session.Submit(args[1]); }},
    Velmora::Cli::TapCommand<AppSession>("a finger's tap on cell (X, Y) of the level being played"),
    Velmora::Cli::WaitCommand<AppSession>("lets game time run (at most a day)"),
    Velmora::Cli::ClockCommand<AppSession>(),
    {"hold", "NAME SECONDS", "a finger held on the object NAME for SECONDS, then lifted", 2,
     [](AppSession& session, const Args& args, const std::string& where) {
       session.Hold(args[1], Velmora::Cli::ParseSeconds(args[2], where));
     }},
    {"drag", "NAME DX DY", "a finger pressed on the object NAME, moved DX, DY pixels and lifted; prints where NAME ends", 3,
     [](AppSession& session, const Args& args, const std::string& where) {
       session.Drag(args[1], Velmora::Cli::ParseInt(args[2], where), Velmora::Cli::ParseInt(args[3], where));
     }},
    {"scroll", "NAME ROWS", "moves the visible list NAME by ROWS rows (negative: back up); prints the rows in view", 2,
     [](AppSession& session, const Args& args, const std::string& where) {
       session.Scroll(args[1], Velmora::Cli::ParseInt(args[2], where));
     }},
    {"help", "", "lists the commands", 0, PrintHelp},
    {"quit", "", "ends the session (as does Ctrl-D)", 0, [](AppSession&, const Args&, const std::string&) {}},
};

void PrintHelp(AppSession& session, const Args&, const std::string&) { session.PrintLines(Velmora::Cli::HelpLines(kCommands)); }

}  // namespace

bool RunApp(std::istream& commands, std::FILE* out, std::FILE* err, bool greet, Velmora::Cli::ScriptClock* clock) {
  AppSession session(out, err, clock);
  if (greet) session.PrintLines({Velmora::Cli::kGreeting});
  return Velmora::Cli::RunCommandLines(kCommands, session, commands, err, "velmora run");
}

RunCommand::RunCommand(CLI::App& app) {
  run_ = app.add_subcommand("run", "the whole app at the terminal (the default; help lists its commands): show, click NAME, type NAME TEXT, tap X Y, wait SECONDS, clock MOVE, quit");
  run_->add_option("--data", data_, Velmora::Cli::kDataFolderHelp);
  run_->add_option("--script", script_, "read the commands from this file instead of standard input");
  run_->add_option("--clock", clock_, Velmora::Cli::kClockHelp);
  run_->add_option("--seed", seed_, Velmora::Cli::kSeedHelp);
}

int RunCommand::Run() const {
  engine::Random::ChooseInstallSeed(seed_);
  return Velmora::Cli::RunShell(script_, data_, "velmora run", [this](std::istream& commands, bool atTerminal) {
    const std::unique_ptr<Velmora::Cli::ScriptClock> clock = Velmora::Cli::ClockOf(clock_);
    return RunApp(commands, stdout, stderr, atTerminal, clock.get());
  });
}
