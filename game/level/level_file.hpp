#pragma once
// Level files as shipped and downloaded: a level's compact JSON text (the
// model's own), enciphered as a whole with the kit's level cipher
// (SecurityExtensions: the file key and IV of the settings). Reading a file
// for play also refuses what the board cannot be built from, so a damaged
// level fails here with a clear error rather than later in the board.
// Every failure is a LevelFormatError whose what() is one line for the log.
// Results belong to the caller.

#include <memory>
#include <string_view>

#include "engine/crypto/crypto.hpp"
#include "game/level/level_data.hpp"
#include "game/level/level_json.hpp"

namespace Velmora {

// The longest side a level may have: the board, its border walls and every
// path search grow with the area.
inline constexpr int MaxLevelSide = 100;

// Refuses a level without cells, a side outside 1..MaxLevelSide, a cell or a
// locked area's cell or door off the board, a car without a colour, a wall
// with a mechanic only a car can carry (a box, key, propeller or chain), a
// tunnel without a queue of cars or with an empty entry in it, and a locked
// area without cells or doors.
void CheckPlayable(const LevelData& level);

// The model's reading of a level text, then CheckPlayable.
std::shared_ptr<LevelData> ReadPlayableLevel(std::string_view json);
// Deciphers and reads an enciphered level file.
std::shared_ptr<LevelData> DecryptLevel(engine::crypto::ByteView bytes);
// The bytes of a level file: JSON text when they read as JSON, else
// enciphered (a level source or a shipped file both work).
std::shared_ptr<LevelData> ReadLevelFile(engine::crypto::ByteView bytes);

engine::crypto::Bytes EncryptLevel(const LevelData& level);

}  // namespace Velmora
