#include "cli/play_command.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "cli/level_run_lines.hpp"
#include "cli/script_commands.hpp"
#include "cli/script_shell.hpp"
#include "cli/script_numbers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/io/prefs.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/app_level_screens.hpp"
#include "game/app/popups.hpp"
#include "game/app/reward_flights.hpp"
#include "game/gameplay/board_text.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/gameplay_scene.hpp"
#include "game/mechanics/locked_area.hpp"
#include "game/level/level_file.hpp"
#include "game/level/level_json.hpp"
#include "kit/core/game_updater.hpp"

namespace {

using namespace Velmora::Gameplay;

constexpr double kFrame = engine::Engine::kFrame60;
constexpr double kSettleSeconds = 60;
// Long enough for a popup's show or hide to end after a click.
constexpr double kClickSeconds = 0.5;
constexpr const char* kLostHelp = "The level is lost: continue (play on), or retry (start it again).";

// The level run's scene, showing the app's screens.
GameplayScene CreateSceneWithAppScreens() {
  Velmora::App::InstallLevelScreens();
  return CreateGameplayScene();
}

// One play session: the scene, its loop and what it has printed.
class Session {
 public:
  Session(std::FILE* out, Velmora::Cli::ScriptClock* clock)
      : out_(out), clock_(clock), scene_(CreateSceneWithAppScreens()), lines_(scene_, [this](const std::string& line) { Print(line); }) {
    // The frame ticks of the app's first scene: timed screens (the
    // soft-loading screen's countdown) run on them.
    engine::GameObject::Create("GameUpdater")->AddComponent<GameUpdater>(1.0f);
    // A script plays the same on a busy machine: file work asked in a frame
    // finishes in that frame.
    engine_.SetWorkerBarrier([] { engine::BackgroundWriter::Shared().Drain(); });
    Await(StartGameplayScene(scene_), "the game did not start");
    // Rewards fly into the header, whose counters then show the records.
    Await(Velmora::App::CreateRewardFlights(nullptr)->Init(), "the reward flights did not start");
    // Every level start, whoever asks for it (a retry, a popup's button),
    // begins a fresh board; the first one is announced by the caller.
    levelListener_ = scene_.game->OnStartLevel.Add(std::function<void()>([this] {
      ClearResult();
      lines_.Reset();
      if (announceLevels_) PrintLevel();
    }));
  }
  ~Session() { scene_.game->OnStartLevel.Remove(levelListener_); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void PlayLevel(int level) {
    if (level > 0) {
      scene_.user->SetCurrentLevel(level);
      scene_.user->Save();
    }
    Await(scene_.game->PlayGame(), "the level did not start");
    if (!scene_.gameplay->PlayingLevel()) throw std::runtime_error("no level to play");
  }

  void PlayFile(const std::string& path) {
    engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(path);
    if (read.status == engine::ReadStatus::Missing) throw std::runtime_error(path + ": no such file");
    if (!read.Ok()) throw std::runtime_error(path + ": " + read.error);
    std::shared_ptr<Velmora::LevelData> level;
    try {
      level = Velmora::ReadLevelFile(read.data);
    } catch (const std::exception& error) {
      throw std::runtime_error(path + ": " + error.what());
    }
    file_ = path;
    Await(scene_.game->PlayGame(Velmora::LevelToJson(*level), nullptr), "the level did not start");
  }

  // From now on each level start prints its `level` line.
  void AnnounceLevels() { announceLevels_ = true; }

  void Tap(int x, int y) { lines_.Tap(x, y, [this] { Step(); }); }

  // A finger's tap on a bonus position: the car there, if any, drives back
  // into the slots.
  void Bonus(int index) {
    const std::vector<Car*> before = scene_.parking->GetBonusCars();
    TapBonusPosition(scene_, index);
    Step();
    const std::vector<Car*>& after = scene_.parking->GetBonusCars();
    const std::string line = "bonus " + std::to_string(index);
    for (const Car* car : before)
      if (std::find(after.begin(), after.end(), car) == after.end()) {
        Print(line + " returned " + LevelRunLines::ColorName(car->Color()));
        return;
      }
    Print(line + " ignored");
  }

  // A booster button's press, with the item already paid for.
  void UseBooster(ZIDeroRor::Data::ItemType booster, const std::string& name) {
    if (!scene_.game->CheckCanUseBooster(booster)) {
      Print("booster " + name + " refused");
      return;
    }
    Print("booster " + name);
    scene_.game->UseBooster(booster);
    Step();
  }

  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) Step();
  }

  // The clock jumps, then a second of game time plays, so every second tick
  // has seen the jump.
  void MoveClock(const std::string& text, const std::string& where) {
    if (clock_ == nullptr) throw std::runtime_error(where + ": clock: no clock is set (start with --clock ISO)");
    clock_->Move(text, where);
    Print("clock " + clock_->Describe());
    Wait(1);
  }

  void Show() { lines_.Show(); }

