#pragma once
// The event lines of the boosters for `velmora play`: the cars a booster
// takes off the board or out of the slots, and the cells a shuffle deals,
// printed as it happens. Listens while it lives; the lines' format is part
// of the program's stable output.

#include <functional>
#include <string>

#include "game/boosters/booster_events.hpp"
#include "game/gameplay/board_text.hpp"

class BoosterLines {
 public:
  using Print = std::function<void(const std::string&)>;

  explicit BoosterLines(Print print) : print_(std::move(print)) {
    using namespace Velmora;
    using Velmora::Gameplay::BoosterEvents;
    parked_ = BoosterEvents::OnMagnetTookParkedCar.Add(std::function<void(ContentColor, int)>(
        [this](ContentColor color, int slot) { print_("magnet " + Letter(color) + " from slot " + std::to_string(slot)); }));
    board_ = BoosterEvents::OnMagnetPulledBoardCar.Add(std::function<void(ContentColor, CellPosition)>(
        [this](ContentColor color, CellPosition cell) { print_("magnet " + Letter(color) + " from " + cell.ToString()); }));
    merged_ = BoosterEvents::OnMagnetMerged.Add(
        std::function<void(ContentColor)>([this](ContentColor color) { print_("merged " + Letter(color)); }));
    lifted_ = BoosterEvents::OnCarLiftedToBonus.Add(
        std::function<void(ContentColor, int, int)>([this](ContentColor color, int slot, int bonus) {
          print_("lifted " + Letter(color) + " from slot " + std::to_string(slot) + " to bonus " + std::to_string(bonus));
        }));
    shuffled_ = BoosterEvents::OnCarShuffled.Add(
        std::function<void(ContentColor, CellPosition, CellPosition)>([this](ContentColor color, CellPosition from,
                                                                             CellPosition to) {
          print_("shuffled " + Letter(color) + " " + from.ToString() + " to " + to.ToString());
        }));
  }
  ~BoosterLines() {
    using Velmora::Gameplay::BoosterEvents;
    BoosterEvents::OnMagnetTookParkedCar.Remove(parked_);
    BoosterEvents::OnMagnetPulledBoardCar.Remove(board_);
    BoosterEvents::OnMagnetMerged.Remove(merged_);
    BoosterEvents::OnCarLiftedToBonus.Remove(lifted_);
    BoosterEvents::OnCarShuffled.Remove(shuffled_);
  }
  BoosterLines(const BoosterLines&) = delete;
  BoosterLines& operator=(const BoosterLines&) = delete;

 private:
  static std::string Letter(Velmora::ContentColor color) {
    return std::string(1, Velmora::Gameplay::BoardText::ColorLetter(color));
  }

  Print print_;
  std::uint64_t parked_ = 0, board_ = 0, merged_ = 0, lifted_ = 0, shuffled_ = 0;
};
