#include "kit/core/qd_timer.hpp"

#include <sstream>

#include "engine/core/world.hpp"
#include "engine/time/time.hpp"
#include "kit/core/dummy_component.hpp"

namespace ZIDeroRor::QDUtilities {
namespace {
// The default text form of a float: shortest round-trip digits ("5", "2.5").
std::string FloatText(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}
}  // namespace

std::shared_ptr<QDTimer> QDTimer::Create(float durationInSeconds, bool countImmediately, bool autoDestroy) {
  engine::GameObject* host = engine::GameObject::Create("Timer_" + FloatText(durationInSeconds));
  auto* driver = host->AddComponent<DummyComponent>();
  std::shared_ptr<QDTimer> timer(new QDTimer());
  timer->durationInSeconds = durationInSeconds;
  timer->isCounting_ = countImmediately;
  timer->autoDestroy_ = autoDestroy;
  timer->timerObject_ = host;
  // The host keeps the timer alive and drives it, as long as the host lives.
  driver->OnUpdate.Add(std::function<void()>([timer] { timer->FrameStep(); }));
  return timer;
}

QDTimer::~QDTimer() { Dispose(); }

void QDTimer::FrameStep() {
  if (!isCounting_) return;
  durationInSeconds -= engine::Time::deltaTime();
  CheckForTimerEnd();
  if (engine::Time::frameCount() % interval_ == 0 && OnTick) OnTick(durationInSeconds);
}

void QDTimer::CheckForTimerEnd() {
  if (durationInSeconds > 0) return;
  durationInSeconds = 0;
  isCounting_ = false;
  if (OnEnd) {
    auto onEnd = OnEnd;  // the handler may reassign or dispose
    onEnd();
  }
  if (autoDestroy_) Dispose();
}

void QDTimer::AddSeconds(int seconds, bool countImmediately) {
  isCounting_ = countImmediately;
  durationInSeconds += static_cast<float>(seconds);
}

void QDTimer::Dispose() {
  OnEnd = nullptr;
  OnTick = nullptr;
  isCounting_ = false;
  if (timerObject_) engine::Destroy(timerObject_.get());
}

}  // namespace ZIDeroRor::QDUtilities
