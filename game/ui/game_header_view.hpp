#pragma once
// GameHeaderView: the one header bar over every screen and popup. Screens and
// popups hand it their configuration (GameHeaderSettings) when they show and
// ask for the previous one when they hide; it keeps them on a stack. A push
// of a configuration the stack already holds moves that entry to the top
// instead of adding another (a screen shown again does not push again), so
// the stack holds each configuration once; a pop of an empty stack changes
// nothing, and a pop that empties it leaves the bar showing what it shows.
// The animated switch slides the bar out at once, applies the configuration
// while it is out of view and slides it back from 0.1 s to 0.5 s; a newer
// switch brings a running one's tweens to their end without its push or pop.
// Every show, hide and switch animation is identified by the container.
// Taps: coin and lives open the shop (over the level while one runs, else by
// swiping to it, through ShopScreen), settings the settings popup,
// close-shop hides the shop.
// It owns its views (children set by its template).

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/game_header_settings.hpp"
#include "game/ui/game_header_views.hpp"
#include "game/ui/life_view.hpp"
#include "game/ui/popup_settings_data.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::UI::Header {

class GameHeaderView : public SingletonComponent<GameHeaderView> {
 public:
  engine::GraphicRaycaster* graphicRaycaster = nullptr;
  AvatarView* avatarView = nullptr;
  CoinView* coinView = nullptr;
  LifeView* lifeView = nullptr;
  GameHeaderMiscView* settingsView = nullptr;
  GameHeaderMiscView* closeShopView = nullptr;
  StarView* starView = nullptr;
  engine::RectTransform* headerContainerTF = nullptr;
  engine::RectTransform* leftLayoutRT = nullptr;
  engine::RectTransform* rightLayoutRT = nullptr;
  float headerShowYAnchorPos = 0;
  float headerHideYAnchorPos = 300;
  std::vector<GameHeaderSettings> HeaderSettingsStack;
  // What the avatar opens outside a level, installed by the profile feature
  // with its templates; nothing until then.
  static inline std::function<void()> OpenProfile;
  // Whether a level is being played, and the settings popup: the app's,
  // installed with its templates; nothing until then.
  static inline std::function<bool()> IsLevelShown;
  static inline std::function<void(const PopupSettingsData&)> ShowSettings;
  // Made on the first tap of the settings button, then reused.
  std::optional<PopupSettingsData> popupSettingsData;

  GameHeaderMiscView* SettingsView() const { return settingsView; }
  // The view of that type, or null.
  GameHeaderMiscView* ViewOf(HeaderViewType type) const;

  void SetGameHeaderSettings(const GameHeaderSettings& settings, bool applyImmediately);
  void SwitchHeader(const GameHeaderSettings& settings) { SetGameHeaderSettings(settings, true); }
  engine::Sequence SwitchHeaderWithAnimation(const GameHeaderSettings& settings);
  void SwitchPreviousHeader();
  engine::Sequence SwitchPreviousHeaderWithAnimation();
  void PopCurrentHeaderData();
  void ApplyGameHeaderSettings(const GameHeaderSettings& settings);

  engine::Tween ShowHeader(float duration, float delay, bool kill, bool killComplete);
  engine::Tween HideHeader(float duration, float delay, bool kill, bool killComplete);
  void ToggleHeaderVisibility(bool toggle);

  void OnClickCoin();
  void OnClickHeart();
  void OnClickSettings();
  void OnClickCloseShop();
  void OnClickAvatar();

 protected:
  engine::Task<void> OnInited() override;
  void Start() override;

 private:
  engine::Tween MoveContainer(float y, float duration, engine::Ease ease);
  engine::Sequence Switch(float hideDuration, std::function<void()> change);
  static bool InLevel();
  void OpenShop();
  static void LayOut(const HeaderExpansion& types, engine::RectTransform* group, const GameHeaderView& bar);

  int switchGeneration_ = 0;
};

}  // namespace Velmora::UI::Header
