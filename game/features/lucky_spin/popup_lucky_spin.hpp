#pragma once
// PopupLuckySpin: the lucky wheel's popup: the wheel of eight prizes
// (LuckySpinRenderer) that turns to the prize's slot (LuckyDrawAnimation),
// and the coin, advertisement and free spin buttons. A spin asks the rules
// service, which has granted the prize before the wheel turns; input is
// blocked while the wheel turns and the prize flies out (or its gift box
// opens), and given back when the popup goes. The free-spin countdown never
// reads below zero and, in a popup kept past midnight, gives the new day's
// free spin back; one countdown runs per popup however often it shows.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/lucky_spin/lucky_spin_service.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/base_math_animator.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinManager;

// The wheel's slots: each prize's picture and amount ("500" coins, "30m" of
// unlimited lives, "x2" of anything else); a won one-time prize shows a check.
class LuckySpinRenderer : public engine::Component {
 public:
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSOConfig;
  std::vector<ZIDeroRor::UI::ItemUI*> spinItems;
  ZIDeroRor::Data::Sprite checkMarkSprite = "check";

  static std::string AmountText(const ZIDeroRor::Data::Item& prize);
  void InitItems(const std::vector<ZIDeroRor::Data::Item>& rewards, const std::optional<std::vector<int>>& ids);
  void OnUpdatedOneTimeRewards_MarkWinOneTimeItems(std::vector<int> ids);
};

// The wheel's turn: `numberOfCircle` full turns plus the way to the slot, over
// `timeRotate` seconds along `curve`.
class LuckyDrawAnimation : public engine::Component {
 public:
  static constexpr float Wheel = 360.0f;
  static constexpr int NumberOfItems = 8;

  int numberOfCircle = 4;
  float timeRotate = 5;
  engine::Transform* spinBoard = nullptr;
  // 0..1 over 0..1; an ease-out by default.
  std::function<float(float)> curve;
  ZIDeroRor::UI::BaseMathAnimator* wheelAnimator = nullptr;
  float anglePerItem = Wheel / NumberOfItems;

  // Turns to slot rs (above 8: rs - 8), then calls back.
  engine::Task<void> Rotate(int rs, std::function<void()> onCompleteRotate);
  bool IsRotating() const { return rotating_; }

 private:
  bool rotating_ = false;
};

class PopupLuckySpin : public ZIDeroRor::UI::BasePopup {
 public:
  enum class SpinState { Coin = 0, Ads = 1, Free = 2 };

  // The names of the light animations, by which hiding stops them.
  static std::string LightFadeName(std::size_t light) { return "ImageFadeLoop_" + std::to_string(light); }
  static constexpr const char* kLightBackRotation = "ImageRotation";

  static inline MulticastEvent<PopupLuckySpin*> OnScreenSpawned;
  MulticastEvent<> OnCheckFreeSpin;
  MulticastEvent<> OnFreeSpinClicked;
  MulticastEvent<> OnSpinAnimationCompleted;

  // Authored.
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSOConfig;
  LuckySpinRenderer* drawRenderer = nullptr;
  LuckyDrawAnimation* drawAnimation = nullptr;
  engine::GameObject* spinCoinBtn = nullptr;
  engine::GameObject* spinAdsBtn = nullptr;
  engine::Text* spinCoinCostTxt = nullptr;
  engine::Text* freeSpinTxt = nullptr;
  engine::GameObject* freeSpinBtnUnactive = nullptr;
  engine::Button* freeSpinBtnActive = nullptr;
  engine::Text* watchAdsTxt = nullptr;
  // The last spin's prize, as its slot reads.
  engine::Text* resultTxt = nullptr;
  // The rim lights, blinking while the popup shows, and the light turning
  // behind the wheel.
  std::vector<engine::Image*> lights;
  engine::Image* lightBack = nullptr;
  // A rim light's alpha when it is not lit.
  float lightDimAlpha = 0.3f;

  ITicketLuckySpinProvider* coinSpinner = nullptr;
  IWatchAdsLuckySpinProvider* watchAdsSpinner = nullptr;
  IFreeSpinProvider* freeSpinner = nullptr;
  bool HideScreen = false;
  bool LockCloseScreen = false;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void UpdateUI();
  void OnClickSpin();
  void OnClickWatchAdsSpin();
  void OnClickFreeSpin();
  void OnClickClose();
  void Spin(SpinState state);
  void CheckFreeSpinStatus();
  // Run by Show and Hide.
  void StartLightAnimations();
  void StopLightAnimations();
  void BindDependencies(LuckySpinManager* manager);
  engine::Transform* FreeSpinBtnTF() const;
  // A spin runs: the wheel turns or its prize is being presented.
  bool Busy() const { return spinning_ || (drawAnimation != nullptr && drawAnimation->IsRotating()); }

 protected:
  void OnDestroy() override;

 private:
  LuckySpinManager* Manager() const { return manager_.get(); }
  engine::Task<void> UpdateFreeSpinButton(int countdown);
  engine::Task<void> HapticLoop(engine::CancellationToken token);
  void StopHaptics();
  engine::Task<void> OnWheelSpinCompleted(LuckySpinRewardResult result, SpinState state, int spin);
  void EndSpin();

  engine::Handle<LuckySpinManager> manager_;
  UI::Header::GameHeaderSettings headerSettings;
  std::optional<engine::CancellationTokenSource> hapticCTS;
  int countdowns_ = 0;
  int spins_ = 0;
  bool spinning_ = false;
};

}  // namespace Velmora::Features::LuckySpin
