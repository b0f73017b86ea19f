#pragma once
// OpenHomeEventIconStep: the home screen's icon of the event Type, lifted
// above the dimmer with the hand on it; done once the tapped icon reports
// the popup it opens shown. No icon, or an inactive one: done at once.

#include <memory>

#include "engine/core/object.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "game/features/events/game_event_type.hpp"
#include "game/tutorials/feature_tutorial_steps.hpp"

namespace Velmora::Features {

class OpenHomeEventIconStep : public Tutorials::HighlightStep {
 public:
  Events::GameEventType Type = Events::GameEventType::PiggyBank;
  engine::Handle<Events::BaseEventIcon> icon;

  void StartStep() override;
  void Clear() override;
  void OnClicked_SetCompleted();

 private:
  engine::Task<void> CompleteOnceLoaded(int run);
  std::uint64_t listener_ = 0;
  bool listening_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::Features
