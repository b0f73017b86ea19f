#pragma once
// Test helpers of the board: levels written as rows of board tokens (see
// board_text.hpp; tunnels list their queue's colours, "vRRG"), and a fixture
// with an initialised board in the engine fixture's scene.

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/gameplay/board_setup.hpp"
#include "game/gameplay/board_text.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Gameplay::Testing {

inline ContentColor ColorOf(char letter) {
  for (int c = 1; c <= 10; ++c)
    if (BoardText::ColorLetter(static_cast<ContentColor>(c)) == std::toupper(static_cast<unsigned char>(letter)))
      return static_cast<ContentColor>(c);
  return ContentColor::None;
}

inline std::shared_ptr<CarContent> CarOf(char letter, std::shared_ptr<MechanicList> mechanics = nullptr) {
  return std::make_shared<CarContent>(ColorOf(letter), std::move(mechanics));
}

inline std::shared_ptr<CellContent> ContentOf(const std::string& token) {
  switch (token[0]) {
    case '.': return std::make_shared<ParkingContent>();
    case '#': return std::make_shared<WallContent>();
    case '?': return nullptr;
    case '~':
      return std::make_shared<CurtainContent>(ColorOf(token[1]), token.size() > 2 ? CarOf(token[2]) : nullptr);
    case 'v':
    case '<':
    case '^':
    case '>': {
      const std::string arrows = "v<^>";
      CarList queue;
      for (char c : token.substr(1)) queue.push_back(CarOf(c));
      return std::make_shared<TunnelContent>(static_cast<ContentDirection>(arrows.find(token[0])), queue);
    }
    default: return std::make_shared<ParkingContent>(CarOf(token[0]));
  }
}

// Rows from the top row down to row 0; a "?" leaves the cell out.
inline std::shared_ptr<LevelData> LevelFromRows(const std::vector<std::string>& rows) {
  auto level = std::make_shared<LevelData>();
  level->Height = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::istringstream tokens(rows[r]);
    std::string token;
    int x = 0;
    for (; tokens >> token; ++x) {
      if (token == "?") continue;
      level->Cells.push_back(
          std::make_shared<CellData>(x, static_cast<int>(rows.size() - 1 - r), ContentOf(token)));
    }
    level->Width = std::max(level->Width, x);
  }
  return level;
}

class BoardFixture : public EngineFixture {
 protected:
  Board board;

  void SetUp() override { MakeBoard(); }

  // `beforeInit` may change the authored objects before the pools are made.
  void MakeBoard(GridConfig gridConfig = {}, MechanicConfig mechanicConfig = {},
                 const std::function<void(Board&)>& beforeInit = {}) {
    board = CreateBoard(gridConfig, std::move(mechanicConfig));
    if (beforeInit) beforeInit(board);
    engine::Task<void> init = board.grid->InitializeAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 5));
    init.Result();
  }

  GridManager& grid() { return *board.grid; }

  std::shared_ptr<LevelData> Build(const std::vector<std::string>& rows) {
    auto level = LevelFromRows(rows);
    grid().GenerateLevel(level);
    return level;
  }

  template <class T = Cell>
  T* At(int x, int y) {
    Cell* cell = nullptr;
    grid().TryGetCell({x, y}, cell);
    return dynamic_cast<T*>(cell);
  }

  Car* CarAt(int x, int y) {
    auto* holder = At<ICarAssignable>(x, y);
    return holder != nullptr ? holder->Car() : nullptr;
  }

  // What a tap does to the board: the car leaves its cell and the grid hears it.
  Car* MoveCarOut(int x, int y) {
    Cell* cell = At(x, y);
    auto* holder = dynamic_cast<ICarAssignable*>(cell);
    Car* car = holder->Car();
    holder->RemoveCar();
    grid().OnCarMove(cell, car);
    return car;
  }
};

}  // namespace Velmora::Gameplay::Testing

namespace Velmora::Gameplay::Testing {

// A car mechanic that records what it hears, in one log shared by all.
class SpyMechanic : public MechanicOf<KeyContent> {
 public:
  static inline std::vector<std::string> heard;
  bool blocking = false;
  bool doneAfterMove = false;

  void OnCarMoved() override {
    heard.push_back("moved " + Where());
    moved_ = true;
  }
  void OnNeighborMoved() override { heard.push_back("neighbour " + Where()); }
  bool IsBlockingMovement() const override { return blocking; }
  bool IsDone() const override { return doneAfterMove && moved_; }
  void OnReleaseToPool() override {
    MechanicOf<KeyContent>::OnReleaseToPool();
    moved_ = false;
  }

 protected:
  void Init(const std::shared_ptr<KeyContent>&) override {}

 private:
  std::string Where() const { return (Car() != nullptr ? Car()->CellPosition() : CellPosition()).ToString(); }
  bool moved_ = false;
};

// A wall mechanic closing the edges the test gives it while its record says Close.
class TestLaneBlocker : public MechanicOf<LaneBlockerBasicContent>, public PathFinding::IMovementBlockable {
 public:
  std::vector<PathFinding::BlockedMovement> edges;

  const std::vector<PathFinding::BlockedMovement>* BlockedMovements() const override { return &edges; }
  bool IsBlocking() const override { return mechanicContent && mechanicContent->BlockerState == LaneBlockerState::Close; }
  void OnCarMoved() override {}
  void OnNeighborMoved() override {}
  bool IsDone() const override { return false; }

 protected:
  void Init(const std::shared_ptr<LaneBlockerBasicContent>&) override { edges.clear(); }
};

inline MechanicConfig TestMechanicConfig() {
  return MechanicConfig{{MakeMechanicRow<SpyMechanic>(MechanicType::Key, "Spy"),
                         MakeMechanicRow<TestLaneBlocker>(MechanicType::LaneBlockerBasic, "LaneBlocker")}};
}

}  // namespace Velmora::Gameplay::Testing
