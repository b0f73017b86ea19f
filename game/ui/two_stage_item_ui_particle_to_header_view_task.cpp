/*
 * Turns a reward into a two-stage particle flight that ends at a header view. CreateTask picks a
 * variant by item type; each variant settles the size, icon count, spread and view, and chooses an
 * optional start action. They all meet in Create, which looks up the view, fills the task
 * parameters, lets the start action add to them and wraps the finished task in a handle. Init must
 * come first, since the container, spawner and header controller it stores are read for every
 * flight.
 */
#include "game/ui/two_stage_item_ui_particle_to_header_view_task.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/ui/particle_two_stage_item_ui_task.hpp"
#include "game/ui/reward_flight_actions.hpp"

namespace Velmora::Particles {

using UI::Header::HeaderViewType;
using ZIDeroRor::Data::ItemType;

// Keeps plain pointers and takes no ownership. The controller is also held by the count-up action,
// so it must still be alive when that action is used.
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
  // Caps only the upper end: 30 becomes 12, 5 stays 5, and zero passes through unchanged.
  // totalValue is left alone, so the large icon can still show the full reward.
  spawnAmount = std::min(spawnAmount, kMaxIcons);
  // Without an item config the icon name is empty and the flight is still built.
  const Sprite icon = _itemSoConfig != nullptr ? _itemSoConfig->GetSprite(itemType) : "";
  switch (itemType) {
    case ItemType::Coin:
      return CreateTwoStageCoinParticleToHeaderView({100, 100}, icon, spawnAmount, startPosition, targetTransform,
                                                    totalValue, setHeaderViewValue, isShowAmountText);
    case ItemType::Star:
      // A star flies as one icon whatever spawnAmount says; the reward's size shows only in
      // totalValue.
      return CreateTwoStageStarParticleToHeaderView({150, 150}, icon, 1, startPosition, targetTransform, totalValue,
                                                    setHeaderViewValue, isShowAmountText);
    case ItemType::InfiniteHeart:
      // setHeaderViewValue is not passed on: a heart flight uses its own start action whether or
      // not counting was asked for.
      return CreateTwoStageHeartParticleToHeaderView({150, 150}, icon, 1, startPosition, targetTransform, totalValue,
                                                     isShowAmountText);
    // Any other type shares this path, and setHeaderViewValue has no effect here either, as there
    // is nothing to count up.
    default:
      return CreateTwoStageMiscParticleToHeaderView({150, 150}, icon, spawnAmount, startPosition, targetTransform,
                                                    totalValue, isShowAmountText);
  }
}

ParticleTaskHandle TwoStageItemUIParticleToHeaderViewTask::CreateTwoStageCoinParticleToHeaderView(
    engine::Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, engine::Vector3 startPosition,
    engine::Transform* targetTransform, std::int32_t totalValue, bool setHeaderViewValue, bool isShowAmountText) {
  // The braces fill Flight in its field order: size, icon, number of icons, spread, view. The
  // count-up is given the number of icons, not totalValue.
  return Create({sizeDelta, icon, amount, 100, HeaderViewType::Coin}, startPosition, targetTransform, totalValue,
                isShowAmountText, CountUpWhen(setHeaderViewValue, ItemType::Coin, amount));
}

ParticleTaskHandle TwoStageItemUIParticleToHeaderViewTask::CreateTwoStageStarParticleToHeaderView(
    engine::Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, engine::Vector3 startPosition,
    engine::Transform* targetTransform, std::int32_t totalValue, bool setHeaderViewValue, bool isShowAmountText) {
  return Create({sizeDelta, icon, amount, 100, HeaderViewType::Star}, startPosition, targetTransform, totalValue,
                isShowAmountText, CountUpWhen(setHeaderViewValue, ItemType::Star, amount));
}

ParticleTaskHandle TwoStageItemUIParticleToHeaderViewTask::CreateTwoStageHeartParticleToHeaderView(
    engine::Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, engine::Vector3 startPosition,
    engine::Transform* targetTransform, std::int32_t totalValue, bool isShowAmountText) {
  // FreezeLives is passed as the start action itself, so Create calls it with the parameters and
  // the lives view it has looked up.
  return Create({sizeDelta, icon, amount, 80, HeaderViewType::Lives}, startPosition, targetTransform, totalValue,
                isShowAmountText, &FreezeLives);
}

ParticleTaskHandle TwoStageItemUIParticleToHeaderViewTask::CreateTwoStageMiscParticleToHeaderView(
    engine::Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, engine::Vector3 startPosition,
    engine::Transform* targetTransform, std::int32_t totalValue, bool isShowAmountText) {
  engine::Log::Info("ParticleTaskHandle" + icon);
  // A null start action leaves the parameters as Create filled them, so only the hit on the view
  // remains as feedback.
  return Create({sizeDelta, icon, amount, 120, HeaderViewType::Coin}, startPosition, targetTransform, totalValue,
                isShowAmountText, nullptr);
}

// Builds the start action that hangs a count-up on the task's start, or returns an empty function
// when none is wanted, which Create tests for.
std::function<void(ParticleItemUITaskParams&, GameHeaderMiscView*)> TwoStageItemUIParticleToHeaderViewTask::CountUpWhen(
    bool setHeaderViewValue, ItemType type, std::int32_t amount) const {
  if (!setHeaderViewValue) return nullptr;
  // Copied to a local so that the lambda captures the controller itself and not this factory. The
  // action then keeps the controller of this flight even if Init later stores another.
  UI::Header::GameHeaderController* controller = _gameHeaderController;
  return [controller, type, amount](ParticleItemUITaskParams& params, GameHeaderMiscView*) {
    params.OnTaskStarted = CountUp(controller, type, amount);
  };
}

// The one place where a task is made, so a parameter meant for all variants belongs here.
ParticleTaskHandle TwoStageItemUIParticleToHeaderViewTask::Create(
    const Flight& flight, engine::Vector3 startPosition, engine::Transform* targetTransform, std::int32_t totalValue,
    bool isShowAmountText, const std::function<void(ParticleItemUITaskParams&, GameHeaderMiscView*)>& startAction) {
  // Looked up once and used for the landing point, the hit and the start action, so all three
  // concern the same view.
  GameHeaderMiscView* view = HeaderViewOf(_gameHeaderController, flight.view);
  ParticleItemUITaskParams params;
  params.SpawnAmount = flight.icons;
  params.SpawnRandomizeOffset = flight.spread;
  params.StartPosition = startPosition;
  params.EndPosition = LandingPoint(view, startPosition);
  params.ParentTransform = _particleContainer;
  params.ItemIcon = flight.icon;
  params.SizeDelta = flight.sizeDelta;
  params.TotalValue = totalValue;
  params.IsShowTextAmount = isShowAmountText;
  // Set for each variant, with or without a start action, and called as each particle completes.
  params.OnEachParticleCompleted = ViewHit(view);
  // Runs after the common fields are set, so it can add to them or replace them, and before the
  // task is constructed from the parameters, so its changes reach the task.
  if (startAction) startAction(params, view);
  return ParticleTaskHandle(
      std::make_shared<Task::ParticleTwoStageItemUITask>(params, easingX, easingY, _itemUISpawner, targetTransform));
}

}  // namespace Velmora::Particles
