#pragma once
// QDTimer: a disposable countdown driven by a hidden object of its own
// ("Timer_<seconds>"). Each counting frame subtracts the scaled frame time;
// at zero it stops and raises OnEnd once (then disposes itself when made
// with autoDestroy). OnTick gets the remaining seconds on frames whose global
// frame number is a multiple of 30, the ending frame included. Destroying the
// host object by other means stops the timer silently.
// Created only by Create; the host object keeps the timer alive, so a caller
// may drop the returned pointer.

#include <functional>
#include <memory>

#include "engine/core/object.hpp"
#include "engine/core/game_object.hpp"

namespace ZIDeroRor::QDUtilities {

class QDTimer {
 public:
  static std::shared_ptr<QDTimer> Create(float durationInSeconds, bool countImmediately, bool autoDestroy);
  ~QDTimer();

  std::function<void()> OnEnd;
  std::function<void(float)> OnTick;
  float durationInSeconds = 0;

  void Dispose();
  void Complete() { durationInSeconds = 0; }
  void SetDuration(float seconds) { durationInSeconds = seconds; }
  void AddSeconds(int seconds, bool countImmediately);
  void SetCount(bool value) { isCounting_ = value; }

  bool IsCounting() const { return isCounting_; }
  engine::GameObject* TimerObject() const { return timerObject_.get(); }

 private:
  QDTimer() = default;
  void FrameStep();
  void CheckForTimerEnd();

  int interval_ = 30;
  bool isCounting_ = false;
  bool autoDestroy_ = false;
  engine::Handle<engine::GameObject> timerObject_;
};

}  // namespace ZIDeroRor::QDUtilities
