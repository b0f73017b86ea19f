/*
 * Runs the level editor headless, one text command at a time, and reports on the terminal what
 * each command brings about. Each command calls a method of EditorSession, which acts on the UI,
 * keyboard or grid and then steps the engine until the effects have played out. Lines are printed
 * from two directions: event listeners print selections and loads as they fire, while Observe
 * looks at the log and the panels after each frame and prints what changed. While a play-test
 * runs, the optional lines_ is set and the commands that depend on it turn from the grid to the
 * board.
 */
#include "cli/editor_command.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "cli/level_run_lines.hpp"
#include "cli/script_numbers.hpp"
#include "cli/script_shell.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/ui/text_view.hpp"
#include "game/gameplay/board_text.hpp"
#include "tools/editor/le_boot.hpp"
#include "tools/editor/le_game_manager.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_locked_area_visual.hpp"
#include "tools/editor/le_ui_manager.hpp"
#include "tools/editor/le_wall_cell.hpp"

namespace {

using namespace Velmora::LevelEditor;

constexpr double kFrame = engine::Engine::kFrame60;
// Long enough for a button's half-second waits to play out after a command.
constexpr double kSettleSeconds = 0.6;
// The upper bound on the extra time Settle gives a board that is still moving, so that a board
// that never comes to rest can't hang the session.
constexpr double kLongestMoveSeconds = 60;

// The key names a script may use. The same list is spelled out in the error of KeyNamed and in the
// help texts of the command table, so a new key has to be added there too.
const std::map<std::string, engine::Key>& EditorKeys() {
  static const std::map<std::string, engine::Key> keys = {
      {"Esc", engine::Key::Escape},       {"Enter", engine::Key::Enter},          {"UpArrow", engine::Key::UpArrow},
      {"DownArrow", engine::Key::DownArrow}, {"LeftArrow", engine::Key::LeftArrow}, {"RightArrow", engine::Key::RightArrow},
      {"CtrlCmd", engine::Key::LeftCtrl}};
  return keys;
}

// Default leaves the switch by break and shares the final return, which also covers a value
// outside the enum.
const char* MessageTypeName(LE_MessageType type) {
  switch (type) {
    case LE_MessageType::Error: return "Error";
    case LE_MessageType::Warning: return "Warning";
    case LE_MessageType::Default: break;
  }
  return "Default";
}

// A message's line breaks, written as \n so that it stays one line.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  return line;
}

