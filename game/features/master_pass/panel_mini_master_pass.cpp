/*
 * Shows the season pass's points and rank as two texts, rewritten on each progress notification
 * from the bound manager. Binding moves the subscription to the given manager, and destruction
 * drops it.
 */
#include "game/features/master_pass/panel_mini_master_pass.hpp"

#include <string>

#include "game/features/master_pass/master_pass_manager.hpp"

namespace Velmora::Features::MasterPass {

void PanelMiniMasterPass::BindDependencies(MasterPassManager& manager) {
  // Dropping the old subscription first keeps a second bind from leaving the panel subscribed
  // twice or to two managers.
  if (manager_ != nullptr) manager_->OnProgressUpdated.Remove(Listener(this, &PanelMiniMasterPass::OnProgressUpdated_UpdateProgress));
  manager_ = &manager;
  manager.OnProgressUpdated.Add(Listener(this, &PanelMiniMasterPass::OnProgressUpdated_UpdateProgress));
}

void PanelMiniMasterPass::OnProgressUpdated_UpdateProgress(int current, int max, int rank) {
  if (progressText != nullptr) progressText->text = std::to_string(current) + "/" + std::to_string(max);
  if (rankText != nullptr) rankText->text = std::to_string(rank);
}

// The panel lives under the manager's object, so the manager outlives it.
void PanelMiniMasterPass::OnDestroy() {
  if (manager_ != nullptr && MasterPassManager::HasInstance())
    manager_->OnProgressUpdated.Remove(Listener(this, &PanelMiniMasterPass::OnProgressUpdated_UpdateProgress));
  manager_ = nullptr;
}

}  // namespace Velmora::Features::MasterPass
