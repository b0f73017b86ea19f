#pragma once
// PopupMechanicTutorial: introduces a board mechanic at the start of its
// first level: the row's title image and message and an animated
// illustration, which stands still for the first 1800 ms and then plays.
// The header is off while it shows; continue raises OnClickContinueCallback,
// hides the popup and brings the header back. One popup serves every
// mechanic level of a run: each showing replaces the illustration.
// Template children: Title, Message, Illustration (holder), ContinueButton.

#include <any>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/graphics.hpp"
#include "game/tutorials/level_tutorial.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Tutorials {

// The root of an illustration template: its animation controller, off until
// played.
class TutorialVisualInstruction : public engine::Component {
 public:
  engine::Animator* animator = nullptr;

  // From its beginning.
  virtual void PlayAnimation();
  virtual void Stop();
  bool IsPlaying() const { return animator != nullptr && animator->enabled(); }
};

class PopupMechanicTutorial : public ZIDeroRor::UI::BasePopup {
 public:
  static constexpr double kIllustrationStillMs = 1800;

  MulticastEvent<> OnClickContinueCallback;
  engine::Image* titleImage = nullptr;
  engine::Text* messageText = nullptr;
  engine::GameObject* visualInstructionHolder = nullptr;

  // `data` is the TutorialData of the level.
  void Show(std::any data) override;
  void OnClickContinue();
  // Hides it as continue does, without raising the callback (the level it
  // belonged to has ended).
  void Close();
  TutorialVisualInstruction* VisualInstruction() const { return visualInstruction_.get(); }

 private:
  engine::Task<void> PlayAfterStill(int showing);

  engine::Handle<TutorialVisualInstruction> visualInstruction_;
  int showing_ = 0;
};

// The popup's template and the illustrations of the shipped rows.
void RegisterTutorialTemplates();

}  // namespace Velmora::Tutorials
