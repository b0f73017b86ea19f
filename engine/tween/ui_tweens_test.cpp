#include "engine/tween/ui_tweens.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

TEST_F(EngineFixture, UITweensReachTheirEndValues) {
  GameObject* object = GameObject::CreateUI("Panel");
  auto* group = object->AddComponent<CanvasGroup>();
  auto* text = object->AddComponent<Text>();
  Tweens::AnchorPos(*object->rectTransform(), {30, -40}, 0.2f);
  Tweens::SizeDelta(*object->rectTransform(), {300, 60}, 0.2f);
  Tweens::Fade(*group, 0, 0.2f);
  Tweens::TextColor(*text, Color::white(), 0.2f);
  engine.RunFor(0.1);
  EXPECT_GT(group->alpha, 0);
  engine.RunFor(0.2);
  EXPECT_EQ(object->rectTransform()->anchoredPosition, (Vector2{30, -40}));
  EXPECT_EQ(object->rectTransform()->sizeDelta, (Vector2{300, 60}));
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(text->color, Color::white());
}

}  // namespace
}  // namespace engine
