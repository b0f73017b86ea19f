/*
 * Turns short text rows into level data and boards, and records what the mechanics report.
 * MechanicLevelFromRows splits rows into tokens; MechanicContentOf passes each to the wall parser
 * or the plain board parser, then hangs the mechanics parsed from the suffix on the car. The
 * fixture generates a board from that level and finds mechanics on it, while EventLines listens to
 * the process-wide events for as long as it lives. The parsers expect well-formed tokens.
 */
#pragma once
// Test helpers of the mechanics: board rows whose tokens carry mechanics as
// the board text writes them ("R*2" a boxed red car, "G+r" a green car with a
// red key, "B@" a blue car with a propeller, "Y&1" a yellow car of chain 1,
// "#>2x" a closed lane blocker closing two cells to its right, "#>2x:3" one
// with a break count of 3), and a board fixture whose pool serves the scene's own mechanic templates.

#include <string>
#include <vector>

#include "game/gameplay/board_test_support.hpp"
#include "game/mechanics/lane_blocker_basic.hpp"
#include "game/mechanics/lane_blocker_break.hpp"
#include "game/mechanics/mechanic_events.hpp"
#include "game/mechanics/mechanic_templates.hpp"
#include "game/mechanics/mysterious_box.hpp"

namespace Velmora::Gameplay::Testing {

// '>' needs no case of its own, since any character not listed means Right.
inline ContentDirection DirectionOf(char arrow) {
  switch (arrow) {
    case '<': return ContentDirection::Left;
    case '^': return ContentDirection::Up;
    case 'v': return ContentDirection::Down;
    default: return ContentDirection::Right;
  }
}

// "*2", "+r", "@" after a car.
inline std::shared_ptr<MechanicList> CarMechanicsOf(const std::string& suffix) {
  auto list = std::make_shared<MechanicList>();
  // A mark with an argument consumes it through ++i, so the loop's own step lands on the next
  // mark. In "*2+r", i goes from 0 to 1 for the count, then from 2 to 3 for the colour. Counts and
  // chain ids are therefore single digits.
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    if (suffix[i] == '*') list->push_back(std::make_shared<MysteriousBoxContent>(suffix[++i] - '0'));
    if (suffix[i] == '+') list->push_back(std::make_shared<KeyContent>(ColorOf(suffix[++i])));
    if (suffix[i] == '@') list->push_back(std::make_shared<PropellerContent>());
    if (suffix[i] == '&') list->push_back(std::make_shared<ChainContent>(suffix[++i] - '0'));
  }
  // A car without marks gets null, not an empty list.
  return list->empty() ? nullptr : list;
}

// "#>2x" or "#<1o:3".
inline std::shared_ptr<CellContent> WallOf(const std::string& token) {
  // A blocker needs four characters: '#', arrow, range and state. Anything shorter, such as "#",
  // is a plain wall.
  if (token.size() < 4) return std::make_shared<WallContent>();
  const ContentDirection direction = DirectionOf(token[1]);
  const int range = token[2] - '0';
  // Only 'o' means open; any other letter closes the lane.
  const LaneBlockerState state = token[3] == 'o' ? LaneBlockerState::Open : LaneBlockerState::Close;
  std::shared_ptr<MechanicContent> gate;
  // The colon alone selects the break-count kind. In "#<1o:3" it stands at index 4, so substr(5)
  // yields "3".
  if (const auto colon = token.find(':'); colon != std::string::npos) {
    auto breakGate = std::make_shared<LaneBlockerBreakContent>(direction, range, std::stoi(token.substr(colon + 1)));
    // The constructor call above passes no state, so it is set separately here.
    breakGate->BlockerState = state;
    gate = breakGate;
  } else {
    gate = std::make_shared<LaneBlockerBasicContent>(direction, range, state);
  }
  return std::make_shared<WallContent>(std::make_shared<MechanicList>(MechanicList{gate}));
}

inline std::shared_ptr<CellContent> MechanicContentOf(const std::string& token) {
  if (token[0] == '#') return WallOf(token);
  // Arrow tokens go whole to the plain parser, as they carry no car suffix.
  if (std::string("v<^>").find(token[0]) != std::string::npos) return ContentOf(token);
  // A curtain token spends three characters before the suffix: "~gR*2" splits into "~gR" and "*2",
  // while "R*2" splits after one. The min keeps the second substr within a shorter token such as
  // "~g", where a start past the end would throw.
  const std::size_t carEnd = token[0] == '~' ? std::min<std::size_t>(3, token.size()) : 1;
  std::shared_ptr<CellContent> content = ContentOf(token.substr(0, carEnd));
  std::shared_ptr<CarContent> car;
  // Content without a car, such as an empty parking cell, keeps no mechanics.
  if (content && content->TryGetCurrentCar(car) && car) car->Mechanics = CarMechanicsOf(token.substr(carEnd));
  return content;
}

