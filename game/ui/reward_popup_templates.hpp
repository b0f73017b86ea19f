#pragma once
// The templates of the chest and gift reward popups.

namespace Velmora::UI {

void RegisterRewardPopupTemplates();

}  // namespace Velmora::UI
