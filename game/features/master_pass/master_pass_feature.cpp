#include "game/features/master_pass/master_pass_feature.hpp"

#include "game/features/master_pass/car_pass_lose_progress_view_model.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::MasterPass {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "MasterPass"; }

  // Retrying a level costs the pass nothing: no panel there.
  UI::LoseProgressViewModel* AddLoseProgressPanel(engine::GameObject* row, LevelExit popup) override {
    if (popup == LevelExit::Retry) return nullptr;
    return UI::TemplateParts::AddLoseProgressPanel<CarPassLoseProgressViewModel>(row, "CarPassPanel",
                                                                                "You will miss season pass points!");
  }
};

}  // namespace

Feature& MasterPassFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::MasterPass
