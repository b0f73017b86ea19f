#pragma once
// PopupRoadRacePreviewJoin: the invitation into a race not joined yet, with
// the time left. Join opens the race popup (which joins) and hands it the
// show step's wait; Close completes that wait and leaves the race unjoined.
// Join after the saved window's end does nothing.
// Template children: Timer, JoinButton, CloseButton.

#include <any>
#include <optional>

#include "engine/tasks/completion_source.hpp"
#include "engine/ui/graphics.hpp"
#include "game/ui/popup_view_model_base.hpp"

namespace Velmora::Features::RoadRace {

struct PopupRoadRacePreviewJoinData {
  std::optional<engine::CompletionSource<void>> CompletionSource;
};

class PopupRoadRacePreviewJoin : public ZIDeroRor::UI::SimpleMVVM::PopupViewModelBase {
 public:
  engine::Text* timerTxt = nullptr;

  void Show(std::any data) override;
  void Hide() override;
  void OnClickClose();
  void OnClickJoin();

 protected:
  void OnExecuteClosePopupCommand() override { OnClickClose(); }

 private:
  engine::Task<void> Join();
  void UpdateTimer();

  std::optional<engine::CompletionSource<void>> completion_;
};

}  // namespace Velmora::Features::RoadRace
