#pragma once
// PiggybankWinIcon: the piggy bank's widget in the win popup. The win popup
// shows it while the piggy-bank event is visible; its progress animation
// comes with the piggy-bank feature.

#include "engine/core/component.hpp"

namespace Velmora::Features::PiggyBank {

class PiggybankWinIcon : public engine::Component {};

}  // namespace Velmora::Features::PiggyBank
