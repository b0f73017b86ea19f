#include "game/tutorials/level_text_tutorials.hpp"

#include "engine/core/transform.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/parking_slot_manager.hpp"

namespace Velmora::Tutorials {

namespace {

constexpr int kTextSortOrder = -1;

engine::Vector3 ParkingArea(const Gameplay::ParkingSlotManager* parking) {
  return parking != nullptr ? parking->transform().position() : engine::Vector3{};
}

void EndText(TutorialPiece& text) {
  text.Release();
  text.Destroy();
}

}  // namespace

engine::Task<void> Level2Tutorial::Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager*) {
  const engine::Vector3 area = ParkingArea(parkingSlotManager);
  if (co_await instructionText_.Load(LEVEL_2_TUTORIAL_TEXT, kTextSortOrder))
    instructionText_.Object()->transform().SetPosition({area.x, area.y + 7, area.z});
  co_await engine::Yield();
}

void Level2Tutorial::EndTutorial() { EndText(instructionText_); }

engine::Task<void> Level3Tutorial::Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager*) {
  const engine::Vector3 area = ParkingArea(parkingSlotManager);
  if (co_await instructionText_.Load(LEVEL_3_TUTORIAL_TEXT, kTextSortOrder))
    instructionText_.Object()->transform().SetPosition({area.x, 7.1f, 0});
  co_await engine::Yield();
}

void Level3Tutorial::EndTutorial() { EndText(instructionText_); }

}  // namespace Velmora::Tutorials
