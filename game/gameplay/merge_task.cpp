/*
 * Plays the merge of a group of parked cars as a chain of coroutines and reports the outcome. Run
 * drives the lift, converge and clean-up phases in order, each finishing before the next starts,
 * then invokes the completion callback, pays the stars and disposes one yield later. The phases
 * share mergeCars, the configs and one cancellation source, through which Stop ends whichever wait
 * is current. Each phase picks the middle car anew from the current positions, so the cars must
 * stay alive and must not be moved by others meanwhile.
 */
#include "game/gameplay/merge_task.hpp"

#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/when.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/car.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "game/ui/vfx_manager.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::Gameplay {

namespace {

// Static storage lets the constructor point at these without owning them.
const MergeAnimationConfig kDefaultAnimation{};
const GamePlayConfig kDefaultGamePlay{};

void PlayLightHaptic() {
  if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
    haptics->Trigger(ZIDeroRor::HapticType::LIGHT);
}

}  // namespace

// A null config falls back to the static default. The shared_ptr is built from an empty owner and
// a plain pointer, so it reads like any other but never deletes the object.
MergeTask::MergeTask(std::shared_ptr<const MergeAnimationConfig> animationConfig,
                     std::shared_ptr<const GamePlayConfig> gamePlayConfig, engine::Handle<engine::Camera> mainCamera)
    : animationConfig(animationConfig ? std::move(animationConfig)
                                      : std::shared_ptr<const MergeAnimationConfig>(std::shared_ptr<void>{},
                                                                                     &kDefaultAnimation)),
      gamePlayConfig(gamePlayConfig ? std::move(gamePlayConfig)
                                    : std::shared_ptr<const GamePlayConfig>(std::shared_ptr<void>{}, &kDefaultGamePlay)),
      mainCamera(std::move(mainCamera)) {}

// Not a coroutine itself: it hands a shared_ptr to the static Run, whose frame then keeps the task
// alive. As a member coroutine it would hold only a raw this. Without a shared_ptr owner,
// shared_from_this throws.
engine::Task<void> MergeTask::PerformMerge(std::vector<Car*> cars) { return Run(shared_from_this(), std::move(cars)); }

void MergeTask::Stop() {
  if (stopped_) return;
  // Set before cancelling, so code resumed by the cancellation already sees the merge as stopped.
  // A second Stop returns above.
  stopped_ = true;
  // Every wait of the animation takes this token: its tweens stop where they
  // are and the run ends at its next resumption without reporting.
  stop_.Cancel();
}

engine::Task<void> MergeTask::Run(std::shared_ptr<MergeTask> self, std::vector<Car*> cars) {
  self->mergeCars = cars;
  for (Car* car : cars) {
    car->SetState(CarState::Merging);
    car->SetActiveGlow(true);
  }
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarMerge);
  try {
    co_await self->PerformLiftPhase();
    const engine::Vector3 point = co_await self->PerformConvergePhase();
    co_await self->PerformCleanupPhase();
    // Catches a Stop that came too late for any wait of the clean-up to throw.
    if (self->stopped_) co_return;
    // Set before the callback, so a listener asking HasReportedCars gets true.
    self->reported_ = true;
    self->OnMergeCompleteCallback.Invoke(self.get(), self->mergeCars);
    self->PerformRewardStar(point);
    // Takes the token too, so a Stop during this last wait also suppresses OnDispose.
    co_await engine::Yield(self->stop_.Token());
  } catch (const engine::OperationCanceledException&) {
    co_return;  // stopped
  }
  if (!self->stopped_) self->Dispose();
}

// For cars at x = 1, 0 and -1 in one row the centroid is x = 0, so the second car wins with
// distance 0, whatever the order of the list.
Car* MergeTask::GetMiddleCar(const std::vector<Car*>& cars) {
  if (cars.empty()) return nullptr;
  if (cars.size() <= 2) return cars.front();
  engine::Vector3 centroid{};
  for (const Car* car : cars) centroid += car->transform().position();
  centroid = centroid / static_cast<float>(cars.size());
  Car* middle = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Car* car : cars) {
    const float distance = engine::Vector3::Distance(car->transform().position(), centroid);
    // The strict comparison keeps the earlier car when two are equally near.
    if (distance < best) {
      best = distance;
      middle = car;
    }
  }
  return middle;
}

// Starts all tweens together and ends with the longest: with the defaults glow takes 0.08 s, lean
// 0.07 s and lift 0.1 s, so the phase lasts 0.1 s. Needs at least one car, as the middle one is
// read at once.
engine::Task<void> MergeTask::PerformLiftPhase() {
  const MergeAnimationConfig& config = *animationConfig;
  const engine::CancellationToken token = stop_.Token();
  Car* middle = GetMiddleCar(mergeCars);
  const float middleX = middle->transform().position().x;
  const engine::Vector3 up{0, 1, 0};
  std::vector<engine::Task<void>> moves;
  for (Car* car : mergeCars) {
    engine::Transform& transform = car->transform();
    const engine::Vector3 p = transform.position();
    // One id per car groups its tweens, here and in the later phases.
    const engine::TweenId id(car);
    if (car->carSprite != nullptr) {
      const float g = config.GlowIntensity;
      moves.push_back(engine::Tweens::Tint(*car->carSprite, engine::Color(g, g, g, g), config.GlowDuration)
                          .SetId(id)
                          .AwaitCompletion(token));
    }
    const bool isMiddle = car == middle;
    // With the defaults the middle car rises 0.7 and the side cars 0.7 * 0.7 = 0.49.
    const float rise = isMiddle ? config.UpOffset : config.UpOffset * config.SideCarHeightMultiplier;
    moves.push_back(engine::Tweens::Move(transform, p + up * rise, config.LiftDuration)
                        .SetEase(config.LiftEaseType)
                        .SetId(id)
                        .AwaitCompletion(token));
    if (!isMiddle) {
      // Cars left of the middle lean by +15 degrees by default, the others by -15; a car at
      // exactly the same x counts as right.
      const float angle = p.x < middleX ? config.LeanAngle : -config.LeanAngle;
      moves.push_back(engine::Tweens::RotateZ(transform, angle, config.LeanDuration)
                          .SetEase(config.LeanEaseType)
                          .SetId(id)
                          .AwaitCompletion(token));
    }
  }
  co_await engine::WhenAll(std::move(moves));
}

