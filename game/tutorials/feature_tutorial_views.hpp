#pragma once
// What a feature tutorial shows: the task's view with its hand pointer and
// screen dimmer, and InfoButton, an info button a step can lift above the
// dimmer. Positions are world positions of UI elements.

#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/tutorials/tutorial_task.hpp"
#include "kit/ui/highlight_view.hpp"

namespace Velmora::Tutorials {

class ITutorialHandPointerView {
 public:
  virtual ~ITutorialHandPointerView() = default;
  virtual void SetEnabled(bool value) = 0;
  virtual void Select(engine::Vector2 position) = 0;
  virtual void Drag(engine::Vector2 from, engine::Vector2 to) = 0;
};

class ITutorialScreenDimmer {
 public:
  virtual ~ITutorialScreenDimmer() = default;
  virtual engine::Task<void> FadeIn(float duration) = 0;
  virtual engine::Task<void> FadeOut(float duration) = 0;
};

// The hand; its tweens are tagged with its rect, so a kill by it finds them.
class TutorialHandPointerView : public engine::Component {
 public:
  engine::Animator* handAnimator = nullptr;
  engine::RectTransform* handRT = nullptr;

  void Toggle(bool value);
  void CreateHandSelectTween(engine::Vector2 screenPosition, float moveDuration);
  void CreateDragSequence(engine::Vector2 dragFrom, engine::Vector2 dragTo, float dragDuration);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void KillHandTweens(bool complete);
};

class TutorialScreenDimmer : public engine::Component {
 public:
  engine::Image* dimImg = nullptr;
  float dimAlpha = 0.7f;

  engine::Task<void> CreateFadeInTween(float tweenDuration);
  engine::Task<void> CreateFadeOutTween(float duration);

 protected:
  void OnDestroy() override;
};

class TutorialView : public engine::Component,
                     public ITutorialView,
                     public ITutorialHandPointerView,
                     public ITutorialScreenDimmer {
 public:
  TutorialHandPointerView* handPointerView = nullptr;
  TutorialScreenDimmer* screenDimmerView = nullptr;

  void SetEnabled(bool value) override;
  void Select(engine::Vector2 position) override;
  void Drag(engine::Vector2 from, engine::Vector2 to) override;
  engine::Task<void> FadeIn(float toDimDuration) override;
  engine::Task<void> FadeOut(float duration) override;
};

class InfoButton : public engine::Component, public ZIDeroRor::UI::Highlightable {
 public:
  engine::Button* button = nullptr;

  void RegisterButton(std::function<void()> action);
  void UnregisterButton();

 protected:
  engine::GameObject* HighlightOwner() override { return &gameObject(); }

 private:
  std::uint64_t listener_ = 0;
  bool registered_ = false;
};

}  // namespace Velmora::Tutorials
