#pragma once
// UIMessage: one toast line that fades in while it rises by `height`, then
// fades out in half the time, and calls back when done: it lives 1.5 x
// `duration` seconds. UIMessagePool: the pool of lines a toast draws from
// (made at the scene root, handed out active, given back inactive, the idle
// ones destroyed when cleared).
// Every value of a line is authored on its template; MakeUIMessageTemplate
// builds the standard one: a "Message" object whose own text, canvas group
// and rect are the line's. Lines belong to whoever holds them in the scene.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/generic_pool.hpp"

namespace ZIDeroRor::UI {

class UIMessage : public engine::Component {
 public:
  engine::Handle<engine::Text> message;
  engine::RectTransform* panel = nullptr;  // the rect that rises: the line's own or a child's
  engine::Handle<engine::CanvasGroup> canvasGroup;
  float height = 0;    // UI units risen
  float duration = 0;  // seconds of the fade-in and of the rise
  engine::Ease ease = engine::Ease::Unset;
  engine::Vector2 initialPosition{};

  void Show(const std::string& text, std::function<void()> callback);
  void Play(std::function<void()> callback);

 protected:
  // On its first frame the panel spans its parent's width at scale 1.
  void Start() override;
};

struct UIMessageLook {
  float height = 0;
  float duration = 0;
  engine::Ease ease = engine::Ease::Unset;
  engine::Vector2 initialPosition{};
};

engine::Template<UIMessage> MakeUIMessageTemplate(UIMessageLook look);

class UIMessagePool : public GenericPool<UIMessage> {
 public:
  using GenericPool<UIMessage>::GenericPool;
};

}  // namespace ZIDeroRor::UI