  void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Print(line);
  }

  // What a player sees of the UI: the header, screens and popups.
  void ShowUI() {
    for (const std::string& line : engine::UI::TextView()) Print(line);
  }

  // A finger's tap on a visible button, then what it sets off plays out.
  void Click(const std::string& name) {
    const engine::UI::ClickResult result = engine::UI::Click(name);
    if (!result.taken) {
      Print(result.reason);
      return;
    }
    Wait(kClickSeconds);
    Settle();
  }

  void Finish() {
    Settle();
    Print("result: " + (lines_.Result().empty() ? std::string("playing") : lines_.Result()));
  }

  // After each command of an interactive session: the board settles and is
  // shown; a won level gives way to the next one, a lost one waits for
  // `continue` or `retry`.
  void PlayOn() {
    Settle();
    if (!lines_.Result().empty() && !resultShown_) {
      Print("result: " + lines_.Result());
      resultShown_ = true;
      if (lines_.Result() != "won") Print(kLostHelp);
    }
    if (lines_.Result() == "won") Retry();
    Show();
  }

  // The lose popup's continue: the free one when it is offered, else the
  // one for coins.
  void Continue() {
    auto* popup = engine::Find<Velmora::App::PopupLose>();
    LoseHandler* lose = scene_.game->GetLoseHandler();
    if (lose == nullptr || !lose->IsWaitingForContinue() || popup == nullptr || !popup->Shown()) {
      Print("continue refused");
      return;
    }
    bool continued = false;
    const auto listener = lose->OnContinueGame.Add(std::function<void()>([&] { continued = true; }));
    const bool free = popup->ShowsFreeContinue();
    if (free)
      popup->OnClickFreeContinue();
    else
      popup->OnClickPlayOnByCoins();
    Step();
    lose->OnContinueGame.Remove(listener);
    Print(std::string("continue ") + (continued ? (free ? "free" : "coins") : "refused"));
    if (continued) ClearResult();
  }

  // The lose popup's continue for a rewarded advertisement: it pays when an
  // ad has loaded (the setting "ads_fill" says whether ads load) and is
  // watched to the end, a few frames later.
  void ContinueByAd() {
    auto* popup = engine::Find<Velmora::App::PopupLose>();
    LoseHandler* lose = scene_.game->GetLoseHandler();
    if (lose == nullptr || !lose->IsWaitingForContinue() || popup == nullptr || !popup->Shown()) {
      Print("continue refused");
      return;
    }
    bool continued = false;
    const auto listener = lose->OnContinueGame.Add(std::function<void()>([&] { continued = true; }));
    popup->OnClickPlayOnByWatchAds();
    for (int frame = 0; frame < 5 && !continued; ++frame) Step();
    lose->OnContinueGame.Remove(listener);
    Print(continued ? "continue ad" : "continue refused");
    if (continued) ClearResult();
  }

  // The level again from its start: the player's level (the next one after a
  // win) or the same file.
  void Retry() {
    if (file_.empty())
      PlayLevel(0);
    else
      PlayFile(file_);
  }

  void PrintLevel() { Print("level " + (file_.empty() ? std::to_string(scene_.user->CurrentLevel()) : file_)); }

  long long Frames() const { return static_cast<long long>(engine::Time::frameCount()); }

 private:
  void Print(const std::string& line) {
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
  }

  // Until no car moves or merges and a win or loss has run its course, at
  // most a minute of game time.
  void Settle() {
    for (double t = 0; t < kSettleSeconds && (IsBoardBusy(scene_) || scene_.game->IsEndingLevel()); t += kFrame)
      Step();
  }

  void ClearResult() {
    lines_.ClearResult();
    resultShown_ = false;
  }

  void Step() {
    if (clock_ != nullptr) clock_->Step(kFrame);
    engine_.Step(kFrame);
    lines_.AfterStep();
  }

  // Start-up waits on file work done off the loop, so the limit is wall time.
  void Await(engine::Task<void> task, const char* failure) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(failure);
      Step();
    }
    task.Result();
  }

  std::FILE* out_;
  Velmora::Cli::ScriptClock* clock_;
  engine::Engine engine_;
  GameplayScene scene_;
  LevelRunLines lines_;
  std::string file_;  // the level file played; empty: the player's levels
  bool resultShown_ = false;  // interactive: the result line is out
  bool announceLevels_ = false;
  MulticastEvent<>::HandlerId levelListener_ = 0;
};

using Velmora::Cli::ParseInt;
using Command = Velmora::Cli::ScriptCommand<Session>;
using Args = std::vector<std::string>;

void PrintHelp(Session& session, const Args&, const std::string&);