// One editor session: the engine, the editor's scene, and what it printed.
class EditorSession : public Velmora::Cli::ShellSession {
 public:
  // The order matters: the keyboard must be there before a command asks for the current one, the
  // scene must be loaded before it can be made active, and the listeners are added before the boot
  // is awaited, so that a level loaded during the start is reported too.
  EditorSession(std::FILE* out, std::FILE* err) : ShellSession(out), err_(err) {
    engine_.SetWorkerBarrier([] { engine::BackgroundWriter::Shared().Drain(); });
    engine::InputSystem::AddDevice<engine::Keyboard>();
    RegisterEditorScenes();
    engine::Task<void> load = engine::SceneManager::LoadSceneAsync("LevelEditor", engine::LoadSceneMode::Additive);
    while (!load.IsCompleted()) Step();
    load.Result();
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("LevelEditor"));
    Listen();
    // The limit is 30 seconds of real time, not of engine time. The boot object is looked up again
    // in each round because it may not exist in the first frames; a null result just means another
    // step.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (LE_Boot* boot = engine::Find<LE_Boot>(); boot == nullptr || !boot->IsStarted(); boot = engine::Find<LE_Boot>()) {
      if (boot != nullptr && boot->IsFailed()) throw std::runtime_error("the level editor did not start");
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the level editor did not start");
      Step();
    }
    // Set only now, so that the steps taken during the start print nothing about the panels;
    // ObservePanels runs from the next step on.
    ready_ = true;
    Print("editor ready");
  }
  // These events are static and their handlers capture this session, so a handler left behind
  // would be called on a destroyed object.
  ~EditorSession() {
    LE_GridManager::OnCellSelectedCallback.Remove(selectedListener_);
    LE_GridManager::OnLevelLoadedCallback.Remove(loadedListener_);
    LE_GameManager::OnPlayTestEnding.Remove(endingListener_);
  }
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  // The text view without the grid's cell buttons (the grid's lines below
  // show the cells), but with a selected tunnel's direction button, then the
  // grid (or, in a play-test, the board).
  void Show() {
    // The view is a flat list in which indentation shows nesting: the unindented line LevelGrid
    // opens the grid's block and the next unindented line closes it. Inside the block a line
    // passes only if its first text after the spaces is DirectionButton.
    bool inGrid = false;
    for (const std::string& line : engine::UI::TextView()) {
      if (line == "LevelGrid") inGrid = true;
      else if (!line.starts_with(" ")) inGrid = false;
      if (!inGrid || line == "LevelGrid" || line.find("DirectionButton") == line.find_first_not_of(' ')) Print(line);
    }
    if (lines_) {
      lines_->Show();
      return;
    }
    ShowGrid();
  }

  // A refused click prints its reason and still settles, so time advances by at least
  // kSettleSeconds whether or not the click was taken.
  void Click(const std::string& name) {
    const engine::UI::ClickResult result = engine::UI::Click(name);
    if (!result.taken) Print(result.reason);
    Settle();
  }

  void Type(const std::string& name, const std::string& text) {
    const engine::UI::ClickResult result = engine::UI::Type(name, text);
    if (!result.taken) Print(result.reason);
    Settle();
  }

  // During a play-test, outside the grid or on a cell without a button, the command only prints
  // that it was ignored and lets no time pass.
  void Cell(int x, int y) {
    LE_GridManager* grid = LE_GridManager::Instance();
    LE_Cell* cell = nullptr;
    if (lines_ || grid == nullptr || !grid->TryGetCell(x, y, cell) || cell->button == nullptr) {
      Print("cell " + Velmora::CellPosition{x, y}.ToString() + " ignored");
      return;
    }
    const engine::UI::ClickResult result = engine::UI::Click(*cell->button);
    if (!result.taken) Print(result.reason);
    Settle();
  }

  // The key stays down for exactly one step, so that a frame runs with it pressed; releasing it
  // before stepping would leave no frame in which it is down. The release is then seen by the
  // frames of Settle.
  void Key(const std::string& name, const std::string& where) {
    const engine::Key key = KeyNamed(name, where);
    engine::Keyboard::current()->Press(key);
    Step();
    engine::Keyboard::current()->Release(key);
    Settle();
  }

  // A key held down until `release`: CtrlCmd while cells are clicked.
  void Hold(const std::string& name, const std::string& where, bool down) {
    const engine::Key key = KeyNamed(name, where);
    if (down) engine::Keyboard::current()->Press(key);
    else engine::Keyboard::current()->Release(key);
    Settle();
  }

  // The counterpart of Cell: it works only while a play-test runs. The step is handed over as a
  // callback because the tap has to be followed by one frame before it is known whether the board
  // handled it.
  void Tap(int x, int y) {
    if (!lines_) {
      Print("tap " + Velmora::CellPosition{x, y}.ToString() + " ignored");
      return;
    }
    lines_->Tap(x, y, [this] { Step(); });
    Settle();
  }

 private:
  // The text in where opens the error message, so the user can tell which command named the
  // unknown key.
  static engine::Key KeyNamed(const std::string& name, const std::string& where) {
    const auto found = EditorKeys().find(name);
    if (found == EditorKeys().end())
      throw std::runtime_error(where + ": no key '" + name + "' (Esc, Enter, UpArrow, DownArrow, LeftArrow, RightArrow, CtrlCmd)");
    return found->second;
  }

  // Each returned id is kept for the destructor, which needs it to remove the handler again.
  void Listen() {
    selectedListener_ = LE_GridManager::OnCellSelectedCallback.Add(std::function<void(LE_Cell*)>([this](LE_Cell* cell) {
      Print("selected " + cell->Pos.ToString() + " " + std::string(engine::json::EnumName(cell->GetCellType())));
    }));
    loadedListener_ = LE_GridManager::OnLevelLoadedCallback.Add(
        std::function<void(const std::shared_ptr<Velmora::LevelData>&)>([this](const std::shared_ptr<Velmora::LevelData>& level) {
          Print("loaded " + level->Name.value_or(""));
        }));
    // The board's listeners go before the play-test scene does.
    endingListener_ = LE_GameManager::OnPlayTestEnding.Add(std::function<void()>([this] {
      lines_.reset();
      Print("back to the editor");
    }));
  }

  void ShowGrid() {
    const LE_GridManager* grid = LE_GridManager::Instance();
    if (grid == nullptr || grid->Width() <= 0 || grid->Height() <= 0) {
      Print("grid: none");
      return;
    }
    // The top row is printed first, while y counts upwards: with a height of 3, y = 2 goes to row
    // 0 and y = 0 to row 2.
    const LE_Cell* selected = grid->SelectedCell();
    std::vector<std::vector<std::string>> tokens(static_cast<std::size_t>(grid->Height()));
    // Starts at 1 so that a padded token is never empty. The loop that joins a row relies on this:
    // it takes an empty line as the sign that no separator is needed yet.
    std::size_t width = 1;
    for (int y = grid->Height() - 1; y >= 0; --y)
      for (int x = 0; x < grid->Width(); ++x) {
        LE_Cell* cell = nullptr;
        // The question mark remains for a position without a cell and for a cell without data.
        std::string token = "?";
        if (grid->TryGetCell(x, y, cell))
          if (const auto data = cell->GetCellData()) token = Velmora::Gameplay::BoardText::Token(data.get()) + cell->WidgetToken() +
                  (cell->LockedAreaVisual != nullptr ? cell->LockedAreaVisual->Token() : std::string());
        // The brackets are added before the width is measured, so the selected cell widens all
        // columns instead of shifting its own row.
        if (cell != nullptr && cell == selected) token = "[" + token + "]";
        width = std::max(width, token.size());
        tokens[static_cast<std::size_t>(grid->Height() - 1 - y)].push_back(token);
      }
    Print("grid: " + std::to_string(grid->Width()) + "x" + std::to_string(grid->Height()));
    for (const auto& row : tokens) {
      std::string line;
      // Taken by value, because the padding changes it. The spaces this leaves at the end of the
      // row are cut off below.
      for (std::string token : row) {
        token.resize(width, ' ');
        line += (line.empty() ? "" : " ") + token;
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      Print(line);
    }
    Print("selected: " + (selected != nullptr ? selected->Pos.ToString() : std::string("none")));
    // The selected wall's widgets, with their own buttons.
    if (const auto* wall = dynamic_cast<const LE_WallCell*>(selected))
      for (const LE_Mechanic* widget : wall->Widgets().All())
        for (const std::string& line : engine::UI::TextView(widget->gameObject())) Print("  " + line);
  }

  // Outside a play-test there is no board to wait for, so the answer is false without looking for
  // the game manager.
  bool IsBusy() const {
    if (!lines_) return false;
    const LE_GameManager* game = engine::Find<LE_GameManager>();
    return game != nullptr && Velmora::Gameplay::IsBoardBusy(game->scene);
  }

  // First a fixed time for the UI's own delays, then as long as the board is busy, up to
  // kLongestMoveSeconds. The fixed part comes first because a command may set the board moving
  // only some frames later. After the limit it returns even if the board still moves.
  void Settle() {
    for (double t = 0; t < kSettleSeconds; t += kFrame) Step();
    for (double t = 0; t < kLongestMoveSeconds && IsBusy(); t += kFrame) Step();
  }

  // All time in a session passes through here, so no frame goes by without being observed and the
  // lines come out in the order of the frames.
  void Step() override {
    engine_.Step(kFrame);
    Observe();
  }

  // Warnings and errors go to the error stream, a few known messages become output lines and the
  // rest is dropped. The numbers 17 and 29 are the lengths of the prefixes tested just before
  // them, so prefix and number must change together. Of a saved path only the file name is
  // printed, which keeps the output independent of the data folder.
  void Observe() {
    for (const engine::LogEntry& entry : log_.Entries()) {
      if (entry.level >= engine::LogLevel::Warning)
        std::fprintf(err_, "[%s] %s\n", entry.level == engine::LogLevel::Error ? "Error" : "Warning", entry.text.c_str());
      else if (entry.text.starts_with("GAME WIN!") || entry.text.starts_with("GAME LOSE!"))
        Print(entry.text);
      else if (entry.text.starts_with("Play test level: "))
        Print("play-test " + entry.text.substr(17));
      else if (entry.text.starts_with("Successfully saved level to: "))
        Print("saved " + std::filesystem::path(entry.text.substr(29)).filename().string());
    }
    // Without this the next frame would print the same entries again.
    log_.Clear();
    if (ready_) ObservePanels();
    // Comes before AfterStep, so that a play-test found in this frame has its first cars checked
    // in the same frame.
    ObservePlayTest();
    if (lines_) lines_->AfterStep();
  }

  void ObservePanels() {
    const LE_UIManager* ui = LE_UIManager::Instance();
    if (ui == nullptr) return;
    // Compares the count of showings and not the text, so the same message shown twice is printed
    // twice. If several are shown within one frame, only the last one is printed.
    if (const LE_MessagePanel* message = ui->GetMessagePanel(); message != nullptr && message->ShownCount() != messages_) {
      messages_ = message->ShownCount();
      Print(std::string("message ") + MessageTypeName(message->Type()) + " " + OneLine(message->Message()));
    }
    if (const LE_SaveConfirmPanel* confirm = ui->GetSaveConfirmPanel()) {
      const bool shown = confirm->IsShown();
      // Prints on a change only: a panel that stays open for many frames gives one confirm line,
      // and one more when it closes.
      if (shown != confirmShown_)
        Print(shown ? "confirm " + (confirm->messageText != nullptr ? confirm->messageText->text : std::string()) : "confirm closed");
      confirmShown_ = shown;
    }
  }

  // The board's lines while a play-test plays.
  void ObservePlayTest() {
    // Attaches once per play-test. The listener for the ending resets lines_, which lets the next
    // play-test attach anew.
    if (lines_) return;
    LE_GameManager* game = engine::Find<LE_GameManager>();
    if (game == nullptr || !game->IsPlaying()) return;
    lines_.emplace(game->scene, [this](const std::string& line) { Print(line); });
  }

  std::FILE* err_;
  // Declared before the engine, so it is constructed first and destroyed last: what the engine
  // logs while it starts and shuts down still finds it alive.
  engine::CapturedLog log_;
  engine::Engine engine_{engine::Engine::Options{.firstScene = "Editor", .seed = 0}};
  // Holds a value exactly while a play-test is being reported, and so doubles as the session's
  // mode flag. Declared after the engine, so that it is destroyed before it.
  std::optional<LevelRunLines> lines_;
  bool ready_ = false;  // the start-up has run: the panels show what they were set to
  int messages_ = 0;
  bool confirmShown_ = false;
  MulticastEvent<LE_Cell*>::HandlerId selectedListener_ = 0;
  MulticastEvent<const std::shared_ptr<Velmora::LevelData>&>::HandlerId loadedListener_ = 0;
  MulticastEvent<>::HandlerId endingListener_ = 0;
};

