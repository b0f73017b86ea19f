#pragma once
// The board as text, one token per cell, for the command line and tests:
//   .      empty road          R G B Y P K O N D C   road with a car of that
//   #      wall                                      colour (K pink, N brown,
//   ~r     locked curtain, its colour in lower case;  D dark blue, C cyan)
//   ~rB    ... hiding a car of colour B
//   v3 <3 ^3 >3   tunnel facing down/left/up/right with 3 cars still queued
//   ?      no cell
// and after it the cell's mechanics, in the holder's order:
//   *2     a mysterious box of 2 parts over the car   +g  a key of that colour
//   @      a propeller                                 (lower case)
//   &1     a link of chain 1
//   >2x    a lane blocker on the wall closing 2 cells to its right (< left,
//          ^ up, v down), closed (x) or open (o); :3 its break count
// and last, for a cell of a locked area:
//   =      fenced in           =v3  a door cell: its door, on the side the
//                                   arrow shows, opens after 3 more merges
//                                   or propeller strikes; =v0 once open
// Rows run from the top row down to row 0; tokens are padded to one width.

#include <string>
#include <vector>

#include "game/gameplay/grid_manager.hpp"

namespace Velmora::Gameplay::BoardText {

char ColorLetter(ContentColor color);
std::string Token(const CellData* cell);
// The cell's mark as a cell of a locked area ("" outside every area).
std::string LockedAreaToken(const GridManager& grid, CellPosition cell);
// The live mechanics of the cell's car or wall ("" without any).
std::string MechanicsToken(const Cell& cell);
// The field's rows, top first.
std::vector<std::string> Rows(const GridManager& grid);
// "walls left: x -2..-1, y 0..6" and the lines for right and top.
std::vector<std::string> BorderLines(const GridManager& grid);

}  // namespace Velmora::Gameplay::BoardText
