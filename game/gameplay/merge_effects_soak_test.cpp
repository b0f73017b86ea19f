#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/ui/vfx_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

// Cars keep arriving at the exit row in colour triples, as taps would send
// them. Every merge counts down the board's cars, so the level is played
// again before its 240 cars are used up and it is won.
class MergeSoak : public LevelRunFixture {
 protected:
  int merges = 0;
  int fed = 0;

  void Feed() {
    ParkingSlotManager* parking = scene.parking;
    while (parking->GetCarsInParkingSlot().size() < 6) {
      const auto color = static_cast<ContentColor>(1 + (fed / 3) % 10);
      Car* car = scene.board.carFactory->GetCar(std::make_shared<CarContent>(color, nullptr));
      car->transform().SetPosition({static_cast<float>(fed % 5), 0, 0});
      const auto [admitted, index] = parking->CanInsertCar(car);
      if (!admitted) {
        scene.board.carFactory->Release(car);
        return;
      }
      parking->Insert(car, index);
      car->SetState(CarState::Moving);
      parking->OnCarReachedExit(car);
      ++fed;
    }
  }
  void MergeUntil(int count) {
    while (merges < count) {
      Feed();
      Step();
    }
  }
  static std::size_t LiveObjects() {
    return engine::FindAll<engine::Component>(true).size() + static_cast<std::size_t>(engine::Tweens::ActiveCount());
  }
};

TEST_F(MergeSoak, AThousandMergesPlayTheirEffectsWithoutGrowingTheLiveObjects) {
  const std::vector<std::string> rows(20, "R R R G G G B B B Y Y Y");
  Start(rows);
  scene.parking->OnMergeCarsCallback.Add(
      std::function<void(const std::vector<Car*>&)>([this](const std::vector<Car*>&) { ++merges; }));
  auto playRound = [this](int until) {
    Play();
    MergeUntil(until);
    Settle();  // the cars on their way park and merge
    RunFrames(90);  // and their effects end
    ASSERT_EQ(scene.game->GameResult(), GameResult::None);
  };
  // Two rounds fill the pools (as many effects as ever play at once).
  playRound(70);
  playRound(merges + 70);
  const std::size_t warmedUp = LiveObjects();
  const std::shared_ptr<VFX::ParticleSystemPool>& effects = scene.vfx->particlePool.at(VFX::VFXType::Merge);
  const int effectsMade = effects->CountAll();
  EXPECT_GT(effectsMade, 0) << "merges play their effect";

  while (merges < 1000) playRound(merges + 70);
  EXPECT_LE(LiveObjects(), warmedUp);
  EXPECT_EQ(effects->CountAll(), effectsMade) << "reused, none made anew";
  EXPECT_EQ(effects->CountInactive(), effects->CountAll());
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
