#include "kit/core/ui_rect_extensions.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "kit/core/extensions.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using engine::Vector2;
using ZIDeroRor::UI::AnchorPresets;
using ZIDeroRor::UI::PivotPresets;

class UIRectExtensionsTest : public EngineFixture {
 protected:
  engine::RectTransform& rect = *engine::GameObject::CreateUI("Panel")->rectTransform();
};

TEST_F(UIRectExtensionsTest, AnchorPresets) {
  struct Case {
    AnchorPresets preset;
    Vector2 min, max;
  };
  const Case cases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
      {AnchorPresets::TopRight, {1, 1}, {1, 1}},
      {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
      {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
      {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
      {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
      {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
      {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
      {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
      {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
      {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
      {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    rect.anchorMin = rect.anchorMax = {0.25f, 0.75f};
    UIRectExtensions::SetAnchor(rect, c.preset, 3, -4);
    EXPECT_EQ(rect.anchorMin, c.min);
    EXPECT_EQ(rect.anchorMax, c.max);
    EXPECT_EQ(rect.anchoredPosition, Vector2(3, -4));
  }
  // BottomStretch, and values outside the table, move the rectangle and keep its anchors.
  for (AnchorPresets preset : {AnchorPresets::BottomStretch, static_cast<AnchorPresets>(42)}) {
    rect.anchorMin = {0.25f, 0.75f};
    rect.anchorMax = {0.5f, 1};
    UIRectExtensions::SetAnchor(rect, preset, 10, 20);
    EXPECT_EQ(rect.anchoredPosition, Vector2(10, 20));
    EXPECT_EQ(rect.anchorMin, Vector2(0.25f, 0.75f));
    EXPECT_EQ(rect.anchorMax, Vector2(0.5f, 1));
  }
}

TEST_F(UIRectExtensionsTest, PivotsAndSizes) {
  UIRectExtensions::SetPivot(rect, PivotPresets::TopRight);
  EXPECT_EQ(rect.pivot, Vector2(1, 1));
  UIRectExtensions::SetPivot(rect, PivotPresets::BottomCenter);
  EXPECT_EQ(rect.pivot, Vector2(0.5f, 0));
  UIRectExtensions::SetPivot(rect, static_cast<PivotPresets>(9));
  EXPECT_EQ(rect.pivot, Vector2(0.5f, 0));

  rect.sizeDelta = {100, 50};
  UIRectExtensions::SetSizeX(rect, 30);
  UIRectExtensions::SetSizeY(rect, 40);
  EXPECT_EQ(rect.sizeDelta, Vector2(30, 40));
}

TEST_F(UIRectExtensionsTest, EdgeInsetsMoveOneEdgeEach) {
  UIRectExtensions::SetAnchor(rect, AnchorPresets::StretchAll);
  rect.sizeDelta = {0, 0};
  UIRectExtensions::SetLeft(rect, 10);
  EXPECT_EQ(rect.offsetMin(), Vector2(10, 0));
  EXPECT_EQ(rect.offsetMax(), Vector2(0, 0));
  UIRectExtensions::SetRight(rect, 20);
  UIRectExtensions::SetTop(rect, 5);
  UIRectExtensions::SetBottom(rect, 7);
  // Right and top are stored negated, so positive values move those edges inwards too.
  EXPECT_EQ(rect.offsetMin(), Vector2(10, 7));
  EXPECT_EQ(rect.offsetMax(), Vector2(-20, -5));
}

TEST_F(UIRectExtensionsTest, ToggleSwitchesEveryEffectOfTheListAndSkipsMissingOnes) {
  auto* glow = engine::GameObject::Create("Glow")->AddComponent<engine::ParticleSystem>();
  auto* sparks = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
  glow->main.loop = sparks->main.loop = true;
  engine::ParticleSystem* effects[] = {glow, nullptr, sparks};
  Extensions::Toggle(effects, true);
  EXPECT_TRUE(glow->isPlaying());
  EXPECT_TRUE(sparks->isPlaying());
  Extensions::Toggle(effects, false);
  EXPECT_TRUE(glow->isStopped());
  EXPECT_TRUE(sparks->isStopped());
}

TEST(ExtensionsTest, MonthsAndWeekDays) {
  EXPECT_EQ(Extensions::ToMonth(1), Month::January);
  EXPECT_EQ(Extensions::ToMonth(7), Month::July);
  EXPECT_EQ(static_cast<int>(Extensions::ToMonth(12)), 4096);
  EXPECT_EQ(Extensions::ToMonth(0), Month::January);
  EXPECT_EQ(Extensions::ToMonth(13), Month::January);
  EXPECT_EQ(Extensions::ToMonth(-1), Month::January);

  for (int day = 0; day <= 6; ++day)
    EXPECT_EQ(Extensions::ConvertDayOfWeekToWeek(static_cast<engine::DayOfWeek>(day)),
              static_cast<engine::DayOfWeek>(day));
  try {
    Extensions::ConvertDayOfWeekToWeek(static_cast<engine::DayOfWeek>(7));
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "dayOfWeek: Invalid DayOfWeek value");
  }
}

}  // namespace
