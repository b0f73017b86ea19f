#pragma once
// Where the SDK stand-ins show what they would send: one JSON line per record,
// appended to the file a setting names (relative to the data folder). No
// setting, no file. A failed append is logged once per file and dropped.

#include <string_view>

#include "engine/json/value.hpp"

namespace engine::sdk {

void AppendEventLine(std::string_view fileSetting, const json::Json& record);

}  // namespace engine::sdk
