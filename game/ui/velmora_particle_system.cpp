/*
 * Reward flights are built in layers here. The item-level factories choose the icon count and size
 * from the item type and pass them to a view-level or transform-level factory. That one finds the
 * end point, fills a parameter block through Params, attaches the arrival and start actions, and
 * wraps the block in a straight or curved task. The two-stage flight skips these layers and is
 * delegated to its own factory object. The layers share the authored references and the header
 * controller fetched in OnInited, so initialisation has to come before the first flight. Flights
 * to a transform update the header while the handle is being made, whereas flights to a header
 * view leave their count-up to the task's start.
 */
#include "game/ui/velmora_particle_system.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/ui/particle_catmull_item_ui_task.hpp"
#include "game/ui/particle_linear_item_ui_task.hpp"
#include "game/ui/reward_flight_actions.hpp"
#include "game/ui/velmora_particle_system_extensions.hpp"

namespace Velmora::Particles {

using engine::Vector2;
using engine::Vector3;
using UI::Header::HeaderViewType;
using ZIDeroRor::Data::Item;

namespace {
Vector2 Square(float size) { return {size, size}; }
// Without a destination the end point becomes the fallback. The callers pass the start position
// there, so such a flight ends where it began and null is not dereferenced.
Vector3 PlaceOf(const engine::Transform* destination, Vector3 fallback) {
  return destination != nullptr ? destination->position() : fallback;
}
}  // namespace

engine::Task<void> VelmoraParticleSystem::OnInited() {
  // Fetched before the await, so the controller is already in place if the base initialisation
  // suspends.
  gameHeaderController = UI::Header::GameHeaderController::Instance();
  co_await SingletonComponent<VelmoraParticleSystem>::OnInited();
}

// Leaves OnTaskStarted and OnEachParticleCompleted unset; a factory adds the ones it wants before
// it hands the block to Straight or Curved. The amount goes in as given, because any cap is the
// caller's business.
ParticleItemUITaskParams VelmoraParticleSystem::Params(const Sprite& icon, Vector2 sizeDelta, std::int32_t amount,
                                                       Vector3 startPosition, Vector3 endPosition, float spread) const {
  ParticleItemUITaskParams params;
  params.SpawnAmount = amount;
  // With no delay between spawns the whole burst is on screen as soon as the flight plays. The
  // tests rely on this when they count icons right after Play without stepping a frame.
  params.SpawnDelay = 0;
  params.SpawnRandomizeOffset = spread;
  params.StartPosition = startPosition;
  params.EndPosition = endPosition;
  params.ParentTransform = particleContainer;
  params.ItemIcon = icon;
  params.SizeDelta = sizeDelta;
  return params;
}

// The spawner is read while the handle is being made, so it must be assigned before a factory
// runs, not just before Play.
ParticleTaskHandle VelmoraParticleSystem::Straight(const ParticleItemUITaskParams& params) const {
  return ParticleTaskHandle(std::make_shared<Task::ParticleLinearItemUITask>(params, itemUISpawner));
}

// Curved flights share EasingX and differ only in the vertical curve: EasingY for items,
// MasterPassCupEasingY for the cup.
ParticleTaskHandle VelmoraParticleSystem::Curved(const ParticleItemUITaskParams& params,
                                                 const engine::AnimationCurve& curveY) const {
  return ParticleTaskHandle(std::make_shared<Task::ParticleCatmullItemUITask>(params, EasingX, curveY, itemUISpawner));
}

// A missing catalogue gives a default sprite instead of a failure, so the flight is still built
// with its usual count and size.
VelmoraParticleSystem::Sprite VelmoraParticleSystem::IconOf(ItemType type) const {
  return itemSOConfig != nullptr ? itemSOConfig->GetSprite(type) : Sprite{};
}

// The landing view and the counted type are separate arguments because they can differ: coins may
// land on the star view and still count as coins. The view is looked up once and serves both as
// end point and as the thing hit on arrival.
ParticleTaskHandle VelmoraParticleSystem::CurvedToView(HeaderViewType view, ItemType countedType, Vector2 sizeDelta,
                                                       const Sprite& icon, std::int32_t amount, Vector3 startPosition,
                                                       bool setHeaderViewValue) {
  GameHeaderMiscView* target = HeaderViewOf(gameHeaderController, view);
  ParticleItemUITaskParams params =
      Params(icon, sizeDelta, amount, startPosition, LandingPoint(target, startPosition), 150);
  params.OnEachParticleCompleted = ViewHit(target);
  // The count-up is given the number of icons, not the size of the reward. A 100 coin reward
  // capped to 8 icons, with 1000 coins held, therefore counts from 992 to 1000.
  if (setHeaderViewValue) params.OnTaskStarted = CountUp(gameHeaderController, countedType, amount);
  return Curved(params, EasingY);
}

ParticleTaskHandle VelmoraParticleSystem::CreateCatmullCoinParticleToCoinHeaderView(
    Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, Vector3 startPosition, bool setHeaderViewValue) {
  return CurvedToView(HeaderViewType::Coin, ItemType::Coin, sizeDelta, icon, amount, startPosition, setHeaderViewValue);
}

ParticleTaskHandle VelmoraParticleSystem::CreateCatmullStarParticleToStarHeaderView(
    Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, Vector3 startPosition, bool setHeaderViewValue) {
  return CurvedToView(HeaderViewType::Star, ItemType::Star, sizeDelta, icon, amount, startPosition, setHeaderViewValue);
}

ParticleTaskHandle VelmoraParticleSystem::CreateCatmullCoinParticleToStarHeaderView(
    Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, Vector3 startPosition, bool setHeaderViewValue) {
  // The icons land on the star view, but the count-up is requested for Coin.
  return CurvedToView(HeaderViewType::Star, ItemType::Coin, sizeDelta, icon, amount, startPosition, setHeaderViewValue);
}

ParticleTaskHandle VelmoraParticleSystem::CreateCatmullHeartParticleToLifeHeaderView(
    Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, Vector3 startPosition, bool /*setHeaderViewValue*/) {
  GameHeaderMiscView* lives = HeaderViewOf(gameHeaderController, HeaderViewType::Lives);
  // A spread of 0 keeps the heart on a plain line from the start point to the lives view.
  ParticleItemUITaskParams params =
      Params(icon, sizeDelta, amount, startPosition, LandingPoint(lives, startPosition), 0);
  params.OnEachParticleCompleted = ViewHit(lives);
  // FreezeLives works on the block itself, so it has to run before Straight builds the task from
  // it.
  FreezeLives(params, lives);
  return Straight(params);
}

// The last flag is ignored: no OnTaskStarted is attached, so passing true does not start a
// count-up.
ParticleTaskHandle VelmoraParticleSystem::CreateLinearItemUIParticleToAvatarHeaderView(
    Vector2 sizeDelta, const Sprite& icon, std::int32_t amount, Vector3 startPosition, bool /*setHeaderViewValue*/) {
  GameHeaderMiscView* coins = HeaderViewOf(gameHeaderController, HeaderViewType::Coin);
  ParticleItemUITaskParams params =
      Params(icon, sizeDelta, amount, startPosition, LandingPoint(coins, startPosition), 200);
  params.OnEachParticleCompleted = ViewHit(coins);
  return Straight(params);
}

// The amount is not capped here, so 20 coins fly as 20 icons and the count-up also gets 20. The
// view comes from ToHeaderViewType, while the count-up receives the item type itself.
ParticleTaskHandle VelmoraParticleSystem::CreateLinearParticleToHeaderView(ItemType type, std::int32_t amount,
                                                                           Vector3 startPosition,
                                                                           bool setHeaderViewValue) {
  GameHeaderMiscView* view =
      HeaderViewOf(gameHeaderController, UI::VelmoraParticleSystemExtensions::ToHeaderViewType(type));
  ParticleItemUITaskParams params =
      Params(IconOf(type), Square(100), amount, startPosition, LandingPoint(view, startPosition), 150);
  params.OnEachParticleCompleted = ViewHit(view);
  if (setHeaderViewValue) params.OnTaskStarted = CountUp(gameHeaderController, type, amount);
  return Straight(params);
}

ParticleTaskHandle VelmoraParticleSystem::CreateCatmullMasterPassCupToTransform(Vector2 sizeDelta,
                                                                                Vector3 startPosition,
                                                                                engine::Transform* destination,
                                                                                std::int32_t amount) {
  // The cup has its own field in the catalogue and is not looked up by item type like the other
  // icons.
  const Sprite cup = itemSOConfig != nullptr ? itemSOConfig->MasterPassCupSprite : Sprite{};
  ParticleItemUITaskParams params =
      Params(cup, sizeDelta, amount, startPosition, PlaceOf(destination, startPosition), 100);
  params.OnEachParticleCompleted = TransformHit(destination);
  return Curved(params, MasterPassCupEasingY);
}

ParticleTaskHandle VelmoraParticleSystem::CreateItemUIParticleToHeaderView(ItemType itemType, Vector3 startPosition,
                                                                           std::int32_t amount,
                                                                           bool setHeaderViewValue) {
  // Caps from above only: 100 becomes 8, 3 stays 3, and 0 is passed on as 0. For coins the capped
  // figure is also what the header counts up.
  amount = std::min(amount, kMaxIcons);
  switch (itemType) {
    case ItemType::Coin:
      return CreateCatmullCoinParticleToCoinHeaderView(Square(100), IconOf(itemType), amount, startPosition,
                                                       setHeaderViewValue);
    case ItemType::Star:
      // The literal 1 replaces the amount for both the icon and the count-up. A reward of 3 stars
      // with 7 held flies one icon and counts from 6 to 7.
      return CreateCatmullStarParticleToStarHeaderView(Square(150), IconOf(itemType), 1, startPosition,
                                                       setHeaderViewValue);
    case ItemType::InfiniteHeart:
      return CreateCatmullHeartParticleToLifeHeaderView(Square(150), IconOf(itemType), 1, startPosition, false);
    default:
      return CreateLinearItemUIParticleToAvatarHeaderView(Square(150), IconOf(itemType), amount, startPosition, false);
  }
}

ParticleTaskHandle VelmoraParticleSystem::CreateItemUIParticleToHeaderViewWithLimitedParticle(ItemType itemType,
                                                                                              Vector3 startPosition,
                                                                                              std::int32_t amount,
                                                                                              bool setHeaderViewValue) {
  switch (itemType) {
    case ItemType::Coin:
      // The fixed 10 goes to the count-up as well, so the amount plays no part for coins.
      return CreateCatmullCoinParticleToCoinHeaderView(Square(100), IconOf(itemType), 10, startPosition,
                                                       setHeaderViewValue);
    case ItemType::Star:
      return CreateCatmullStarParticleToStarHeaderView(Square(150), IconOf(itemType), 1, startPosition,
                                                       setHeaderViewValue);
    case ItemType::InfiniteHeart:
      return CreateCatmullHeartParticleToLifeHeaderView(Square(150), IconOf(itemType), 1, startPosition, false);
    default:
      // The lower bound guarantees an icon even for an empty amount: 0 becomes 1, 3 stays 3, and 9
      // becomes 4.
      return CreateLinearItemUIParticleToAvatarHeaderView(Square(120), IconOf(itemType), std::clamp(amount, 1, 4),
                                                          startPosition, false);
  }
}

ParticleTaskHandle VelmoraParticleSystem::CreateLinearItemUIParticleToTransform(const Item& item, Vector3 startPosition,
                                                                                engine::Transform* destination,
                                                                                std::int32_t amount,
                                                                                bool setHeaderViewValue) {
  float size = 150;
  // The cap of 20 is for show: 35 coins fly as 20 icons, and the header number does not depend on
  // the icon count.
  std::int32_t icons = std::min(amount, 20);
  if (item.Type == ItemType::InfiniteHeart) {
    icons = 1;
  } else if (item.Type == ItemType::Star || item.Type == ItemType::Coin) {
    size = 100;
    // The header shows the held amount at once; the icons only decorate it.
    if (setHeaderViewValue && gameHeaderController != nullptr) {
      // Runs while the handle is being made, so the number changes even if the handle is not
      // played. Items other than stars and coins leave the header alone.
      if (item.Type == ItemType::Star)
        gameHeaderController->UpdateStar();
      else
        gameHeaderController->UpdateCoin();
    }
  }
  ParticleItemUITaskParams params =
      Params(IconOf(item.Type), Square(size), icons, startPosition, PlaceOf(destination, startPosition), 150);
  params.OnEachParticleCompleted = TransformHit(destination);
  return Straight(params);
}

// Differs from the straight version in more than its path. Coins fly a fixed 5 icons whatever the
// amount, and stars get no special case: they keep size 150, follow the cap of 20 and do not
// update the header.
ParticleTaskHandle VelmoraParticleSystem::CreateCatmullItemUIParticleToTransform(const Item& item,
                                                                                 Vector3 startPosition,
                                                                                 engine::Transform* destination,
                                                                                 std::int32_t amount,
                                                                                 bool setHeaderViewValue) {
  float size = 150;
  std::int32_t icons = std::min(amount, 20);
  if (item.Type == ItemType::Coin) {
    size = 100;
    icons = 5;
    if (setHeaderViewValue && gameHeaderController != nullptr) gameHeaderController->UpdateCoin();
  } else if (item.Type == ItemType::InfiniteHeart) {
    icons = 1;
  }
  ParticleItemUITaskParams params =
      Params(IconOf(item.Type), Square(size), icons, startPosition, PlaceOf(destination, startPosition), 150);
  params.OnEachParticleCompleted = TransformHit(destination);
  return Curved(params, EasingY);
}

ParticleTaskHandle VelmoraParticleSystem::CreateTwoStageItemUIParticleToHeaderView(
    ItemType itemType, Vector3 startPosition, engine::Transform* targetTransform, std::int32_t spawnAmount,
    std::int32_t totalValue, bool setHeaderViewValue, bool isShowAmountText) {
  // Without the factory object the caller gets a default handle and an error in the log, not a
  // null dereference.
  if (!twoStageItemUIParticleToHeaderViewTask) {
    engine::Log::Error("The reward particle system has no two-stage flight factory; nothing flies");
    return {};
  }
  // Init is repeated for each flight and must precede CreateTask. The factory thus works with the
  // references as they are now, including any reassigned since the last flight.
  twoStageItemUIParticleToHeaderViewTask->Init(itemSOConfig, gameHeaderController, particleContainer, itemUISpawner);
  return twoStageItemUIParticleToHeaderViewTask->CreateTask(itemType, startPosition, targetTransform, spawnAmount,
                                                            totalValue, setHeaderViewValue, isShowAmountText);
}

}  // namespace Velmora::Particles
