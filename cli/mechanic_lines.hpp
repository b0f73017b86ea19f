/*
 * Turns the static mechanic events into text. The constructor adds one handler per event, and each
 * handler builds its line from the event's arguments and passes it straight to the print callback,
 * with nothing buffered. The ids that Add returns are the only state besides that callback, and
 * the destructor needs them to unsubscribe. Because the events are static, two objects alive at
 * once would each print the same change.
 */
#pragma once
// The event lines of the board's mechanics for `velmora play`: one line for
// each change a player would see, printed as it happens. Listens while it
// lives; the lines' format is part of the program's stable output.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/board_text.hpp"
#include "game/mechanics/mechanic_events.hpp"

class MechanicLines {
 public:
  using Print = std::function<void(const std::string&)>;

  // The handlers capture this and call print_, so the callback must be callable and whatever it
  // refers to must outlive this object.
  explicit MechanicLines(Print print) : print_(std::move(print)) {
    using namespace Velmora;
    using Velmora::Gameplay::MechanicEvents;
    box_ = MechanicEvents::OnBoxPartBroken.Add(std::function<void(CellPosition, int)>(
        [this](CellPosition cell, int left) { print_("box " + cell.ToString() + " broken " + std::to_string(left)); }));
    revealed_ = MechanicEvents::OnBoxCarRevealed.Add(
        std::function<void(CellPosition, ContentColor)>([this](CellPosition cell, ContentColor color) {
          print_("box " + cell.ToString() + " revealed " + Letter(color));
        }));
    key_ = MechanicEvents::OnKeyLaunched.Add(
        std::function<void(ContentColor, CellPosition)>([this](ContentColor color, CellPosition front) {
          print_("key " + Letter(color) + " flying " + front.ToString());
        }));
    curtains_ = MechanicEvents::OnCurtainsOpened.Add(std::function<void(ContentColor, const std::vector<CellPosition>&)>(
        [this](ContentColor color, const std::vector<CellPosition>& cells) {
          // The cells follow in the order the event gives them, each after a space; an empty list
          // leaves just the colour and "opened".
          std::string line = "curtains " + Letter(color) + " opened";
          for (const CellPosition cell : cells) line += " " + cell.ToString();
          print_(line);
        }));
    propeller_ = MechanicEvents::OnPropellerStruck.Add(std::function<void(std::optional<CellPosition>)>(
        [this](std::optional<CellPosition> cell) {
          // A strike without a cell still prints, as "propeller struck nothing".
          print_("propeller struck " + (cell ? cell->ToString() : std::string("nothing")));
        }));
    switched_ = MechanicEvents::OnLaneBlockerSwitched.Add(
        std::function<void(CellPosition, LaneBlockerState)>([this](CellPosition cell, LaneBlockerState state) {
          // Any state other than Open prints as closed.
          print_("blocker " + cell.ToString() + (state == LaneBlockerState::Open ? " open" : " closed"));
        }));
    counted_ = MechanicEvents::OnLaneBlockerCountedDown.Add(
        std::function<void(CellPosition, int)>([this](CellPosition cell, int count) {
          print_("blocker " + cell.ToString() + " count " + std::to_string(count));
        }));
    chain_ = MechanicEvents::OnChainBroken.Add(
        std::function<void(int)>([this](int chainId) { print_("chain " + std::to_string(chainId) + " broken"); }));
  }
  ~MechanicLines() {
    using Velmora::Gameplay::MechanicEvents;
    // Each id goes back to the event that issued it. A handler left behind would call through a
    // dangling this at the next event, so a new Add above needs its Remove here.
    MechanicEvents::OnBoxPartBroken.Remove(box_);
    MechanicEvents::OnBoxCarRevealed.Remove(revealed_);
    MechanicEvents::OnKeyLaunched.Remove(key_);
    MechanicEvents::OnCurtainsOpened.Remove(curtains_);
    MechanicEvents::OnPropellerStruck.Remove(propeller_);
    MechanicEvents::OnLaneBlockerSwitched.Remove(switched_);
    MechanicEvents::OnLaneBlockerCountedDown.Remove(counted_);
    MechanicEvents::OnChainBroken.Remove(chain_);
  }
  // A copy would hold the same ids, while the handlers would still point at the first object.
  MechanicLines(const MechanicLines&) = delete;
  MechanicLines& operator=(const MechanicLines&) = delete;

 private:
  static std::string Letter(Velmora::ContentColor color) {
    // Makes a string, since adding a bare char to a literal such as "key " would offset a pointer
    // instead of joining text.
    return std::string(1, Velmora::Gameplay::BoardText::ColorLetter(color));
  }

  Print print_;
  std::uint64_t box_ = 0, revealed_ = 0, key_ = 0, curtains_ = 0, propeller_ = 0, switched_ = 0, counted_ = 0,
                chain_ = 0;
};
