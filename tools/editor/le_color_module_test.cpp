/*
 * Checks the colour picker against a real car record. The fixture builds the module in code,
 * points it at a red car and counts the car's content notices. The tests then fill the options,
 * step through them and look at the car, the buttons and the pulse of the picked one.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/editor/le_color_module.hpp"

namespace Velmora::LevelEditor {
namespace {

class ColorModuleTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::CreateUI("Colors");
    module = object->AddComponent<LE_ColorModule>();
    module->optionsContainer = object;
    // Stands in for the scene's button template; selectionImage stays null, which SetSelected
    // allows for.
    module->optionButtonTemplate = {"ColorButton", [](engine::GameObject* parent) {
      engine::GameObject* button = engine::GameObject::CreateUI("ColorButton", parent);
      auto* color = button->AddComponent<LE_ColorButton>();
      color->rootTransform = &button->transform();
      color->colorImage = button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>();
      return color;
    }};
    module->Init();
    car = std::make_shared<CarContent>(ContentColor::Red, nullptr);
    listener = MakeContentUpdatedListener<CarContent>([this](CarContent&) { ++notified; });
    car->AddContentUpdatedListener(listener);
    module->InspectTarget(car);
  }
  // The listener captures the fixture, so it must be off the car before the fixture goes.
  void TearDown() override { car->RemoveContentUpdatedListener(listener); }
  bool Marked(ContentColor color) const { return module->ButtonOf(color)->IsSelected(); }

  LE_ColorModule* module = nullptr;
  std::shared_ptr<CarContent> car;
  ContentUpdatedListener<CarContent> listener;
  int notified = 0;
};

// The order counts: the stepping tests walk it from Red to Green to Blue.
const std::vector<LE_ContentColorInfo> kRgb = {
    {ContentColor::Red, "r"}, {ContentColor::Green, "g"}, {ContentColor::Blue, "b"}};

TEST_F(ColorModuleTest, PickingSetsTheColourOnTheTargetAndTheCurrentOneDoesNothing) {
  module->UpdateOptions(&kRgb, ContentColor::Red);
  EXPECT_EQ(notified, 0);  // filling selects without setting
  module->SetCurrentOption(ContentColor::Red);
  EXPECT_EQ(notified, 0);
  module->OnClickNext();
  EXPECT_EQ(car->Color, ContentColor::Green);
  module->OnClickPrevious();
  module->OnClickPrevious();
  EXPECT_EQ(car->Color, ContentColor::Blue);  // wrapped
  // One notice for each step: Red to Green, back to Red, then round past the start to Blue.
  EXPECT_EQ(notified, 3);
  EXPECT_TRUE(Marked(ContentColor::Blue));
  EXPECT_FALSE(Marked(ContentColor::Red));
}

TEST_F(ColorModuleTest, ADefaultNotOfferedKeepsTheSelectionAndAButtonPerValueIsReused) {
  module->UpdateOptions(&kRgb, ContentColor::Green);
  LE_ColorButton* green = module->ButtonOf(ContentColor::Green);
  // Two infos of one colour give two options but share one button. Cyan is in neither, so the
  // selection stays Green.
  const std::vector<LE_ContentColorInfo> twice = {{ContentColor::Green, "g1"}, {ContentColor::Green, "g2"}};
  module->UpdateOptions(&twice, ContentColor::Cyan);
  EXPECT_EQ(module->CurrentOption(), ContentColor::Green);
  EXPECT_EQ(module->ButtonOf(ContentColor::Green), green);
  EXPECT_EQ(green->colorImage->sprite, "g2");  // the later info's display
  EXPECT_FALSE(module->ButtonOf(ContentColor::Red)->gameObject().activeSelf());
  EXPECT_EQ(module->Options().size(), 2u);
  const std::vector<LE_ContentColorInfo> none;
  module->UpdateOptions(&none, ContentColor::Red);
  module->OnClickNext();  // nothing to step
  // Still the fixture's red: filling moved the selection to Green without writing to the car.
  EXPECT_EQ(car->Color, ContentColor::Red);
}

TEST_F(ColorModuleTest, ThePickedButtonPulsesOnceAndALaterPickStopsItAtRest) {
  module->UpdateOptions(&kRgb, ContentColor::Red);
  engine::Transform& red = module->ButtonOf(ContentColor::Red)->transform();
  engine::Transform& green = module->ButtonOf(ContentColor::Green)->transform();
  // The pulse is near its peak of 1.1 at 0.15 seconds and over by 0.35, so 0.1 seconds catches red
  // on the way up.
  engine.RunFor(0.1);
  EXPECT_GT(red.localScale.x, 1.02f);
  module->OnClickNext();
  EXPECT_EQ(red.localScale, engine::Vector3(1, 1, 1));  // left at once, at rest
  EXPECT_FALSE(engine::Tweens::IsTweeningTarget(&red.gameObject()));
  engine.RunFor(0.15);
  EXPECT_NEAR(green.localScale.x, 1.1f, 0.01f);
  engine.RunFor(0.2);
  EXPECT_EQ(green.localScale, engine::Vector3(1, 1, 1));
  EXPECT_FALSE(engine::Tweens::IsTweeningTarget(&green.gameObject()));
}

}  // namespace
}  // namespace Velmora::LevelEditor