using Velmora::Cli::ParseInt;
using Command = Velmora::Cli::ScriptCommand<EditorSession>;
using Args = std::vector<std::string>;

// Declared ahead because the table names it and its body reads the table.
void PrintHelp(EditorSession& session, const Args&, const std::string&);

// The number in each row is how many arguments the command takes. The handlers find them from
// args[1] on. The handler of quit is empty, as ending the session isn't its job.
const Command kCommands[] = {
    {"show", "", "the text view of the editor's UI, then the grid (in a play-test the board)", 0,
     [](EditorSession& session, const Args&, const std::string&) { session.Show(); }},
    Velmora::Cli::ClickCommand<EditorSession>(),
    {"cell", "X Y", "a mouse click on cell (X, Y) of the grid: selects it", 2,
     [](EditorSession& session, const Args& args, const std::string& where) {
       session.Cell(ParseInt(args[1], where), ParseInt(args[2], where));
     }},
    {"key", "KEY", "a key press: Esc, Enter, UpArrow, DownArrow, LeftArrow, RightArrow, CtrlCmd", 1,
     [](EditorSession& session, const Args& args, const std::string& where) { session.Key(args[1], where); }},
    {"hold", "KEY", "presses KEY and keeps it down (CtrlCmd while clicking cells)", 1,
     [](EditorSession& session, const Args& args, const std::string& where) { session.Hold(args[1], where, true); }},
    {"release", "KEY", "lets a held KEY go", 1,
     [](EditorSession& session, const Args& args, const std::string& where) { session.Hold(args[1], where, false); }},
    Velmora::Cli::TypeCommand<EditorSession>(),
    Velmora::Cli::TapCommand<EditorSession>("a finger's tap on cell (X, Y) of the play-tested board"),
    Velmora::Cli::WaitCommand<EditorSession>("lets time run (at most a day)"),
    {"help", "", "lists the commands", 0, PrintHelp},
    {"quit", "", "ends the session (as does Ctrl-D)", 0, [](EditorSession&, const Args&, const std::string&) {}},
};

