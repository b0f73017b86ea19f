/*
 * Fixes the enumerators of level content and ties each enum to its JSON form through a macro call
 * that repeats the list, so a new enumerator belongs in both places. Enums registered by name
 * depend on their spelling in saved files, those registered by number on their values.
 */
#pragma once
// The enumerations of the level file, with the names their JSON form uses.

#include <cstdint>

#include "engine/json/enum_names.hpp"

namespace Velmora {

// The analyser and the playability checks choose the class for an unchecked static_cast from this
// value, so it must match the content's real class.
enum class CellType : std::int32_t { Parking = 0, Wall = 1, Curtain = 2, Tunnel = 3 };
VELMORA_ENUM_BY_NAME(CellType, Parking, Wall, Curtain, Tunnel)

enum class ContentColor : std::int32_t {
  // None also reaches the level analyser, which counts cars left with it as a colour of their own.
  None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5,
  Pink = 6, Orange = 7, Brown = 8, DarkBlue = 9, Cyan = 10,
};
VELMORA_ENUM_BY_NAME(ContentColor, None, Red, Green, Blue, Yellow, Purple, Pink, Orange, Brown, DarkBlue, Cyan)

enum class ContentDirection : std::int32_t { Down = 0, Left = 1, Up = 2, Right = 3 };
VELMORA_ENUM_BY_NAME(ContentDirection, Down, Left, Up, Right)

enum class MechanicType : std::int32_t {
  None = 0, MysteriousBox = 1, Key = 2, Rocket = 3, Bomb = 4, Propeller = 5,
  Magnet = 6, MysteriousSkin = 7, Chain = 8, LaneBlockerBasic = 9, LaneBlockerBreak = 10,
};
VELMORA_ENUM_BY_NAME(MechanicType, None, MysteriousBox, Key, Rocket, Bomb, Propeller, Magnet, MysteriousSkin, Chain,
                     LaneBlockerBasic, LaneBlockerBreak)

// Written as numbers in level files; names are still read.
enum class MapItemType : std::int32_t { None = 0, LockedArea = 1 };
VELMORA_ENUM_BY_NUMBER(MapItemType, None, LockedArea)

enum class LaneBlockerState : std::int32_t { Close = 0, Open = 1 };
VELMORA_ENUM_BY_NUMBER(LaneBlockerState, Close, Open)

enum class RocketType : std::int32_t { Horizontal = 0, Vertical = 1, Cross = 2 };
VELMORA_ENUM_BY_NAME(RocketType, Horizontal, Vertical, Cross)

enum class LevelDifficulty : std::uint8_t { Normal = 0, Hard = 1, SuperHard = 2 };
VELMORA_ENUM_BY_NAME(LevelDifficulty, Normal, Hard, SuperHard)

}  // namespace Velmora
