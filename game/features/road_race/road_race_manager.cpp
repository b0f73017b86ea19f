#include "game/features/road_race/road_race_manager.hpp"
