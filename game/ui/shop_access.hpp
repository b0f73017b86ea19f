#pragma once
// The shop as the header, the boosters' buy popups, the level run and the
// lose popup reach it: its screen opened over a level (the player lacks coins
// there) or by swiping the strip of main screens to it, closed again, and the
// card visuals of the running shop. The shop installs them with its
// templates; until then they do nothing (no visuals).

#include <functional>

class ShopSO;

namespace engine {
class GameObject;
}

namespace Velmora::UI {

struct ShopAccess {
  static inline std::function<void(bool overLevel)> Open;
  static inline std::function<void()> Close;
  static inline std::function<const ShopSO*()> Visuals;
  // Builds the settings popup's package cards under `popup`, once.
  static inline std::function<void(engine::GameObject* popup)> InitSettingsPackages;
};

}  // namespace Velmora::UI