inline std::shared_ptr<LevelData> MechanicLevelFromRows(const std::vector<std::string>& rows) {
  auto level = LevelFromRows(rows);
  // The plain parser supplies the level's other data; its cells are replaced by ones that carry
  // mechanics.
  level->Cells.clear();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::istringstream tokens(rows[r]);
    std::string token;
    // x also advances on "?", so a cell left out does not shift those after it. Rows are written
    // top first: of two rows, r = 0 becomes y = 1.
    for (int x = 0; tokens >> token; ++x)
      if (token != "?")
        level->Cells.push_back(
            std::make_shared<CellData>(x, static_cast<int>(rows.size() - 1 - r), MechanicContentOf(token)));
  }
  return level;
}

class MechanicBoardFixture : public BoardFixture {
 protected:
  void SetUp() override { MakeBoard({}, DefaultMechanicConfig()); }

  // Returns the level data so that a test can inspect the objects the board was generated from.
  std::shared_ptr<LevelData> BuildWithMechanics(const std::vector<std::string>& rows) {
    auto level = MechanicLevelFromRows(rows);
    grid().GenerateLevel(level);
    return level;
  }

  // A car on the cell takes precedence: its mechanics are searched instead of the cell's own. The
  // result is null when the cell holds no mechanics or none of that type.
  template <class T>
  T* MechanicAt(int x, int y, MechanicType type) {
    Cell* cell = At(x, y);
    const IHaveMechanics* holder = dynamic_cast<IHaveMechanics*>(cell);
    if (auto* carHolder = dynamic_cast<ICarAssignable*>(cell); carHolder != nullptr && carHolder->Car() != nullptr)
      holder = carHolder->Car();
    T* found = nullptr;
    if (holder != nullptr) holder->TryGetMechanic(type, found);
    return found;
  }

  std::vector<std::string> Rows() { return BoardText::Rows(grid()); }
};

// Collects the mechanic events as lines while it lives.
class EventLines {
 public:
  std::vector<std::string> lines;

  // Every handler captures this, and the returned ids are kept so that the destructor can remove
  // exactly these handlers.
  EventLines() {
    ids_.box = MechanicEvents::OnBoxPartBroken.Add(std::function<void(CellPosition, int)>(
        [this](CellPosition cell, int left) { lines.push_back("box " + cell.ToString() + " " + std::to_string(left)); }));
    ids_.revealed = MechanicEvents::OnBoxCarRevealed.Add(std::function<void(CellPosition, ContentColor)>(
        [this](CellPosition cell, ContentColor) { lines.push_back("revealed " + cell.ToString()); }));
    ids_.key = MechanicEvents::OnKeyLaunched.Add(std::function<void(ContentColor, CellPosition)>(
        [this](ContentColor, CellPosition cell) { lines.push_back("key " + cell.ToString()); }));
    ids_.curtains = MechanicEvents::OnCurtainsOpened.Add(
        std::function<void(ContentColor, const std::vector<CellPosition>&)>(
            [this](ContentColor, const std::vector<CellPosition>& cells) {
              // A whole curtain group makes one line, with its cells in the order the event gives.
              std::string line = "opened";
              for (const CellPosition cell : cells) line += " " + cell.ToString();
              lines.push_back(line);
            }));
    // A landing without a target is written as "struck nothing".
    ids_.propeller = MechanicEvents::OnPropellerStruck.Add(std::function<void(std::optional<CellPosition>)>(
        [this](std::optional<CellPosition> cell) { lines.push_back("struck " + (cell ? cell->ToString() : "nothing")); }));
    ids_.gate = MechanicEvents::OnLaneBlockerSwitched.Add(std::function<void(CellPosition, LaneBlockerState)>(
        [this](CellPosition cell, LaneBlockerState state) {
          lines.push_back("gate " + cell.ToString() + (state == LaneBlockerState::Open ? " open" : " closed"));
        }));
    ids_.count = MechanicEvents::OnLaneBlockerCountedDown.Add(std::function<void(CellPosition, int)>(
        [this](CellPosition cell, int count) { lines.push_back("count " + cell.ToString() + " " + std::to_string(count)); }));
  }
  // The events outlive this object, so a handler left behind would write into a destroyed vector.
  ~EventLines() {
    MechanicEvents::OnBoxPartBroken.Remove(ids_.box);
    MechanicEvents::OnBoxCarRevealed.Remove(ids_.revealed);
    MechanicEvents::OnKeyLaunched.Remove(ids_.key);
    MechanicEvents::OnCurtainsOpened.Remove(ids_.curtains);
    MechanicEvents::OnPropellerStruck.Remove(ids_.propeller);
    MechanicEvents::OnLaneBlockerSwitched.Remove(ids_.gate);
    MechanicEvents::OnLaneBlockerCountedDown.Remove(ids_.count);
  }
  // A copy would hold the same ids and remove the handlers a second time.
  EventLines(const EventLines&) = delete;
  EventLines& operator=(const EventLines&) = delete;

 private:
  struct {
    std::uint64_t box, revealed, key, curtains, propeller, gate, count;
  } ids_{};
};

}  // namespace Velmora::Gameplay::Testing
