/*
 * Plugs the collection into the app's start-up through one Feature object, whose calls pass on to
 * the manager and the templates.
 */
#include "game/features/collection/collection_feature.hpp"

#include "game/features/collection/collection_manager.hpp"
#include "game/features/collection/collection_templates.hpp"

namespace Velmora::Features::Collection {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Collection"; }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<CollectionManager>(setup, "CollectionManager");
    CollectionManager::ConnectMenuBar();
  }
  void RegisterTemplates() override { RegisterCollectionTemplates(); }
  BootStep StartStep() const override { return BootStep::AfterHeader; }
  engine::Task<void> Start() override { return AwaitInit<CollectionManager>(); }
};

}  // namespace

Feature& CollectionFeature() {
  // Built at the first call; later calls return the same object, so the reference stays valid
  // while the program runs.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Collection
