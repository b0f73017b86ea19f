#pragma once
// The JSON form of a Color, for configs that author one:
// {"r": 0.8, "g": 0.2, "b": 0.2, "a": 0.5}, floats in [0, 1]; a member the
// text leaves out keeps its value. Include it where such a config is read.

#include "engine/core/color.hpp"
#include "engine/json/fields.hpp"

namespace engine {

VELMORA_FIELDS(Color, r, g, b, a)

}  // namespace engine
