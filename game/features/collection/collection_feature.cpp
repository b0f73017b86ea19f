#include "game/features/collection/collection_feature.hpp"

#include "game/features/collection/collection_manager.hpp"
#include "game/features/collection/scroll_screen_collection.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::Collection {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Collection"; }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<CollectionManager>(setup, "CollectionManager");
    CollectionManager::ConnectMenuBar();
  }
  void RegisterTemplates() override {
    UI::TemplateParts::Register<ScrollScreenCollection>(ZIDeroRor::UI::UIType::ScrollScreen,
                                                        [](engine::GameObject* object, auto*) {
                                                          UI::TemplateParts::AddText("Title", object, "Collection");
                                                        });
  }
  BootStep StartStep() const override { return BootStep::AfterHeader; }
  engine::Task<void> Start() override { return AwaitInit<CollectionManager>(); }
};

}  // namespace

Feature& CollectionFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Collection
