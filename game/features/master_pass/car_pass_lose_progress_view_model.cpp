#include "game/features/master_pass/car_pass_lose_progress_view_model.hpp"

#include "game/features/master_pass/master_pass_manager.hpp"

namespace Velmora::Features::MasterPass {

bool CarPassLoseProgressViewModel::IsAtStake() const {
  return MasterPassManager::HasInstance() && MasterPassManager::Instance()->IsEventOngoing();
}

}  // namespace Velmora::Features::MasterPass
