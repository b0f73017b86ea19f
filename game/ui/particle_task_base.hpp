#pragma once
// ParticleTaskBase: one flight of reward icons as one tween sequence whose id
// is the task. Play builds the sequence (each call a new one, with new views)
// and ends with it; its start runs OnTaskStarted, its completion
// OnTaskCompleted and then marks the task completed, any stop runs OnKill.
// Kill stops every tween of the task, the icons flying on after the sequence
// included, and gives every view still out back to its spawner exactly once;
// with `complete` the flight first jumps to its end. The task owns the views
// it took until each goes back; the tweens keep the task alive while they run.
// ParticleTaskHandle: what the factories return; Dispose finishes a flight
// that has not completed and lets go of the task.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/particle_task_params.hpp"
#include "kit/ui/item_ui_spawner.hpp"

namespace Velmora::Particles {
namespace Task {

using ItemUISpawnerBase = ZIDeroRor::UI::ParticleSpawnerBase<ZIDeroRor::UI::ItemUI>;

class ParticleTaskBase : public std::enable_shared_from_this<ParticleTaskBase> {
 public:
  virtual ~ParticleTaskBase() = default;

  std::function<void()> OnTaskStarted;
  std::function<void()> OnTaskCompleted;
  std::function<void()> OnKill;

  bool IsCompleted() const { return isCompleted_; }
  void SetIsCompleted(bool completed) { isCompleted_ = completed; }

  virtual engine::Task<void> Play();
  virtual void Kill(bool complete);

 protected:
  explicit ParticleTaskBase(const ParticleTaskParams& params)
      : OnTaskStarted(params.OnTaskStarted), OnTaskCompleted(params.OnTaskCompleted) {}

  virtual void CreateAnimationSequence(engine::Sequence& sequence) = 0;

  // A view from the spawner placed for the start of a flight: under `params`'
  // parent at `at`, at `scale`, showing the icon and `text`, sized and active.
  // The task gives it back with GiveBack (or on Kill). None when the spawner
  // has no pool.
  ZIDeroRor::UI::ItemUI* TakeView(ItemUISpawnerBase& spawner, const ParticleItemUITaskParams& params,
                                  engine::Vector3 at, float scale, const std::string& text);
  void GiveBack(const engine::Handle<ZIDeroRor::UI::ItemUI>& view);
  // The light-impact haptic and the spawn sound of an icon popping out.
  static void PlaySpawnFeedback();
  // An icon's start: the spawn feedback, then together a grow to full size
  // and a move to its pop-out point. Callers place it at the icon's wait.
  static engine::Sequence PopOut(engine::Transform& icon, engine::Vector3 at, float scaleDuration, float moveDuration);
  engine::TweenId Id() const { return engine::TweenId(static_cast<const void*>(this)); }

 private:
  struct OutView {
    engine::Handle<ZIDeroRor::UI::ItemUI> view;
    engine::Handle<ItemUISpawnerBase> spawner;
  };
  void GiveBackAll();

  bool isCompleted_ = false;
  std::vector<OutView> out_;
};

}  // namespace Task

class ParticleTaskHandle {
 public:
  ParticleTaskHandle() = default;
  explicit ParticleTaskHandle(std::shared_ptr<Task::ParticleTaskBase> task) : task(std::move(task)) {}

  // Ends with the flight; an empty or disposed handle ends at once.
  engine::Task<void> Play();
  void Kill(bool complete);
  void Dispose();

  std::shared_ptr<Task::ParticleTaskBase> task;
};

}  // namespace Velmora::Particles