const Command kCommands[] = {
    Velmora::Cli::TapCommand<Session>("a finger's tap on cell (X, Y)"),
    {"bonus", "N", "a tap on bonus position N (0 to 6): its car drives back into the slots", 1,
     [](Session& session, const Args& args, const std::string& where) {
       const int index = ParseInt(args[1], where);
       if (index < 0 || index >= ParkingSlotManager::DEFAULT_MAX_CAPACITY)
         throw std::runtime_error(where + ": no bonus position " + args[1] + " (0 to 6)");
       session.Bonus(index);
     }},
    {"magnet", "", "uses the magnet without paying for it", 0,
     [](Session& session, const Args&, const std::string&) { session.UseBooster(ZIDeroRor::Data::ItemType::Magnet, "Magnet"); }},
    {"shuffle", "", "uses the shuffle without paying for it", 0,
     [](Session& session, const Args&, const std::string&) { session.UseBooster(ZIDeroRor::Data::ItemType::Shuffle, "Shuffle"); }},
    {"slot", "", "uses the extra slot without paying for it", 0,
     [](Session& session, const Args&, const std::string&) {
       session.UseBooster(ZIDeroRor::Data::ItemType::ExtraSlot, "ExtraSlot");
     }},
    Velmora::Cli::WaitCommand<Session>("lets game time run (at most a day)"),
    Velmora::Cli::ClockCommand<Session>(),
    {"show", "", "the board, slots: and bonus:", 0, [](Session& session, const Args&, const std::string&) { session.Show(); }},
    {"ui", "", "the text view of the UI (the header, screens, popups)", 0,
     [](Session& session, const Args&, const std::string&) { session.ShowUI(); }},
    Velmora::Cli::ClickCommand<Session>(),
    {"continue", "", "a lost level's continue: the free one when offered, else for coins", 0,
     [](Session& session, const Args&, const std::string&) { session.Continue(); }},
    {"continue-ad", "", "a lost level's continue for a rewarded ad", 0,
     [](Session& session, const Args&, const std::string&) { session.ContinueByAd(); }},
    {"retry", "", "starts the level again", 0, [](Session& session, const Args&, const std::string&) { session.Retry(); }},
    {"help", "", "lists the commands", 0, PrintHelp},
    {"quit", "", "ends the game (as does Ctrl-D)", 0, [](Session&, const Args&, const std::string&) {}},
};

void PrintHelp(Session& session, const Args&, const std::string&) { session.PrintLines(Velmora::Cli::HelpLines(kCommands)); }

void RunScript(Session& session, std::istream& input, bool interactive) {
  std::string line;
  for (int number = 1; std::getline(input, line); ++number) {
    const Args args = Velmora::Cli::ScriptWords(line);
    if (args.empty()) continue;
    const Command& command = Velmora::Cli::FindCommand(kCommands, args, "line " + std::to_string(number));
    if (std::string_view(command.name) == "quit") return;
    command.run(session, args, "line " + std::to_string(number));
    if (interactive) session.PlayOn();
  }
}

// The level number check of --level, in words rather than the parser's range.
CLI::Validator LevelNumber() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && value >= 1) return {};
        return "the level must be a whole number from 1 to " + std::to_string(std::numeric_limits<int>::max()) +
               ", not '" + text + "'";
      },
      "LEVEL");
}

}  // namespace

long long PlayScript(std::istream& commands, std::FILE* out, int level, const std::string& file, bool interactive,
                     Velmora::Cli::ScriptClock* clock) {
  Session session(out, clock);
  if (!file.empty())
    session.PlayFile(file);
  else
    session.PlayLevel(level);
  const long long started = session.Frames();
  if (interactive) {
    std::fprintf(out, "%s\n", Velmora::Cli::kGreeting);
    session.PrintLevel();
    session.Show();
  }
  session.AnnounceLevels();
  RunScript(session, commands, interactive);
  session.Finish();
  return session.Frames() - started;
}

PlayCommand::PlayCommand(CLI::App& app) {
  play_ = app.add_subcommand(
      "play", "play a level from commands (help lists them): tap X Y, bonus N, magnet, shuffle, slot, wait SECONDS, clock MOVE, show, ui, click NAME, continue, continue-ad, retry, quit");
  auto* level = play_->add_option("--level", level_, "play the player's level N")->check(LevelNumber());
  play_->add_option("--file", file_, "play a level file (enciphered or JSON)")->excludes(level);
  play_->add_option("--data", data_, Velmora::Cli::kDataFolderHelp);
  play_->add_option("--script", script_, "read the commands from this file instead of standard input");
  play_->add_option("--clock", clock_, Velmora::Cli::kClockHelp);
  play_->add_option("--seed", seed_, Velmora::Cli::kSeedHelp);
  play_->add_flag("--interactive", interactive_,
                  "after each command play on until the board settles and show it; a won level goes on to the next");
}

bool PlayCommand::Chosen() const { return play_->parsed(); }

int PlayCommand::Run() const {
  try {
    std::ifstream scriptFile;
    if (!script_.empty()) {
      scriptFile.open(script_);
      if (!scriptFile) throw std::runtime_error(script_ + ": cannot read the script");
    }
    if (!data_.empty()) {
      engine::DataFolder::SetPath(data_);
      engine::Prefs::Reload();
    }
    engine::Random::ChooseInstallSeed(seed_);
    const std::unique_ptr<Velmora::Cli::ScriptClock> clock = Velmora::Cli::ClockOf(clock_);
    PlayScript(script_.empty() ? std::cin : scriptFile, stdout, level_, file_, interactive_, clock.get());
    engine::BackgroundWriter::Shared().Drain();
  } catch (const std::exception& error) {
    engine::BackgroundWriter::Shared().Drain();
    std::fprintf(stderr, "velmora play: %s\n", error.what());
    return 1;
  }
  return 0;
}

