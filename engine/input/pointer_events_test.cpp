/*
 * Drives pointer events end to end: tests queue device input, run Step, and check what recorder
 * components on scene objects were handed. The fixture supplies an event system, a raycasting
 * camera and a small screen whose scale makes pixel positions easy to work out by hand. Nothing is
 * delivered until Step runs, so expectations follow a Step, and the point where a test calls it
 * decides which inputs share a frame. The box geometry test is the exception and asks the collider
 * directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/input/camera.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/physics_raycast.hpp"
#include "engine/input/pointer_events.hpp"
#include "engine/time/application.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

// Notes every press it is handed.
class PressRecorder : public Component, public IPointerDownHandler {
 public:
  std::vector<PointerEventData> presses;
  bool fail = false;
  void OnPointerDown(const PointerEventData& eventData) override {
    // Recorded before the throw, so a failing handler still counts its press.
    presses.push_back(eventData);
    if (fail) throw std::runtime_error("the handler broke");
  }
};

// An orthographic camera at the origin showing 20 x 10 world units on a
// 200 x 100 screen: ten pixels a unit, world (0, 0) at screen (100, 50).
class PointerEventsTest : public EngineFixture {
 protected:
  PointerEventsTest() {
    // Screen's size is static and outlives the fixture, so the destructor puts it back for later
    // tests.
    savedWidth_ = Screen::width;
    savedHeight_ = Screen::height;
    Screen::SetResolution(200, 100);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Ten units in front of the boxes at z 0; a box with a smaller z is nearer to this camera.
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    // Half the visible height: 5 gives 10 units over 100 pixels, hence ten pixels a unit.
    camera->orthographicSize = 5;
    cameraObject->AddComponent<Physics2DRaycaster>();
  }
  ~PointerEventsTest() override { Screen::SetResolution(savedWidth_, savedHeight_); }

  // A unit box at (x, y, z) with a recorder on it.
  PressRecorder* Target(const char* name, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(at);
    object->AddComponent<BoxCollider2D>();
    return object->AddComponent<PressRecorder>();
  }
  // World (3, 0) becomes screen (130, 50), and (-3.2, 0.3) becomes (68, 53).
  static Vector2 ScreenOf(float worldX, float worldY) { return {100 + worldX * 10, 50 + worldY * 10}; }
  // Press and release are queued together, so a single Step delivers both and no press is left
  // held for the next call.
  void Touch(Vector2 screen) {
    Touchscreen::current()->Press(screen);
    Touchscreen::current()->Release();
    Step();
  }

  Camera* camera = nullptr;

 private:
  int savedWidth_ = 0, savedHeight_ = 0;
};

TEST_F(PointerEventsTest, APressOnAColliderReachesItsHandlerAndOnlyThat) {
  PressRecorder* left = Target("Left", {-3, 0, 0});
  PressRecorder* right = Target("Right", {3, 0, 0});
  // The left box spans x from -3.5 to -2.5 and y from -0.5 to 0.5, so the point is inside but off
  // centre. A recorded position taken from the object instead of the pointer would fail below.
  Touch(ScreenOf(-3.2f, 0.3f));
  ASSERT_EQ(left->presses.size(), 1u);
  EXPECT_TRUE(right->presses.empty());
  EXPECT_EQ(left->presses[0].position, ScreenOf(-3.2f, 0.3f));
  EXPECT_EQ(left->presses[0].pointerCurrentRaycast.gameObject, &left->gameObject());

  // The boxes' inner edges are at x -2.5 and 2.5, so the point misses both and the total stays at
  // the one earlier press.
  Touch(ScreenOf(0, 0));
  EXPECT_EQ(left->presses.size() + right->presses.size(), 1u) << "nothing between them";

  InputSystem::RemoveDevice<Touchscreen>();
  Mouse::current()->PressLeft(ScreenOf(3, 0));
  Step();
  EXPECT_EQ(right->presses.size(), 1u) << "the mouse presses like a finger";
  // The button is still down from PressLeft, so this move passes onto the left box as part of a
  // held press.
  Mouse::current()->MoveTo(ScreenOf(-3, 0));
  Step();
  EXPECT_EQ(left->presses.size(), 1u) << "moving a held button presses nothing";
}

TEST_F(PointerEventsTest, ThePressGoesToTheFirstHitOnly) {
  struct Case {
    const char* name;
    bool uiOver;  // a UI panel over the whole screen
    bool nearerBox;
    bool handlerOnParent;
    bool pressed;
  };
  // The columns after the name follow the struct: uiOver, nearerBox, handlerOnParent, pressed.
  const Case cases[] = {
      {"UI over the collider absorbs the press", true, false, false, false},
      {"a nearer collider without a handler takes it", false, true, false, false},
      {"a handler on the collider's parent gets it", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    PressRecorder* target = Target("Target", {0, 0, 0});
    made.push_back(&target->gameObject());
    if (c.uiOver) {
      GameObject* canvas = GameObject::CreateUI("Canvas");
      canvas->AddComponent<GraphicRaycaster>();
      GameObject* panel = GameObject::CreateUI("Panel", canvas);
      // Anchors at opposite corners with no extra size stretch the panel over its whole parent, so
      // it lies under the touch wherever that lands.
      panel->rectTransform()->anchorMin = {0, 0};
      panel->rectTransform()->anchorMax = {1, 1};
      panel->rectTransform()->sizeDelta = {0, 0};
      panel->AddComponent<Graphic>();
      made.push_back(canvas);
    }
    if (c.nearerBox) {
      GameObject* cover = GameObject::Create("Cover");
      // Depth -1 is nearer the camera than the target's 0, so this box is the first hit. It has no
      // handler, and the press must not fall through to the target.
      cover->transform().SetPosition({0, 0, -1});
      cover->AddComponent<BoxCollider2D>();
      made.push_back(cover);
    }
    PressRecorder* heard = target;
    if (c.handlerOnParent) {
      GameObject* parent = GameObject::Create("Parent");
      heard = parent->AddComponent<PressRecorder>();
      GameObject* child = GameObject::Create("Child", parent);
      child->AddComponent<BoxCollider2D>();
      // The target's box lies at the same place and depth as the child's and was created first, so
      // it would take the press if left active.
      target->gameObject().SetActive(false);
      made.push_back(parent);
    }
    Touch(ScreenOf(0.1f, 0.1f));
    EXPECT_EQ(heard->presses.size(), c.pressed ? 1u : 0u);
    // Leftover boxes or panels would cover the next case's target. The panel is a child of the
    // canvas, so only the canvas is listed.
    for (GameObject* object : made) DestroyImmediate(object);
  }
}

TEST_F(PointerEventsTest, NoEventReachesAnOffHandlerOrColliderOrWithoutAnEventSystem) {
  PressRecorder* target = Target("Target", {0, 0, 0});
  auto* collider = target->gameObject().GetComponent<BoxCollider2D>();
  const Vector2 on = ScreenOf(0, 0);

  // Each step switches off one link, touches, and switches it back on before the next, so every
  // silent touch has a single cause. The shared check comes after all four.
  target->SetEnabled(false);
  Touch(on);
  target->SetEnabled(true);
  collider->SetEnabled(false);
  Touch(on);
  collider->SetEnabled(true);
  camera->SetEnabled(false);
  Touch(on);
  camera->SetEnabled(true);
  DestroyImmediate(&EventSystem::current()->gameObject());
  Touch(on);
  EXPECT_TRUE(target->presses.empty());

  // The control: with everything on again the same touch arrives, so the silence above did not
  // come from a badly placed target.
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Touch(on);
  EXPECT_EQ(target->presses.size(), 1u);
}

TEST_F(PointerEventsTest, AFailingHandlerIsLogged) {
  PressRecorder* target = Target("Target", {0, 0, 0});
  target->fail = true;
  Touch(ScreenOf(0, 0));
  EXPECT_EQ(target->presses.size(), 1u);
  // The exception text must reach the log, and Step must return normally for the test to get here.
  EXPECT_TRUE(log.ContainsPart("the handler broke"));
}

TEST_F(PointerEventsTest, ABoxFollowsItsObjectsPlaceScaleAndRotation) {
  struct Case {
    const char* name;
    Vector2 size, offset;
    Vector3 scale;
    float rotation;
    Vector2 point;  // relative to the object's position
    bool inside;
  };
  // Mirrored: 1.4 / -3 is about -0.47 in local units, still within the half width of 0.5. Rotated
  // by 90 degrees, the 4-wide box stands upright, so 1.9 along world y falls within its half width
  // of 2, while 1.9 along world x exceeds its half height of 0.5.
  const Case cases[] = {
      {"the centre", {1, 1}, {0, 0}, {1, 1, 1}, 0, {0, 0}, true},
      {"the lower-left edge belongs to it", {1, 1}, {0, 0}, {1, 1, 1}, 0, {-0.5f, -0.5f}, true},
      {"the upper-right edge does not", {1, 1}, {0, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, false},
      {"its size", {4, 2}, {0, 0}, {1, 1, 1}, 0, {1.9f, 0.9f}, true},
      {"its offset", {1, 1}, {2, 0}, {1, 1, 1}, 0, {2.2f, 0}, true},
      {"the object's scale", {1, 1}, {0, 0}, {3, 3, 1}, 0, {1.4f, -1.4f}, true},
      {"a mirrored scale", {1, 1}, {0, 0}, {-3, 1, 1}, 0, {1.4f, 0}, true},
      {"a zero scale", {1, 1}, {0, 0}, {0, 1, 1}, 0, {0, 0}, false},
      {"the object's rotation", {4, 1}, {0, 0}, {1, 1, 1}, 90, {0, 1.9f}, true},
      {"rotated away", {4, 1}, {0, 0}, {1, 1, 1}, 90, {1.9f, 0}, false},
  };
  for (const Case& c : cases) {
    GameObject* object = GameObject::Create(c.name);
    // Away from the origin, so a check that ignored the object's position would fail. The edge
    // cases add halves to whole numbers, which floats hold exactly, so they land right on the
    // edge.
    object->transform().SetPosition({5, -2, 0});
    object->transform().localScale = c.scale;
    object->transform().localRotationZ = c.rotation;
    auto* box = object->AddComponent<BoxCollider2D>();
    box->size = c.size;
    box->offset = c.offset;
    // Called directly, so no camera, raycast or Step takes part.
    EXPECT_EQ(box->OverlapPoint(Vector2{5, -2} + c.point), c.inside) << c.name;
    DestroyImmediate(object);
  }
}

}  // namespace

// Notes the presses and releases it is handed.
class HoldRecorder : public PressRecorder, public IPointerUpHandler {
 public:
  std::vector<Vector2> releases;
  // Keeps where the pointer was at release, which may be far from this object.
  void OnPointerUp(const PointerEventData& eventData) override { releases.push_back(eventData.position); }
};

TEST_F(PointerEventsTest, TheReleaseGoesToWhatTookThePressWhereverThePointerIs) {
  GameObject* object = GameObject::Create("Held");
  object->AddComponent<BoxCollider2D>();
  auto* held = object->AddComponent<HoldRecorder>();
  PressRecorder* other = Target("Other", {3, 0, 0});

  Touchscreen::current()->Press(ScreenOf(0, 0));
  Step();
  EXPECT_TRUE(held->releases.empty()) << "held, not released";
  // The held object has no drag handler, so the move only carries the pointer over the other box,
  // which must see neither a press nor the release.
  Touchscreen::current()->MoveTo(ScreenOf(3, 0));
  Touchscreen::current()->Release();
  Step();
  ASSERT_EQ(held->releases.size(), 1u);
  EXPECT_EQ(held->releases[0], ScreenOf(3, 0));
  EXPECT_TRUE(other->presses.empty());

  // This press is taken by the other box, which has no release handler, so the count on the held
  // object stays at one.
  Touch(ScreenOf(3, 0));
  EXPECT_EQ(held->releases.size(), 1u) << "a press elsewhere is released elsewhere";

  Touchscreen::current()->Press(ScreenOf(0, 0));
  Step();
  // Deactivated between press and release, after it was recorded as the taker, so the check has to
  // happen at release time.
  object->SetActive(false);
  Touchscreen::current()->Release();
  Step();
  EXPECT_EQ(held->releases.size(), 1u) << "an inactive object hears no release";
}

namespace {

// Notes each drag event it is handed, and a release, in order.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                     public IPointerUpHandler {
 public:
  std::vector<std::string> events;
  // Begin and end note the position but a drag notes its delta, so the strings also show which
  // values each event carried.
  void OnBeginDrag(const PointerEventData& e) override { events.push_back("begin at " + Place(e.position)); }
  void OnDrag(const PointerEventData& e) override { events.push_back("drag by " + Place(e.delta)); }
  void OnEndDrag(const PointerEventData& e) override { events.push_back("end at " + Place(e.position)); }
  void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }

 private:
  static std::string Place(Vector2 at) {
    // The cast drops fractions; the tests use whole pixels, so nothing is lost.
    return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
  }
};

}  // namespace

TEST_F(PointerEventsTest, APressedPointerMovedPastTheThresholdDragsWhatTookItUntilItsRelease) {
  GameObject* object = GameObject::Create("Dragged");
  object->transform().SetPosition({0, 0, 0});
  object->AddComponent<BoxCollider2D>();
  auto* dragged = object->AddComponent<DragRecorder>();
  Touchscreen* finger = Touchscreen::current();

  finger->Press({100, 50});
  Step();
  finger->MoveTo({105, 55});  // seven pixels: under the threshold of ten
  Step();
  EXPECT_TRUE(dragged->events.empty());
  // Exactly ten pixels from the press, which is enough to begin. This move and the next share one
  // Step yet are delivered one by one.
  finger->MoveTo({110, 50});
  finger->MoveTo({150, 20});
  Mouse::current()->MoveTo({0, 0});  // not the pointer that pressed
  finger->Release();
  Step();
  // The first delta runs from the last seen point, (105, 55) to (110, 50), not from the press. The
  // second is (150, 20) minus (110, 50). The release notifies "up" before "end".
  const std::vector<std::string> seen{"begin at 110,50", "drag by 5,-5", "drag by 40,-30", "up", "end at 150,20"};
  EXPECT_EQ(dragged->events, seen);
  dragged->events.clear();

  // Pressed and released in place, so dragging never began and no end is sent.
  Touch({100, 50});
  EXPECT_EQ(dragged->events, std::vector<std::string>{"up"}) << "a tap is no drag";
}

TEST_F(PointerEventsTest, ADragGoesToTheNearestHandlerAndStopsWithItsObject) {
  struct Case {
    const char* name;
    bool onParent;      // the handler sits on the hit object's parent
    bool otherPointer;  // the mouse pressed after the finger, which moves
    bool deactivate;    // the object goes inactive before the release
    std::vector<std::string> seen;
  };
  // One 30-pixel move passes the threshold, so it yields both the begin and a drag by the full 30.
  // In the second case the lone "up" comes from the mouse, whose press replaced the finger's.
  const Case cases[] = {
      {"a parent's handler takes the drag", true, false, false, {"begin at 130,50", "drag by 30,0", "up", "end at 130,50"}},
      {"another pointer's move drags nothing", false, true, false, {"up"}},
      {"an inactive object hears no end", false, false, true, {"begin at 130,50", "drag by 30,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* root = GameObject::Create("Root");
    // With a child, the box is on the child and the recorder on the root, so drag and release
    // alike must climb to the parent.
    GameObject* hit = c.onParent ? GameObject::Create("Child", root) : root;
    hit->AddComponent<BoxCollider2D>();
    auto* dragged = root->AddComponent<DragRecorder>();
    Touchscreen::current()->Press({100, 50});
    if (c.otherPointer) Mouse::current()->PressLeft({100, 50});  // the later press is the one that counts
    Step();
    Touchscreen::current()->MoveTo({130, 50});
    Step();
    // The begin and drag are already recorded by now, so only the "up" and "end" can go missing.
    if (c.deactivate) root->SetActive(false);
    // Released in every case; where the mouse never pressed, this matches no recorded press and
    // sends nothing.
    Mouse::current()->ReleaseLeft();
    Touchscreen::current()->Release();
    Step();
    EXPECT_EQ(dragged->events, c.seen);
    DestroyImmediate(root);
  }
}