engine::Task<engine::Vector3> MergeTask::PerformConvergePhase() {
  Car* middle = GetMiddleCar(mergeCars);
  // Read after the lift, so the meeting point is at the raised height. Run keeps it for the star
  // flight.
  const engine::Vector3 point = middle->transform().position();
  const float offset = animationConfig->MergePointOffset;
  std::vector<engine::Task<void>> parts;
  for (Car* car : mergeCars) {
    if (car == middle) continue;
    const bool onTheLeft = car->transform().position().x < point.x;
    // The side cars stop MergePointOffset short of the point on their own side: with the middle at
    // x = 0 they end at -0.05 and 0.05.
    parts.push_back(
        PerformSideCarAnimation(car, {onTheLeft ? point.x - offset : point.x + offset, point.y, point.z}));
  }
  parts.push_back(PerformMiddleCarAnimation(middle));
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::ParticleHit);
  co_await engine::WhenAll(std::move(parts));
  co_return point;
}

// Takes the point by value because the caller's temporary is gone once this coroutine suspends.
engine::Task<void> MergeTask::PerformSideCarAnimation(Car* car, engine::Vector3 point) {
  const MergeAnimationConfig& config = *animationConfig;
  car->SetCarSpriteSortingOrder(-1);  // behind the middle car
  engine::Transform& transform = car->transform();
  const engine::TweenId id(car);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.Append(engine::Tweens::ScaleX(transform, config.SideCarStretchScale, config.SideCarStretchDuration)
                      .SetEase(config.SideCarStretchEase));
  // The move follows the stretch, and the two joined tweens start with the move. By default that
  // is 0.03 + max(0.1, 0.13) = 0.16 s.
  sequence.Append(
      engine::Tweens::Move(transform, point, config.SideCarMoveDuration).SetEase(config.SideCarMoveEase));
  sequence.Join(engine::Tweens::RotateZ(transform, 0, config.SideCarRotateScaleDuration)
                    .SetEase(config.SideCarRotateScaleEase));
  sequence.Join(engine::Tweens::ScaleX(transform, config.SideCarFinalScale, config.SideCarRotateScaleDuration)
                    .SetEase(config.SideCarRotateScaleEase));
  sequence.SetId(id);
  co_await sequence.AwaitCompletion(stop_.Token());
  car->gameObject().SetActive(false);
}

engine::Task<void> MergeTask::PerformMiddleCarAnimation(Car* car) {
  const MergeAnimationConfig& config = *animationConfig;
  // Delay counts in milliseconds while the config holds seconds: 0.07 becomes 70. With the 0.1 s
  // scale-up this part lasts 0.17 s and so sets the length of the converge phase.
  co_await engine::Delay(config.MiddleCarDelay * 1000.0, false, stop_.Token());
  co_await engine::Tweens::Scale(car->transform(), config.MiddleCarScaleUp, config.MiddleCarScaleUpDuration)
      .SetEase(config.MiddleCarScaleEase)
      .SetId(engine::TweenId(car))
      .AwaitCompletion(stop_.Token());
}

engine::Task<void> MergeTask::PerformCleanupPhase() {
  const MergeAnimationConfig& config = *animationConfig;
  Car* middle = GetMiddleCar(mergeCars);
  co_await engine::Tweens::Scale(middle->transform(), config.CleanupFinalScale, config.CleanupDuration)
      .SetEase(config.CleanupEase)
      .SetId(engine::TweenId(middle))
      .AwaitCompletion(stop_.Token());
  // The side cars were hidden at the end of their own sequences; this hides the last one, just
  // before the effect takes its place.
  middle->gameObject().SetActive(false);
  if (VFX::VFXManager::HasInstance()) {
    // No effect is played when the pool hands out none; the merge goes on regardless.
    if (engine::ParticleSystem* effect = VFX::VFXManager::Instance()->GetMergeParticle(middle->Color())) {
      effect->transform().SetPosition(middle->transform().position());
      effect->Play();
    }
  }
  PlayLightHaptic();
}

void MergeTask::PerformRewardStar(engine::Vector3 point) {
  const int stars = gamePlayConfig->numStarEarnWhenMergeCar;
  // Broadcast before the checks below, so the stars count even when no icon can fly.
  ListenerManager::Instance().Broadcast<int>(ListenType::CollectStar, stars);
  if (!Particles::VelmoraParticleSystem::HasInstance()) return;
  engine::Camera* camera = mainCamera.get();
  // The camera is held by handle and may be gone by the time the merge ends.
  if (camera == nullptr) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(point);
  Particles::VelmoraParticleSystem::Instance()
      ->CreateItemUIParticleToHeaderView(ZIDeroRor::Data::ItemType::Star, screen, stars, true)
      .Play()
      .Forget();
}

}  // namespace Velmora::Gameplay
