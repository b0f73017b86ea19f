#pragma once
// The season pass's popups: the end-of-season popup that claims what is left
// on the track, the final bonus popup, the gold pass popup that takes the
// premium tier, and the first-time tutorial's preview and explanation. Each
// announces its making through its static event; the manager binds it.

#include <any>
#include <functional>
#include <vector>

#include "engine/fx/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::Features::Events {
class ITimerProvider;
}

namespace Velmora::Features::MasterPass {

class IClaimMasterPassItemProvider;
class MasterPassManager;

class PopupEndOfSessionMasterPass : public ZIDeroRor::UI::BasePopup {
 public:
  static inline MulticastEvent<PopupEndOfSessionMasterPass*> OnPopupSpawned;
  IClaimMasterPassItemProvider* claimItemProvider = nullptr;

  void Init() override;
  void BindDependencies(MasterPassManager& manager);
  void OnClickClose();
  // Hides first; the claim runs 100 ms later.
  void OnClickClaimAll();
};

class PopupBonusCaseMasterPass : public ZIDeroRor::UI::BasePopup {
 public:
  static inline MulticastEvent<PopupBonusCaseMasterPass*> OnPopupSpawned;
  IClaimMasterPassItemProvider* claimItemProvider = nullptr;
  // Authored.
  engine::Text* progressText = nullptr;
  ZIDeroRor::UI::UIProgressBar* progressBar = nullptr;

  void Init() override;
  void Show(std::any data) override;
  // The bonus stays claimable.
  void OnClickHide();
  void OnClickCollect();
};

class PopupGoldPass : public ZIDeroRor::UI::BasePopup {
 public:
  static inline MulticastEvent<PopupGoldPass*> OnPopupSpawned;
  // Authored.
  engine::Text* timerText = nullptr;
  std::vector<engine::ParticleSystem*> particleFX;  // on while shown

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void BindDependencies(MasterPassManager& manager, const Events::ITimerProvider* timeProvider);
  void UpdateTimer();
  void OnClickClose();
  void OnClickTake();
  void HideThisPopup();

 protected:
  void OnDestroy() override;

 private:
  const Events::ITimerProvider* timeProvider_ = nullptr;
  std::function<void()> take_;
  std::function<void()> dispose_;
  bool ticking_ = false;
};

class PopupPreviewMasterPass : public ZIDeroRor::UI::BasePopup {
 public:
  void OnClickPlay();
};

class PopupTutorialMasterPass : public ZIDeroRor::UI::BasePopup {
 public:
  // Authored: what runs on show and on hide.
  MulticastEvent<> OnShowed;
  MulticastEvent<> OnHid;

  void Show(std::any data) override;
  void Hide() override;
  void OnClickClose();
};

}  // namespace Velmora::Features::MasterPass
