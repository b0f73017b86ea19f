#pragma once
// The templates of the chest and gift reward popups.

#include "engine/core/game_object.hpp"

namespace Velmora::UI {

void RegisterRewardPopupTemplates();

class PopupOpenGiftReward;
// The gift popup's parts under `object`: its chest, its grid of rewards, its
// close; popups built on it add theirs.
void BuildOpenGiftReward(engine::GameObject* object, PopupOpenGiftReward* popup);

}  // namespace Velmora::UI
