#include "game/features/good_delivery/good_delivery_manager.hpp"
