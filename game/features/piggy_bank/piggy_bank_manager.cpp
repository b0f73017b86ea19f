#include "game/features/piggy_bank/piggy_bank_manager.hpp"
