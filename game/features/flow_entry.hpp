#pragma once
// One entry of an event flow's authored list: the feature it offers (its
// EventFlowType, stored as its number: League is 20, not 10) and the flags
// that say whether it is started, shown, or shown only when the flow's own
// condition holds. The flows own the lists; a feature reads its entries.

#include <cstdint>

#include "engine/json/fields.hpp"

namespace Velmora::EventFlow {

enum class EventFlowType : std::int32_t {
  None = 0,
  DailyReward = 1,
  PiggyBank = 2,
  LuckySpin = 3,
  OfferRemoveAdsBundle = 4,
  OfferSuperValuePack = 5,
  LevelRace = 6,
  MasterPass = 7,
  RoadRace = 8,
  GoodDelivery = 9,
  League = 20,
};

// A flag set: Start 1, Show 2, ShowWithCondition 4 combine (3 = Start and Show).
enum class FlowActionState : std::uint8_t { Start = 1, Show = 2, ShowWithCondition = 4 };

constexpr FlowActionState operator|(FlowActionState a, FlowActionState b) {
  return static_cast<FlowActionState>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(FlowActionState state, FlowActionState flag) {
  return (static_cast<std::uint8_t>(state) & static_cast<std::uint8_t>(flag)) != 0;
}

struct EventFlowInfo {
  EventFlowType Type = EventFlowType::None;
  FlowActionState State{};

  EventFlowInfo() = default;
  EventFlowInfo(EventFlowType type, FlowActionState state) : Type(type), State(state) {}
};
VELMORA_FIELDS(EventFlowInfo, Type, State)

}  // namespace Velmora::EventFlow
