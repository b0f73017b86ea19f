/*
 * Turns a board into short text, one token for each cell, so that its state can be read or
 * compared as strings. Rows walks the current level from the top row down and joins three parts
 * for each cell: its content, the mechanics on it, and the locked area over it. BorderLines covers
 * the cells that lie outside the grid, which Rows leaves out. Nothing here changes the board.
 */
#include "game/gameplay/board_text.hpp"

#include <algorithm>
#include <cctype>
#include <climits>

#include "game/mechanics/chain.hpp"
#include "game/mechanics/key.hpp"
#include "game/mechanics/lane_blocker_basic.hpp"
#include "game/mechanics/lane_blocker_break.hpp"
#include "game/mechanics/mysterious_box.hpp"
#include "game/mechanics/propeller.hpp"

namespace Velmora::Gameplay::BoardText {

// The letters must stay distinct, because the test helper ColorOf finds a colour by searching
// them. Pink is K beside Purple's P, and Brown is N beside Blue's B.
char ColorLetter(ContentColor color) {
  switch (color) {
    case ContentColor::Red: return 'R';
    case ContentColor::Green: return 'G';
    case ContentColor::Blue: return 'B';
    case ContentColor::Yellow: return 'Y';
    case ContentColor::Purple: return 'P';
    case ContentColor::Pink: return 'K';
    case ContentColor::Orange: return 'O';
    case ContentColor::Brown: return 'N';
    case ContentColor::DarkBlue: return 'D';
    case ContentColor::Cyan: return 'C';
    case ContentColor::None: break;
  }
  return '?';
}

std::string Token(const CellData* cell) {
  if (cell == nullptr || !cell->Content) return "?";
  std::shared_ptr<CarContent> car;
  // A car counts only if the call succeeds and the pointer is set, so the car's colour can be read
  // below without another check.
  const bool hasCar = cell->Content->TryGetCurrentCar(car) && car;
  switch (cell->Content->Type()) {
    case CellType::Parking: return hasCar ? std::string(1, ColorLetter(car->Color)) : ".";
    case CellType::Wall: return "#";
    case CellType::Curtain: {
      const auto& curtain = static_cast<const CurtainContent&>(*cell->Content);
      std::string token = "~";
      // The curtain's colour is in lower case and the car's in upper case: a red curtain over a
      // blue car reads "~rB", an empty one "~r".
      token += static_cast<char>(std::tolower(static_cast<unsigned char>(ColorLetter(curtain.CurtainColor))));
      if (hasCar) token += ColorLetter(car->Color);
      return token;
    }
    case CellType::Tunnel: {
      const auto& tunnel = static_cast<const TunnelContent&>(*cell->Content);
      // Indexed by the direction's enum value, so the order must follow ContentDirection. A value
      // outside 0 to 3 prints "?".
      static constexpr char kArrows[] = {'v', '<', '^', '>'};
      const int direction = static_cast<int>(tunnel.Direction);
      std::string token(1, direction >= 0 && direction < 4 ? kArrows[direction] : '?');
      // Prints the queue's length, not its colours: three cars waiting in an upward tunnel read
      // "^3". A null queue counts as 0.
      return token + std::to_string(tunnel.CarQueue ? tunnel.CarQueue->size() : 0);
    }
  }
  return "?";
}

namespace {

char LowerLetter(ContentColor color) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(ColorLetter(color))));
}

// A mark and a number ("*2"), appended: g++ 12 misreads "*" + text as an
// overlapping copy.
std::string Marked(char mark, int number) {
  std::string token(1, mark);
  token += std::to_string(number);
  return token;
}

// Serves both lane blocker classes, which need only share these three accessors. A gate facing
// right with range 2 reads ">2x" while blocking and ">2o" while open.
template <class Gate>
std::string GateToken(const Gate& gate) {
  static constexpr char kArrows[] = {'v', '<', '^', '>'};
  const int direction = static_cast<int>(gate.Direction());
  std::string token(1, direction >= 0 && direction < 4 ? kArrows[direction] : '?');
  return token + std::to_string(gate.BlockRange()) + (gate.IsBlocking() ? "x" : "o");
}

// Tries each known class in turn. A null mechanic or a kind not listed gives an empty string, so a
// new mechanic stays invisible in the text until it gets a line here.
std::string TokenOf(const Mechanic* mechanic) {
  if (const auto* box = dynamic_cast<const MysteriousBox*>(mechanic)) return Marked('*', box->BreakCount());
  if (const auto* key = dynamic_cast<const Key*>(mechanic)) return std::string("+") + LowerLetter(key->KeyColor());
  if (dynamic_cast<const Propeller*>(mechanic) != nullptr) return "@";
  if (const auto* chain = dynamic_cast<const Chain*>(mechanic)) return "&" + std::to_string(chain->ChainId());
  if (const auto* gate = dynamic_cast<const LaneBlockerBasic*>(mechanic)) return GateToken(*gate);
  if (const auto* gate = dynamic_cast<const LaneBlockerBreak*>(mechanic))
    return GateToken(*gate) + ":" + std::to_string(gate->BreakCount());
  return "";
}

}  // namespace