void PrintHelp(EditorSession& session, const Args&, const std::string&) {
  session.PrintLines(Velmora::Cli::HelpLines(kCommands));
}

}  // namespace

// CLI11 keeps references to data_ and script_ and fills them while parsing, so this object must
// stay at its address until then; that is why it can't be copied.
EditorCommand::EditorCommand(CLI::App& app) {
  editor_ = app.add_subcommand("editor", "the level editor at the terminal (help lists its commands): show, click NAME, cell X Y, key KEY, hold KEY, release KEY, type NAME TEXT, tap X Y, wait SECONDS, quit");
  editor_->add_option("--data", data_, Velmora::Cli::kDataFolderHelp);
  editor_->add_option("--script", script_, "read the commands from this file instead of standard input");
}

bool EditorCommand::Chosen() const { return editor_->parsed(); }

// The session is built inside the callback, so the engine starts only when RunShell calls it, and
// an exception from a failed start passes out through RunShell.
int EditorCommand::Run() const {
  return Velmora::Cli::RunShell(script_, data_, "velmora editor", [](std::istream& commands, bool atTerminal) {
    EditorSession session(stdout, stderr);
    if (atTerminal) session.PrintLines({Velmora::Cli::kGreeting});
    return Velmora::Cli::RunCommandLines(kCommands, session, commands, stderr, "velmora editor");
  });
}
