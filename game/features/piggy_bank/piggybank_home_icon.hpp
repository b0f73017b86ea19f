#pragma once
// PiggybankHomeIcon: the piggy bank's home icon. Bound to the manager when it
// announces itself, it shows the fill ("Full" once the bank is full, else
// "{count}/{max}") and a badge while full; its effects play for two seconds
// every five while the icon lives (the loop stops with the icon). A tap
// opens the popup when the bank's manager exists.

#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager;

class PiggybankHomeIcon : public engine::Component {
 public:
  static inline MulticastEvent<PiggybankHomeIcon*> OnIconSpawned;

  // Authored.
  ZIDeroRor::UI::UIProgressBar* fill = nullptr;
  engine::Text* progressText = nullptr;
  engine::GameObject* badge = nullptr;
  std::vector<engine::ParticleSystem*> effects;

  // Set when bound.
  int MaxCoin = 0;

  void SetActive(bool value) { gameObject().SetActive(value); }
  void BindDependencies(PiggyBankManager& manager);
  // Starts the effects loop.
  void Init();
  void OnClickIcon();
  void OnMaxCoinReached_ShowNotify();
  void OnProgressUpdated_UpdateProgress(int from, int to);
  bool EffectsLooping() const { return looping_; }

 protected:
  void Start() override { OnIconSpawned.Invoke(this); }
  void OnDestroy() override;

 private:
  engine::Task<void> LoopEffects();

  std::function<void()> unsubscribe_;
  bool looping_ = false;
};

}  // namespace Velmora::Features::PiggyBank
