#pragma once
// The authored lists of the event flows: for each moment (app open, back home,
// after quitting, after a win) the features to offer, in order, each with the
// flags that say whether it is started, shown, or shown only when the flow's
// own condition holds. Stored in the resource "Config/EventFlowConfig" with
// enums as their numbers (League is 20, not 10).

#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "game/features/flow_entry.hpp"

namespace Velmora::EventFlow {

struct EventFlowConfig {
  std::vector<EventFlowInfo> OpenAppFlow;
  std::vector<EventFlowInfo> BackHomeFlow;
  std::vector<EventFlowInfo> OnQuitFlow;
  std::vector<EventFlowInfo> OnWinFlow;

  // The asset at a resource path; missing or unreadable: logged, none.
  static std::optional<EventFlowConfig> Load(std::string_view resourcePath);
};
VELMORA_FIELDS(EventFlowConfig, OpenAppFlow, BackHomeFlow, OnQuitFlow, OnWinFlow)

}  // namespace Velmora::EventFlow
