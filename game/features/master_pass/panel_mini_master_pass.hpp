#pragma once
// PanelMiniMasterPass: a small panel of the current rank's progress that a
// screen may ask the season pass for (RequestMiniPanel). It follows the
// manager's progress while it lives.

#include "engine/core/component.hpp"
#include "engine/ui/graphics.hpp"

namespace Velmora::Features::MasterPass {

class MasterPassManager;

class PanelMiniMasterPass : public engine::Component {
 public:
  // Authored.
  engine::Text* progressText = nullptr;
  engine::Text* rankText = nullptr;

  void BindDependencies(MasterPassManager& manager);
  void OnProgressUpdated_UpdateProgress(int current, int max, int rank);

 protected:
  void OnDestroy() override;

 private:
  MasterPassManager* manager_ = nullptr;
};

}  // namespace Velmora::Features::MasterPass
