/*
 * Checks the view-model layer with a small model and view pair, and the commands on their own. A
 * setter on the model goes through SetProperty, which raises the property's name; the bound view
 * looks that name up and runs its updater, while a Raised recorder can listen to the same event.
 * The tests count updater runs, compare the recorded names and destroy either object first.
 */
#include "kit/ui/simple_mvvm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI::SimpleMVVM {
namespace {

class MultiplierViewModel : public SimpleBindingViewModel {
 public:
  int multiplier = 1;
  std::string title;
  // The raised name differs from the field's, and a view must map this exact string.
  bool SetMultiplier(int value) { return SetProperty(multiplier, value, "CurMultiplier"); }
  bool SetTitle(const std::string& value) { return SetProperty(title, value, "Title"); }
};

class MultiplierView : public ComponentView<MultiplierViewModel> {};

// Everything the view model raises, with the sender it named.
struct Raised {
  std::vector<std::string> names;
  std::vector<const INotifyPropertyChanged*> senders;
  void Listen(INotifyPropertyChanged& model) {
    // The handler holds a raw this and is never removed, so the recorder must outlive the last
    // change the model raises.
    model.PropertyChanged.Add(std::function<void(const INotifyPropertyChanged*, const PropertyChangedEventArgs&)>(
        [this](const INotifyPropertyChanged* sender, const PropertyChangedEventArgs& e) {
          names.push_back(e.PropertyName);
          senders.push_back(sender);
        }));
  }
};

TEST_F(EngineFixture, SetPropertyRaisesOnlyRealChangesAndTheViewRunsOnlyMappedNames) {
  auto* model = engine::GameObject::Create("Step")->AddComponent<MultiplierViewModel>();
  Raised raised;
  raised.Listen(*model);
  auto* view = engine::GameObject::Create("StepView")->AddComponent<MultiplierView>();
  int refreshed = 0;
  view->Bind(*model);
  view->PropertyUpdaters["CurMultiplier"] = [&refreshed] { ++refreshed; };

  EXPECT_FALSE(model->SetMultiplier(1)) << "equal value";
  EXPECT_TRUE(raised.names.empty());
  EXPECT_TRUE(model->SetMultiplier(3));
  EXPECT_FALSE(model->SetMultiplier(3));
  EXPECT_TRUE(model->SetTitle("x3"));  // not mapped by the view
  EXPECT_EQ(model->multiplier, 3);
  // Four sets give two names: 1 to 1 and 3 to 3 stop at the equality check, while 1 to 3 and the
  // new title pass.
  EXPECT_EQ(raised.names, (std::vector<std::string>{"CurMultiplier", "Title"}));
  EXPECT_EQ(raised.senders.front(), model);
  EXPECT_EQ(refreshed, 1);

  engine::DestroyImmediate(&view->gameObject());
  EXPECT_TRUE(model->SetMultiplier(4)) << "a destroyed view no longer listens";
  EXPECT_EQ(refreshed, 1);
  // A view that was never bound has an empty ViewModel, so its OnDestroy skips the Remove call.
  engine::DestroyImmediate(&engine::GameObject::Create("Unbound")->AddComponent<MultiplierView>()->gameObject());
}

TEST(RelayCommandTest, ExecuteRunsTheActionWithoutAskingThePredicate) {
  int runs = 0;
  RelayCommand refused([&runs] { ++runs; }, [] { return false; });
  EXPECT_FALSE(refused.CanExecute());
  refused.Execute();
  EXPECT_EQ(runs, 1);
  // Execute tests the action first, since calling an empty std::function would throw.
  RelayCommand empty({});
  EXPECT_TRUE(empty.CanExecute());
  empty.Execute();

  std::vector<int> passed;
  RelayCommandWithParameter<int> withParameter([&passed](int value) { passed.push_back(value); });
  EXPECT_TRUE(withParameter.CanExecute());
  withParameter.Execute(7);
  EXPECT_EQ(passed, std::vector<int>{7});
}

TEST_F(EngineFixture, AViewAndItsViewModelMayBeDestroyedInEitherOrder) {
  for (const bool modelFirst : {true, false}) {
    SCOPED_TRACE(modelFirst ? "view model first" : "view first");
    auto* model = engine::GameObject::Create("Step")->AddComponent<MultiplierViewModel>();
    auto* view = engine::GameObject::Create("StepView")->AddComponent<MultiplierView>();
    int refreshed = 0;
    view->Bind(*model);
    view->PropertyUpdaters["CurMultiplier"] = [&refreshed] { ++refreshed; };
    if (modelFirst) {
      engine::DestroyImmediate(&model->gameObject());
      // With the handle empty, the view's Unbind has no model to reach and leaves out the Remove.
      EXPECT_EQ(view->ViewModel.get(), nullptr);
      engine::DestroyImmediate(&view->gameObject());
      continue;
    }
    engine::DestroyImmediate(&view->gameObject());
    EXPECT_TRUE(model->SetMultiplier(2));
    EXPECT_EQ(refreshed, 0);
    // The view was the sole listener here, so an event without handlers shows that its OnDestroy
    // took the subscription off.
    EXPECT_FALSE(model->PropertyChanged.HasHandlers());
    engine::DestroyImmediate(&model->gameObject());
  }
}

}  // namespace
}  // namespace ZIDeroRor::UI::SimpleMVVM
