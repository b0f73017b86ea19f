#pragma once
// DailyRewardIcon: the daily features' home icon. Its badge counts what is
// ready to claim: the complete quests not yet claimed, plus one when today's
// login reward can be claimed. A tap opens the daily popup once the reward
// manager is ready, and says "Fetching data..." while it waits for the web
// time. The event icons make it; both daily managers bind it when it
// announces its creation.

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::DailyReward {

class DailyQuestManager;
class DailyRewardManager;

class DailyRewardIcon : public Events::BaseEventIcon {
 public:
  static inline MulticastEvent<DailyRewardIcon*> OnIconSpawned;

  // Authored.
  engine::GameObject* notifierGO = nullptr;
  engine::Text* notifierCountTxt = nullptr;
  engine::ParticleSystem* particle = nullptr;
  int countReward = 0;

  void BindDependencies(DailyRewardManager* manager);
  void BindDependencies(DailyQuestManager* manager);
  void Init() override {
    BaseEventIcon::Init();
    UpdateNotify();
  }
  // The badge refresh.
  void UpdateNotify() override;
  void OnClickIcon() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::function<void()> unbindReward_;
  std::function<void()> unbindQuest_;
  bool announced_ = false;
};

}  // namespace Velmora::Features::DailyReward
