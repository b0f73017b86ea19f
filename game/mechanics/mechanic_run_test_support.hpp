#pragma once
// Test helpers of the level run on boards written with the mechanic tokens
// and the scene's own mechanic templates: the cars on cells, the parked and
// bonus cars as colour letters, and a wait until the board is at rest.

#include <string>
#include <vector>

#include "game/gameplay/car.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/mechanics/mechanics_test_support.hpp"

namespace Velmora::Gameplay::Testing {

class MechanicRunFixture : public LevelRunFixture {
 protected:
  void StartBoard(const std::vector<std::string>& rows) {
    Start(*MechanicLevelFromRows(rows), DefaultMechanicConfig());
    Play();
  }
  void SettleAll() {
    ASSERT_TRUE(engine.RunUntil([&] { return !IsBoardBusy(scene); }, 60));
  }
  Car* CarAt(int x, int y) {
    Cell* cell = nullptr;
    scene.board.grid->TryGetCell({x, y}, cell);
    auto* holder = dynamic_cast<ICarAssignable*>(cell);
    return holder != nullptr ? holder->Car() : nullptr;
  }
  static std::string Letters(const std::vector<Car*>& cars) {
    std::string letters;
    for (const Car* car : cars) letters += BoardText::ColorLetter(car->Color());
    return letters;
  }
  // The parked cars' colour letters in slot order.
  std::string Slots() { return Letters(scene.parking->GetCarsInParkingSlot()); }
  std::string Bonus() { return Letters(scene.parking->GetBonusCars()); }
  std::vector<std::string> Rows() { return BoardText::Rows(*scene.board.grid); }
};

}  // namespace Velmora::Gameplay::Testing
