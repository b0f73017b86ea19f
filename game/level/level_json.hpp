#pragma once
// The JSON text of a level: one compact object, members in declaration
// order, null members left out, enums by name except MapItemType and
// LaneBlockerState (numbers); names and numbers are both read. Cell contents,
// mechanic records and map items carry their discriminators ("Type",
// "MechanicType"). The converters are declared beside the records, so any
// engine::json::library call on a level uses them too.

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/json.hpp"
#include "game/level/level_data.hpp"

namespace Velmora {

// A level text that cannot be read: not JSON, a wrong type, an unknown or
// missing discriminator, a cell without content. what() is the converter's
// text (such as "[CellContentConverter] Unknown cell type: 7"); Path() is
// the JSON pointer where it was found.
class LevelFormatError : public engine::json::JsonError {
 public:
  using engine::json::JsonError::JsonError;
};

// The JSON library settings level files are written with.
engine::json::library::Options LevelJsonOptions();

std::string LevelToJson(const LevelData& level);
// The whole level or a LevelFormatError; never a partial level.
std::shared_ptr<LevelData> LevelFromJson(std::string_view text);
// The same from text already parsed.
std::shared_ptr<LevelData> LevelFromJsonValue(const engine::json::Json& json);

}  // namespace Velmora
