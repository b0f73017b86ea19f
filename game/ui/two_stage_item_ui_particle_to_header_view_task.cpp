#include "game/ui/two_stage_item_ui_particle_to_header_view_task.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/ui/particle_two_stage_item_ui_task.hpp"
#include "game/ui/reward_flight_actions.hpp"

namespace Velmora::Particles {

using UI::Header::HeaderViewType;
using ZIDeroRor::Data::ItemType;

void TwoStageItemUIParticleToHeaderViewTask::Init(const ZIDeroRor::Data::ItemSO* itemSoConfig,
                                                  UI::Header::GameHeaderController* gameHeaderController,
                                                  engine::Transform* particleContainer,
                                                  ZIDeroRor::UI::ItemUISpawner* itemUISpawner) {
  _itemSoConfig = itemSoConfig;
  _gameHeaderController = gameHeaderController;
  _particleContainer = particleContainer;
  _itemUISpawner = itemUISpawner;
}

ParticleTaskHandle TwoStageItemUIParticleToHeaderViewTask::CreateTask(ItemType itemType, engine::Vector3 startPosition,
                                                                      engine::Transform* targetTransform,
                                                                      std::int32_t spawnAmount, std::int32_t totalValue,
                                                                      bool setHeaderViewValue, bool isShowAmountText) {
  spawnAmount = std::min(spawnAmount, kMaxIcons);
  const ZIDeroRor::Data::Sprite icon = _itemSoConfig != nullptr ? _itemSoConfig->GetSprite(itemType) : "";
  UI::Header::GameHeaderController* controller = _gameHeaderController;
  auto countUp = [controller, setHeaderViewValue](ItemType type, int amount) {
    return [controller, setHeaderViewValue, type, amount](ParticleItemUITaskParams& params, GameHeaderMiscView*) {
      if (setHeaderViewValue) params.OnTaskStarted = CountUp(controller, type, amount);
    };
  };
  switch (itemType) {
    case ItemType::Coin:
      return Create({icon, 100, spawnAmount, 100, HeaderViewType::Coin}, startPosition, targetTransform, totalValue,
                    isShowAmountText, countUp(ItemType::Coin, spawnAmount));
    case ItemType::Star:
      return Create({icon, 150, 1, 100, HeaderViewType::Star}, startPosition, targetTransform, totalValue,
                    isShowAmountText, countUp(ItemType::Star, 1));
    case ItemType::InfiniteHeart:
      return Create({icon, 150, 1, 80, HeaderViewType::Lives}, startPosition, targetTransform, totalValue,
                    isShowAmountText, &FreezeLives);
    default:
      engine::Log::Info("ParticleTaskHandle" + icon);
      return Create({icon, 150, spawnAmount, 120, HeaderViewType::Coin}, startPosition, targetTransform, totalValue,
                    isShowAmountText, nullptr);
  }
}

ParticleTaskHandle TwoStageItemUIParticleToHeaderViewTask::Create(
    const Flight& flight, engine::Vector3 startPosition, engine::Transform* targetTransform, std::int32_t totalValue,
    bool isShowAmountText, const std::function<void(ParticleItemUITaskParams&, GameHeaderMiscView*)>& startAction) {
  GameHeaderMiscView* view = HeaderViewOf(_gameHeaderController, flight.view);
  ParticleItemUITaskParams params;
  params.SpawnAmount = flight.icons;
  params.SpawnRandomizeOffset = flight.spread;
  params.StartPosition = startPosition;
  params.EndPosition = LandingPoint(view, startPosition);
  params.ParentTransform = _particleContainer;
  params.ItemIcon = flight.icon;
  params.SizeDelta = {flight.size, flight.size};
  params.TotalValue = totalValue;
  params.IsShowTextAmount = isShowAmountText;
  params.OnEachParticleCompleted = ViewHit(view);
  if (startAction) startAction(params, view);
  return ParticleTaskHandle(
      std::make_shared<Task::ParticleTwoStageItemUITask>(params, easingX, easingY, _itemUISpawner, targetTransform));
}

}  // namespace Velmora::Particles
