#pragma once
// PiggybankHomeIcon: the piggy bank's event icon on the home screen. Bound to
// the manager when it announces itself (SpawnedIcons), it shows the fill
// ("Full" once the bank is full, else "{count}/{max}") and a badge while
// full; its effects play for two seconds every five while the icon lives
// (the loop stops with the icon). A tap opens the popup when the bank's
// manager exists.

#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager;

class PiggybankHomeIcon : public Events::BaseEventIcon {
 public:
  // Authored.
  ZIDeroRor::UI::UIProgressBar* fill = nullptr;
  engine::Text* progressText = nullptr;
  engine::GameObject* badge = nullptr;
  std::vector<engine::ParticleSystem*> effects;

  // Set when bound.
  int MaxCoin = 0;

  void BindDependencies(PiggyBankManager& manager);
  // Starts the effects loop.
  void Init() override;
  void OnClickIcon() override;
  void OnMaxCoinReached_ShowNotify();
  void OnProgressUpdated_UpdateProgress(int from, int to);
  bool EffectsLooping() const { return looping_; }

 protected:
  void Start() override { Events::SpawnedIcons<PiggybankHomeIcon>::Spawned(this); }
  void OnDestroy() override;

 private:
  engine::Task<void> LoopEffects();

  std::function<void()> unsubscribe_;
  bool looping_ = false;
};

}  // namespace Velmora::Features::PiggyBank
