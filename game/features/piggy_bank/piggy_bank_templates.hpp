#pragma once
// The piggy bank's templates: its popup (the fill "PiggyProgress", the
// message, "OpenPiggyBankButton" or the locked button, the rewards), its
// home icon ("PiggyBankIcon" with its label "PiggyIconProgress" and the badge
// "PiggyFullBadge") and its widget in the win popup.

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "game/features/piggy_bank/piggybank_home_icon.hpp"
#include "game/features/piggy_bank/piggybank_win_icon.hpp"

namespace Velmora::Features::PiggyBank {

void RegisterPiggyBankTemplates();
engine::Template<PiggybankHomeIcon> HomeIconTemplate();
PiggybankWinIcon* AddWinIcon(engine::GameObject* popup);

}  // namespace Velmora::Features::PiggyBank
