/*
 * Checks layout, hit rules, hit order and the choice of the current event system on a fixed
 * 1080x1920 screen, so that expected rects can be written as plain pixels. The fixture supplies
 * one event system and one canvas with a raycaster; the tests add widgets below that canvas and
 * ask through IsPointerOverUI, RaycastAll or ScreenRectOf.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/time/application.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

class UiRaycastTest : public EngineFixture {
 protected:
  UiRaycastTest() {
    // Screen's size is static and outlives the test, so it is saved here and put back in the
    // destructor.
    savedWidth_ = Screen::width;
    savedHeight_ = Screen::height;
    Screen::SetResolution(1080, 1920);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = GameObject::CreateUI("Canvas");
    raycaster = canvas->AddComponent<GraphicRaycaster>();
  }
  ~UiRaycastTest() override { Screen::SetResolution(savedWidth_, savedHeight_); }

  // A graphic at a lower-left-anchored pixel rect.
  Graphic* Widget(const char* name, Rect at, GameObject* parent = nullptr) {
    GameObject* go = GameObject::CreateUI(name, parent != nullptr ? parent : canvas);
    RectTransform& rect = *go->rectTransform();
    // With anchors and pivot all at (0, 0), anchoredPosition is the offset from the parent's
    // lower-left corner and sizeDelta is the size itself.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0, 0};
    rect.anchoredPosition = {at.x, at.y};
    rect.sizeDelta = {at.width, at.height};
    return go->AddComponent<Graphic>();
  }

  GameObject* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;

 private:
  int savedWidth_ = 0, savedHeight_ = 0;
};

}  // namespace

TEST_F(UiRaycastTest, RectTransformsLieOnTheScreenByAnchorsPivotSizeAndScale) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scale;
    Rect screen;
  };
  // In "top-right corner" the anchors meet at (1080, 1920), the offset puts the pivot at (1070,
  // 1910), and pivot (1, 1) with size 200x50 puts the lower-left corner at (870, 1860). In
  // "stretched with margins" the size is 1080 - 40 by 1920 - 40, centred on (540, 960), which
  // leaves 20 on each side.
  const Case cases[] = {
      {"lower-left pixels", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100}, 1, {100, 200, 300, 100}},
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, 1, {490, 910, 100, 100}},
      {"full screen", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, 1, {0, 0, 1080, 1920}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}, 1, {20, 20, 1040, 1880}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 50}, 1, {870, 1860, 200, 50}},
      {"scaled about its pivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, 2, {440, 860, 200, 200}},
      {"scaled to nothing", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, 0, {540, 960, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::CreateUI(c.name, canvas);
    RectTransform& rect = *go->rectTransform();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;
    rect.localScale = {c.scale, c.scale, 1};
    // The inputs are whole numbers and halves, which floats hold exactly, so the expected rects
    // need no tolerance.
    EXPECT_EQ(ScreenRectOf(rect), c.screen);
  }

  // Children lie in their parent's rect, and its scale carries over to them.
  Graphic* parent = Widget("Parent", {100, 200, 400, 400});
  // The child's corner is the parent's plus its own offset: (100 + 10, 200 + 20).
  Graphic* child = Widget("Child", {10, 20, 50, 50}, &parent->gameObject());
  EXPECT_EQ(ScreenRectOf(*child->gameObject().rectTransform()), (Rect{110, 220, 50, 50}));
  // Scaling doubles the child's offset as well as its size: 100 + 2 * 10 = 120, 200 + 2 * 20 =
  // 240, and 50 becomes 100.
  parent->gameObject().rectTransform()->localScale = {2, 2, 1};  // pivot at the parent's lower-left
  EXPECT_EQ(ScreenRectOf(*child->gameObject().rectTransform()), (Rect{120, 240, 100, 100}));
}

TEST_F(UiRaycastTest, OnlyAnActiveRaycastTargetUnderThePointerIsHit) {
  Graphic* button = Widget("Button", {100, 200, 300, 100});
  struct Case {
    const char* name;
    Vector2 pointer;
    bool hit;
  };
  // The button spans x 100 to 400 and y 200 to 300, so (400, 300) is the first point outside at
  // its upper-right corner.
  const Case cases[] = {
      {"inside", {250, 250}, true},
      {"lower-left corner", {100, 200}, true},
      {"upper-right corner", {400, 300}, false},
      {"left of it", {99, 250}, false},
      {"above it", {250, 301}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointerOverUI(c.pointer), c.hit) << c.name;

  // Each switch is turned back on before the next goes off, so a miss has a single cause. The
  // closing EXPECT_TRUE shows that the button can still be hit after all of them.
  const Vector2 inside{250, 250};
  button->raycastTarget = false;
  EXPECT_FALSE(IsPointerOverUI(inside)) << "not a raycast target";
  button->raycastTarget = true;
  button->SetEnabled(false);
  EXPECT_FALSE(IsPointerOverUI(inside)) << "disabled";
  button->SetEnabled(true);
  button->gameObject().SetActive(false);
  EXPECT_FALSE(IsPointerOverUI(inside)) << "inactive";
  button->gameObject().SetActive(true);
  canvas->SetActive(false);
  EXPECT_FALSE(IsPointerOverUI(inside)) << "inactive canvas";
  canvas->SetActive(true);
  raycaster->SetEnabled(false);
  EXPECT_FALSE(IsPointerOverUI(inside)) << "a canvas whose raycaster is off takes no touches";
  raycaster->SetEnabled(true);
  EXPECT_TRUE(IsPointerOverUI(inside));

  // A graphic on a plain object has no screen rect.
  GameObject* plain = GameObject::Create("Plain");
  // Enabled and a raycast target by default, so the missing RectTransform is what makes the
  // raycast fail.
  Graphic* stray = plain->AddComponent<Graphic>();
  Rect unused;
  EXPECT_FALSE(stray->TryGetScreenRect(unused));
  EXPECT_FALSE(stray->Raycast(inside));
}

TEST_F(UiRaycastTest, FullScreenBlockerCatchesEveryPointer) {
  GameObject* blocker = GameObject::CreateUI("Blocker", canvas);
  // Anchors on the parent's corners with a zero sizeDelta make the rect equal to the parent's. The
  // pivot needs no setting: it shifts the reference point and the local rect by equal and opposite
  // amounts.
  blocker->rectTransform()->anchorMin = {0, 0};
  blocker->rectTransform()->anchorMax = {1, 1};
  blocker->rectTransform()->sizeDelta = {0, 0};
  blocker->AddComponent<Graphic>();
  // The corners of the screen and its middle; (1079, 1919) is the last whole pixel inside, as 1080
  // and 1920 are already out.
  for (Vector2 p : {Vector2{0, 0}, Vector2{540, 960}, Vector2{1079, 1919}}) EXPECT_TRUE(IsPointerOverUI(p));
  blocker->SetActive(false);
  EXPECT_FALSE(IsPointerOverUI({540, 960}));
}

// The pointer at (155, 155) lies in Back, Front and PopupButton, which spans 150 to 160 both ways.
// HiddenButton covers the whole screen, so it would add a fourth hit if its inactive canvas were
// cast into.
TEST_F(UiRaycastTest, RaycastAllCollectsEveryActiveCanvasTopmostFirst) {
  Graphic* back = Widget("Back", {0, 0, 500, 500});
  Graphic* front = Widget("Front", {100, 100, 100, 100});
  // A nested canvas casts for itself: its graphics are not counted twice.
  GameObject* popup = GameObject::CreateUI("Popup", canvas);
  popup->rectTransform()->anchorMin = {0, 0};
  popup->rectTransform()->anchorMax = {1, 1};
  popup->rectTransform()->sizeDelta = {0, 0};
  popup->AddComponent<GraphicRaycaster>();
  Graphic* popupButton = Widget("PopupButton", {150, 150, 10, 10}, popup);
  GameObject* hidden = GameObject::CreateUI("Hidden");
  hidden->AddComponent<GraphicRaycaster>();
  Widget("HiddenButton", {0, 0, 1080, 1920}, hidden);
  hidden->SetActive(false);

  ASSERT_NE(EventSystem::current(), nullptr);
  PointerEventData pointer(EventSystem::current());
  pointer.position = {155, 155};
  // Starts with a dummy entry, which would make the count 4 if RaycastAll only appended.
  std::vector<RaycastResult> hits{RaycastResult{}};  // cleared first
  EventSystem::current()->RaycastAll(pointer, hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject, &front->gameObject());
  EXPECT_EQ(hits[1].gameObject, &back->gameObject());
  EXPECT_EQ(hits[0].module, raycaster);
  EXPECT_GT(hits[0].depth, hits[1].depth);
  // The popup's hit comes last because its raycaster was created after the canvas's; depth
  // compares only hits of one raycaster.
  EXPECT_EQ(hits[2].gameObject, &popupButton->gameObject());
  EXPECT_EQ(hits[2].screenPosition, (Vector2{155, 155}));
  EXPECT_TRUE(hits[2].isValid());
}

// Takes the two systems out in different ways, the first by disabling the component and the second
// by deactivating its object, as current() must pass over both.
TEST_F(UiRaycastTest, CurrentEventSystemIsTheFirstActiveEnabledOne) {
  EventSystem* first = EventSystem::current();
  ASSERT_NE(first, nullptr);
  EventSystem* second = GameObject::Create("Other")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), first);
  first->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
}
