/*
 * Runs UI tweens on the fixture's engine and checks the values they leave and the names the text
 * view shows for them.
 */
#include "engine/tween/ui_tweens.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/tween/tweens.hpp"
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
  // Halfway through the 0.2 second tweens, so the fade must not have finished yet.
  engine.RunFor(0.1);
  EXPECT_GT(group->alpha, 0);
  // Brings the total to 0.3 seconds, past the end; the exact comparisons need the tweens to land
  // on their end values.
  engine.RunFor(0.2);
  EXPECT_EQ(object->rectTransform()->anchoredPosition, (Vector2{30, -40}));
  EXPECT_EQ(object->rectTransform()->sizeDelta, (Vector2{300, 60}));
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(text->color, Color::white());
}

// The text view names the tweens playing on a line's object: a named one on
// the object or one of its components, while it plays and not paused.
TEST_F(EngineFixture, TheTextViewNamesTheTweensPlayingOnAnObject) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* light = GameObject::CreateUI("Light", canvas);
  auto* image = light->AddComponent<Image>();
  image->sprite = "light";
  GameObject* back = GameObject::CreateUI("Back", canvas);
  back->AddComponent<Image>()->sprite = "back";
  const auto view = [] { return UI::TextView(); };

  Tween fade = Tweens::Fade(*image, 0.5f, 1).SetId("Glow");
  Tweens::RotateZ(back->transform(), 90, 2).SetId("Turn");
  // Outlasts the whole test, so the bare Light lines below also show that an id which is not text
  // stays unlisted.
  Tweens::Fade(*image, 0.5f, 2).SetId(image);  // not a name: unlisted
  engine.Step(0.1);
  EXPECT_EQ(view(), (std::vector<std::string>{"Canvas", "  Light <light> (tween Glow)", "  Back <back> (tween Turn)"}));
  fade.Pause();
  engine.Step(0.1);
  // Index 1 is the Light line, just after Canvas.
  EXPECT_EQ(view()[1], "  Light <light>");
  fade.Play();
  // Glow had run 0.1 of its 1 second before the pause, so this finishes it, while Turn is at about
  // 1.2 of 2 seconds.
  engine.RunFor(1.0);
  EXPECT_EQ(view(), (std::vector<std::string>{"Canvas", "  Light <light>", "  Back <back> (tween Turn)"}));
}

}  // namespace
}  // namespace engine
