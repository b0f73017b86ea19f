/*
 * Shows a single instruction text for a level: Init loads the asset named by key_ and places it
 * where TextPosition puts it for the parking area, and EndTutorial releases and destroys it.
 */
#include "game/tutorials/level_text_tutorials.hpp"

#include "engine/core/transform.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/parking_slot_manager.hpp"

namespace Velmora::Tutorials {

namespace {

constexpr int kTextSortOrder = -1;

}  // namespace

engine::Task<void> InstructionTextTutorial::Init(Gameplay::ParkingSlotManager* parkingSlotManager,
                                                 Gameplay::GridManager*) {
  // Read before the first wait, so the raw pointer isn't used after it; a null manager gives the
  // zero vector as the area.
  const engine::Vector3 area =
      parkingSlotManager != nullptr ? parkingSlotManager->transform().position() : engine::Vector3{};
  const bool loaded = co_await instructionText_.Load(key_, kTextSortOrder);
  if (loaded) instructionText_.Object()->transform().SetPosition(TextPosition(area));
  co_await engine::Yield();
}

void InstructionTextTutorial::EndTutorial() {
  instructionText_.Release();
  instructionText_.Destroy();
}

}  // namespace Velmora::Tutorials
