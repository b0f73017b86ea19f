/*
 * Makes the callbacks that a reward flight runs at its start, on each arrival and at its end.
 * HeaderViewOf finds the view, and its result, null included, can go straight into LandingPoint,
 * ViewHit or FreezeLives. The callbacks capture handles in place of raw pointers and test them
 * when they run, since a flight can outlast its target.
 */
#include "game/ui/reward_flight_actions.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "game/ui/game_header_views.hpp"
#include "game/ui/life_view.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Particles {

using UI::Header::GameHeaderController;
using UI::Header::HeaderViewType;
using ZIDeroRor::Data::ItemType;

// A missing controller and a missing view take the same path: one logged error and a null result.
GameHeaderMiscView* HeaderViewOf(GameHeaderController* controller, HeaderViewType type) {
  GameHeaderMiscView* view = controller != nullptr ? controller->GetHeaderView(type) : nullptr;
  if (view == nullptr)
    engine::Log::Error("A reward flight has no header view " + std::to_string(static_cast<int>(type)) +
                       " to fly to; its icons stay where they start");
  return view;
}

engine::Vector3 LandingPoint(GameHeaderMiscView* view, engine::Vector3 fallback) {
  return view != nullptr ? view->ViewTargetIcon() : fallback;
}

std::function<void()> ViewHit(GameHeaderMiscView* view) {
  return [view = engine::Handle<GameHeaderMiscView>(view)] {
    if (view) view->OnParticleHit();
  };
}

std::function<void()> TransformHit(engine::Transform* destination) {
  // Only the punch depends on this handle; the haptic and the sound still play when the
  // destination is null or gone.
  engine::Handle<engine::GameObject> target(destination != nullptr ? &destination->gameObject() : nullptr);
  return [target] {
    if (target) ZIDeroRor::UI::UIExtensions::PunchScale(target->transform(), 0.3f, 0.25f);
    if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
      haptics->TriggerPreset(engine::platform::HapticPreset::LightImpact);
    ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::ParticleHit);
  };
}

// Coins and stars have their own update calls, and other types go through UpdateAmount. The
// updates are left to run on their own, so the flight does not wait for the count.
std::function<void()> CountUp(GameHeaderController* controller, ItemType type, int amount) {
  return [controller = engine::Handle<GameHeaderController>(controller), type, amount] {
    if (!controller) return;
    if (type == ItemType::Coin)
      controller->UpdateCoin(amount, true, 0.7f).Forget();
    else if (type == ItemType::Star)
      controller->UpdateStar(amount, true, 0.7f).Forget();
    else
      controller->UpdateAmount(type, amount, true, 0.7f).Forget();
  };
}

void FreezeLives(ParticleItemUITaskParams& params, GameHeaderMiscView* livesView) {
  // The cast gives null for a null view or one of another type, and both actions then do nothing.
  const engine::Handle<UI::Header::LifeView> lives(dynamic_cast<UI::Header::LifeView*>(livesView));
  // Assigning replaces whatever start and completion actions params already held, so a caller that
  // needs its own must combine them afterwards. The two belong together: without the second, the
  // lives view would stay stopped.
  params.OnTaskStarted = [lives] {
    if (lives) lives->StopUpdate();
  };
  params.OnTaskCompleted = [lives] {
    if (lives) lives->EnableUpdate();
  };
}

}  // namespace Velmora::Particles
