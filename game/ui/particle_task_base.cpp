/*
 * Runs a reward flight from Play to the return of its last view. Play wires the callbacks, lets
 * the subclass fill the sequence and returns its completion; the subclass borrows views with
 * TakeView, which records each one in out_. A flight returns its view with GiveBack, while Kill
 * deals with the tweens first and then returns whatever out_ still lists. The handle at the end
 * forwards to its task and accepts having none.
 */
#include "game/ui/particle_task_base.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::Particles {
namespace Task {

using ZIDeroRor::UI::ItemUI;

engine::Task<void> ParticleTaskBase::Play() {
  const std::shared_ptr<ParticleTaskBase> self = shared_from_this();
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(Id());
  sequence.OnStart([self] {
    if (self->OnTaskStarted) self->OnTaskStarted();
  });
  sequence.OnComplete([self] {
    if (self->OnTaskCompleted) self->OnTaskCompleted();
    // Marked after the callback, so code run by OnTaskCompleted does not see this completion in
    // IsCompleted yet.
    self->isCompleted_ = true;
  });
  sequence.OnKill([self] {
    if (self->OnKill) self->OnKill();
  });
  CreateAnimationSequence(sequence);
  return sequence.AwaitCompletion();
}

void ParticleTaskBase::Kill(bool complete) {
  const std::shared_ptr<ParticleTaskBase> keep = weak_from_this().lock();  // its tweens may hold the last reference
  // Completing a flight can start more of its tweens (a second stage): those go too.
  while (engine::Tweens::Kill(Id(), complete) > 0) {
  }
  GiveBackAll();
}

ItemUI* ParticleTaskBase::TakeView(ItemUISpawnerBase& spawner, const ParticleItemUITaskParams& params,
                                   engine::Vector3 at, float scale, const std::string& text) {
  ItemUI* view = spawner.SpawnParticle();
  if (view == nullptr) return nullptr;
  out_.push_back({engine::Handle<ItemUI>(view), engine::Handle<ItemUISpawnerBase>(&spawner)});
  engine::GameObject& object = view->gameObject();
  if (params.ParentTransform != nullptr) object.SetParent(&params.ParentTransform->gameObject(), true);
  view->transform().SetPosition(at);
  view->transform().localScale = {scale, scale, scale};
  view->Init(params.ItemIcon, text, ZIDeroRor::Data::Sprite{});
  view->SetSizeDelta(params.SizeDelta);
  object.SetActive(true);
  return view;
}

void ParticleTaskBase::GiveBack(const engine::Handle<ItemUI>& view) {
  const auto found = std::find_if(out_.begin(), out_.end(), [&view](const OutView& out) { return out.view == view; });
  if (found == out_.end()) return;  // already back
  // A copy, because GiveBackAll passes a view that lives inside out_ and erase invalidates it.
  // With the entry removed before Release, a second GiveBack of the same view returns early.
  const OutView out = *found;
  out_.erase(found);
  if (out.view && out.spawner) out.spawner->Release(out.view.get());
}

void ParticleTaskBase::GiveBackAll() {
  while (!out_.empty()) GiveBack(out_.back().view);
}

void ParticleTaskBase::PlaySpawnFeedback() {
  if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
    haptics->TriggerPreset(engine::platform::HapticPreset::LightImpact);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::ParticleSpawn);
}

// The scale and the move start together, so the result lasts as long as the longer of the two
// durations.
engine::Sequence ParticleTaskBase::PopOut(engine::Transform& icon, engine::Vector3 at, float scaleDuration,
                                          float moveDuration) {
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.AppendCallback(&PlaySpawnFeedback);
  sequence.Append(engine::Tweens::Scale(icon, 1, scaleDuration).SetEase(engine::Ease::OutBack));
  sequence.Join(engine::Tweens::Move(icon, at, moveDuration).SetEase(engine::Ease::OutBack));
  return sequence;
}

}  // namespace Task

engine::Task<void> ParticleTaskHandle::Play() {
  if (!task) return engine::CompletedTask();
  return task->Play();
}

void ParticleTaskHandle::Kill(bool complete) {
  if (task) task->Kill(complete);
}

void ParticleTaskHandle::Dispose() {
  // A flight whose main sequence has completed is not killed here, so second-stage icons fly on;
  // their callbacks hold the task.
  if (task && !task->IsCompleted()) task->Kill(true);
  task.reset();
}

}  // namespace Velmora::Particles
