/*
 * Checks the order of the sorting layers and how a renderer and a group take a layer by name. The
 * layer list outlives a single test, so the fixture restores it after each one.
 */
#include "engine/core/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

class SpriteRendererTest : public EngineFixture {
 protected:
  ~SpriteRendererTest() override { SortingLayers::Reset(); }
};

TEST_F(SpriteRendererTest, LayersDrawInTheirOrderAndNewOnesGoInFront) {
  EXPECT_EQ(SortingLayers::Value("Default"), 0);
  EXPECT_LT(SortingLayers::Value("Car"), SortingLayers::Value("Top"));
  SortingLayers::Add("Overlay");
  SortingLayers::Add("Car");  // already there: keeps its place
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Car", "Top", "Overlay"}));

  auto* sprite = GameObject::Create("car")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->sortingLayerName(), "Default");
  sprite->SetSortingLayerName("Top");
  sprite->sortingOrder = 3;
  // Default is 0, Car 1 and Top 2; Overlay was appended at 3 and shifts none of them.
  EXPECT_EQ(sprite->sortingLayerValue(), 2);
  EXPECT_EQ(sprite->sortingOrder, 3);
}

TEST_F(SpriteRendererTest, UnknownLayerIsLoggedAndFallsBackToDefault) {
  auto* group = GameObject::Create("car")->AddComponent<SortingGroup>();
  // Moves off Default first, so the check below sees the fallback and not the initial value.
  group->SetSortingLayerName("Top");
  group->SetSortingLayerName("Roof");
  EXPECT_EQ(group->sortingLayerName(), "Default");
  EXPECT_TRUE(log.Contains("Unknown sorting layer \"Roof\"; using \"Default\""));
}

}  // namespace
}  // namespace engine