// A car's mechanics replace the cell's own in the output; the two lists are not joined. Tokens
// follow list order with no separator, such as "*2+r".
std::string MechanicsToken(const Cell& cell) {
  const IHaveMechanics* holder = dynamic_cast<const IHaveMechanics*>(&cell);
  if (const auto* carHolder = dynamic_cast<const ICarAssignable*>(&cell); carHolder != nullptr && carHolder->Car())
    holder = carHolder->Car();
  std::string token;
  if (holder != nullptr)
    for (const Mechanic* mechanic : holder->Mechanics()) token += TokenOf(mechanic);
  return token;
}

std::string LockedAreaToken(const GridManager& grid, CellPosition cell) {
  const LockedAreaManager* areas = grid.GetLockedAreaManager();
  const LockedArea* area = areas != nullptr ? areas->AreaAt(cell) : nullptr;
  if (area == nullptr) return "";
  const std::vector<CellPosition> doors = LockedArea::DoorCells(*area->Content());
  // Cells of the area away from its door show a bare "=". Door cells add the exit side and the
  // remaining count, such as "=>3", with a negative count shown as 0.
  if (std::find(doors.begin(), doors.end(), cell) == doors.end()) return "=";
  static constexpr char kArrows[] = {'v', '<', '^', '>'};
  const int side = static_cast<int>(area->Content()->ExitDirection);
  return std::string("=") + (side >= 0 && side < 4 ? kArrows[side] : '?') +
         std::to_string(std::max(0, area->BreakCount()));
}

std::vector<std::string> Rows(const GridManager& grid) {
  const auto& level = grid.CurrentLevelData();
  std::vector<std::string> rows;
  if (!level) return rows;
  // A negative height is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  std::vector<std::vector<std::string>> tokens(static_cast<std::size_t>(std::max(0, level->Height)));
  std::size_t width = 1;
  for (int y = level->Height - 1; y >= 0; --y) {
    auto& row = tokens[static_cast<std::size_t>(level->Height - 1 - y)];
    for (int x = 0; x < level->Width; ++x) {
      Cell* cell = nullptr;
      const auto data = grid.TryGetCell({x, y}, cell) ? cell->GetCellData() : nullptr;
      // A position without a cell prints "?", yet the locked area is still looked up by position,
      // so "?=" can occur.
      row.push_back(Token(data.get()) + (cell != nullptr ? MechanicsToken(*cell) : ""));
      row.back() += LockedAreaToken(grid, {x, y});
      // The widest token of the whole board sets the column width, so lines can be joined only
      // after every token is known.
      width = std::max(width, row.back().size());
    }
  }
  for (const auto& row : tokens) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      std::string token = row[i];
      // The last column is not padded, which keeps trailing spaces out. With width 3, the tokens
      // R, # and . give "R   #   .".
      if (i + 1 < row.size()) token.resize(width, ' ');
      line += token;
      if (i + 1 < row.size()) line += ' ';
    }
    rows.push_back(line);
  }
  return rows;
}

std::vector<std::string> BorderLines(const GridManager& grid) {
  const auto& level = grid.CurrentLevelData();
  struct Extent {
    // The limits start inverted so that the first Add sets all four; minX still at INT_MAX means
    // nothing was added.
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    void Add(CellPosition p) {
      minX = std::min(minX, p.X), maxX = std::max(maxX, p.X), minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    std::string Text() const {
      if (minX == INT_MAX) return "none";
      return "x " + std::to_string(minX) + ".." + std::to_string(maxX) + ", y " + std::to_string(minY) + ".." +
             std::to_string(maxY);
    }
  } left, right, top;
  const int width = level ? level->Width : 0;
  const int height = level ? level->Height : 0;
  for (const auto& [position, cell] : grid.GetCellLookup()) {
    if (grid.IsWithinGridBounds(position)) continue;
    // The top is tested first, so upper corners belong to it: on a grid 5 wide and 4 high, (-1, 4)
    // counts as top, not left. A cell below row 0 with X inside the width goes into no group.
    if (position.Y >= height)
      top.Add(position);
    else if (position.X < 0)
      left.Add(position);
    else if (position.X >= width)
      right.Add(position);
  }
  return {"walls left: " + left.Text(), "walls right: " + right.Text(), "walls top: " + top.Text()};
}

}  // namespace Velmora::Gameplay::BoardText
