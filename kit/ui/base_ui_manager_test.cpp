/*
 * Checks the manager's rules for making, showing, hiding and releasing elements by driving a
 * simulated engine frame by frame. The fixture registers small templates and makes one manager.
 * The element classes count the Init, Show and OnHide calls they get, so a test can tell a fresh
 * element from a kept one and a real show from a skipped one. Shows and waits are tasks that make
 * progress only while frames run, so a test either pumps the engine through Await or checks the
 * state between two frames on purpose. Rules common to several layers run from a table of function
 * pointers, one row per layer, near the end.
 */
#include "kit/ui/base_ui_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/awaitables.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/text_view.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// Counts what the base calls, so a test sees Init, Show and OnHide.
template <typename Base>
class Counted : public Base {
 public:
  // These count different things: inits and shows count calls, while hides counts OnHide events. A
  // Hide that is ignored, or a release without a hide, therefore leaves hides unchanged.
  int inits = 0, shows = 0, hides = 0;
  std::any data;
  void Init() override {
    ++inits;
    Base::Init();
    // Added after Base::Init has returned, so hides counts from the end of Init onwards. The
    // lambda keeps a bare this, which holds because the event is a member of the same object.
    Base::OnHide.Add(std::function<void()>([this] { ++hides; }));
  }
  void Show(std::any shown) override {
    ++shows;
    // Copied before the move on the next line, so that the test can read what was passed even
    // after the base has consumed it.
    data = shown;
    Base::Show(std::move(shown));
  }
};

class PopupA : public Counted<BasePopup> {};
class PopupB : public Counted<BasePopup> {};
class PopupSlow : public Counted<BasePopup> {};  // with show and hide sequences
class ScreenA : public Counted<BaseScreen> {};
class ScreenB : public Counted<BaseScreen> {};
class ScreenSlow : public Counted<BaseScreen> {};
class NotifyA : public Counted<BaseNotify> {};
class NotifyB : public Counted<BaseNotify> {};
class OverlayA : public Counted<BaseOverlay> {};
class OverlayB : public Counted<BaseOverlay> {};
class StripA : public Counted<BaseScrollScreen> {};
// Has no template on any layer. Deriving straight from BaseUIElement is enough, since the GetNew
// calls use T for its class name alone, so this one class serves the missing-template case of each
// table row.
class NoTemplate : public BaseUIElement {};

// Registers a minimal template for T: one UI object carrying the component, with optional show and
// hide sequences of `sequence` length and an optional CloseButton child. The lambda runs when the
// manager loads the template, not here, so it captures its two settings by value.
template <typename T>
void RegisterElement(UIType layer, float sequence = 0, bool button = false) {
  BaseUIManager::RegisterTemplate<T>(layer, [sequence, button](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    // The object is called "template" on purpose: the first test expects "PopupA" as its name
    // after a show, which proves that the manager renames what it makes.
    T* element = object->template AddComponent<T>();
    // Element classes without sequence fields compile this block away, so for them a `sequence`
    // argument has no effect. With the default of 0 the controllers stay unset and shows and hides
    // finish at once.
    if constexpr (requires { element->showSequenceController; }) {
      if (sequence > 0) {
        auto* show = engine::GameObject::Create("Show", object)->AddComponent<engine::AnimationSequencer>();
        auto* hide = engine::GameObject::Create("Hide", object)->AddComponent<engine::AnimationSequencer>();
        // Both sequences get the same length, so with 0.5 a test expects a hide to be unfinished
        // after 0.4 and finished after 0.6.
        show->duration = hide->duration = sequence;
        element->showSequenceController = show;
        element->hideSequenceController = hide;
      }
    }
    if (button) {
      engine::GameObject* close = engine::GameObject::CreateUI("CloseButton", object);
      close->AddComponent<engine::Button>()->targetGraphic = close->AddComponent<engine::Image>();
    }
    return object;
  });
}

class BaseUIManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterElement<PopupA>(UIType::Popup, 0, true);
    RegisterElement<PopupB>(UIType::Popup);
    RegisterElement<PopupSlow>(UIType::Popup, 0.5f);
    RegisterElement<ScreenA>(UIType::Screen, 0, true);
    RegisterElement<ScreenSlow>(UIType::Screen, 0.5f);
    RegisterElement<ScreenB>(UIType::Screen);
    RegisterElement<NotifyA>(UIType::Notify);
    RegisterElement<NotifyB>(UIType::Notify);
    RegisterElement<OverlayA>(UIType::Overlay);
    RegisterElement<OverlayB>(UIType::Overlay);
    RegisterElement<StripA>(UIType::ScrollScreen);
    // Making the manager already logs one "Block: False", which the blocking test includes in its
    // count.
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  }
  // The template registry is static and outlives the fixture, so without this a template
  // registered inside one test would still be found by the next.
  void TearDown() override { engine::Templates::Clear(); }

  // Runs frames until the task completes, with a limit of 1, and returns its result. Result()
  // rethrows a faulted task's exception, so tests that expect a fault pump the engine themselves
  // and then look at the task. The task is taken by value; a caller that needs it afterwards
  // passes a copy.
  template <typename T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1));
    return task.Result();
  }

  BaseUIManager* ui = nullptr;
};

TEST_F(BaseUIManagerTest, AFirstShowLoadsInitsHiddenThenShowsAndAPopupOverAnotherLeavesItUnder) {
  PopupA* a = Await(ui->ShowPopup<PopupA>(std::any(7)));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->inits, 1);
  EXPECT_EQ(a->hides, 0) << "Init ends hidden without OnHide";
  EXPECT_EQ(a->shows, 1);
  EXPECT_EQ(std::any_cast<int>(a->data), 7);
  EXPECT_EQ(a->gameObject().name(), "PopupA");

  PopupB* b = Await(ui->ShowPopup<PopupB>());
  EXPECT_FALSE(a->IsHide());
  EXPECT_EQ(ui->CurPopup(), b);
  EXPECT_EQ(ui->PreviousPopup(), a);
  // Siblings draw in index order, so index 0 puts A beneath B.
  EXPECT_EQ(a->gameObject().GetSiblingIndex(), 0) << "B draws over A";

  // Hidden and shown again: the same element, not made again.
  a->Hide();
  // A is hidden, so an unforced show is enough to show it and hand it the new data.
  EXPECT_EQ(Await(ui->ShowPopup<PopupA>(std::any(8))), a);
  EXPECT_EQ(a->inits, 1);
  EXPECT_EQ(std::any_cast<int>(a->data), 8);
}

TEST_F(BaseUIManagerTest, APopupThatIsCurrentAndShowingIsShownAgainOnlyWhenForced) {
  PopupA* a = Await(ui->ShowPopup<PopupA>());
  EXPECT_EQ(Await(ui->ShowPopup<PopupA>()), a);
  EXPECT_EQ(a->shows, 1);
  // The unforced show leaves the popup alone but still moves current into previous. As A was
  // current when asked for, it is now its own previous popup.
  EXPECT_EQ(ui->PreviousPopup(), a);
  Await(ui->ShowPopup<PopupA>(std::any(), true));
  EXPECT_EQ(a->shows, 2);
}

TEST_F(BaseUIManagerTest, AReleaseListedPopupIsDestroyedWhenItHidesOrIsShownOver) {
  // The name is listed twice to check that a duplicate entry acts like a single one.
  ui->rmPopups = {"PopupA", "PopupA"};
  PopupA* a = Await(ui->ShowPopup<PopupA>());
  engine::Handle<PopupA> held(a);
  int hides = 0;
  // Counts into a local, because A is destroyed below and its own hides field could no longer be
  // read.
  a->OnHide.Add(std::function<void()>([&hides] { ++hides; }));
  Await(ui->ShowPopup<PopupB>());
  EXPECT_EQ(hides, 0) << "taken off without its hide";
  EXPECT_EQ(ui->GetExistPopup<PopupA>(), nullptr);
  // The load of B took at least one frame, so the destruction due at the end of A's last frame has
  // already happened.
  EXPECT_FALSE(held) << "destroyed at the end of the frame";

  // Made again by its next show; released when it hides.
  PopupA* again = Await(ui->ShowPopup<PopupA>());
  EXPECT_EQ(again->inits, 1);
  // PopupA has no hide sequence, so the hide ends within this call and the registry can be checked
  // without running a frame.
  again->Hide();
  EXPECT_EQ(ui->GetExistPopup<PopupA>(), nullptr);
}

TEST_F(BaseUIManagerTest, AReleaseListedPopupHiddenAndShownInOneFrameIsMadeAfreshAndStays) {
  ui->rmPopups = {"PopupA"};
  PopupA* a = Await(ui->ShowPopup<PopupA>());
  engine::Handle<PopupA> old(a);
  a->Hide();
  // Asked for with no frame in between: the hidden popup is already forgotten but not yet
  // destroyed, so the show must not pick it up again.
  engine::Task<PopupA*> shown = ui->ShowPopup<PopupA>();
  EXPECT_EQ(ui->CurPopup(), nullptr) << "a released popup counts as none";
  // Held by handle, so that if the pending destruction hit the new popup instead, the test would
  // see an empty handle and not a dangling pointer.
  engine::Handle<PopupA> fresh(Await(std::move(shown)));
  // Gives the old popup's destruction time to happen, and would expose any late effect on the new
  // one.
  RunFrames(2);
  EXPECT_FALSE(old) << "the released one went at the end of its frame";
  ASSERT_TRUE(fresh) << "the show took a new one";
  EXPECT_EQ(fresh->inits, 1);
  EXPECT_FALSE(fresh->IsHide());
  EXPECT_EQ(ui->CurPopup(), fresh.get());
  EXPECT_EQ(ui->GetExistPopup<PopupA>(), fresh.get());
}

TEST_F(BaseUIManagerTest, AMissingTemplateFaultsTheShowAndRegistersNothing) {
  class PopupMissing : public BasePopup {};
  engine::Task<PopupMissing*> shown = ui->ShowPopup<PopupMissing>();
  // Pumped by hand, as Await would throw the fault outside the try block below.
  ASSERT_TRUE(engine.RunUntil([&] { return shown.IsCompleted(); }, 1));
  try {
    shown.Result();
    FAIL() << "the show should fail";
  } catch (const MissingReferenceException& e) {
    EXPECT_STREQ(e.what(), "Cant found PopupMissing popup. !!!");
  }
  // The failed show must leave no empty entry behind, or a later lookup would find a name without
  // an element.
  EXPECT_TRUE(ui->Elements(UIType::Popup).empty());
}

TEST_F(BaseUIManagerTest, TwoOverlappingFirstShowsMakeOneElement) {
  engine::Task<PopupA*> first = ui->ShowPopup<PopupA>(std::any(1));
  // Starts while the first show is still loading, so it has to join that load. A second load would
  // show up below as two PopupA objects.
  engine::Task<PopupA*> second = ui->ShowPopup<PopupA>(std::any(2));
  PopupA* a = Await(first);
  EXPECT_EQ(Await(second), a);
  EXPECT_EQ(engine::FindAll<PopupA>(true).size(), 1u);
  EXPECT_EQ(a->inits, 1);
}

TEST_F(BaseUIManagerTest, WaitingForAPopupEndsWhenItsHideSequenceHasFinished) {
  engine::Task<void> waited = ui->ShowPopupAndWaitForHideAsync<PopupSlow>();
  // The waiting task is not awaited here, since it ends only after the hide. The test waits for
  // the popup to be registered instead.
  ASSERT_TRUE(engine.RunUntil([&] { return ui->GetExistPopup<PopupSlow>() != nullptr; }, 1));
  PopupSlow* popup = ui->GetExistPopup<PopupSlow>();
  EXPECT_FALSE(popup->IsShowAnimCompleted());
  engine.RunFor(0.6);
  EXPECT_TRUE(popup->IsShowAnimCompleted());
  popup->Hide();
  popup->Hide();  // ignored while the hide sequence plays
  // 0.4 of the 0.5 sequence: the popup still counts as shown and the waiter must not have been let
  // go. The further 0.2 below brings the total to 0.6, past the end.
  engine.RunFor(0.4);
  EXPECT_FALSE(waited.IsCompleted());
  EXPECT_FALSE(popup->IsHide());
  engine.RunFor(0.2);
  EXPECT_TRUE(waited.IsCompleted());
  // One, although Hide was called twice: the second call neither restarted the sequence nor raised
  // OnHide again.
  EXPECT_EQ(popup->hides, 1);
}

TEST_F(BaseUIManagerTest, WaitingForAPopupThatIsReleasedWithoutHidingEnds) {
  ui->rmPopups = {"PopupA"};
  engine::Task<void> waited = ui->ShowPopupAndWaitForHideAsync<PopupA>();
  ASSERT_TRUE(engine.RunUntil([&] { return ui->CurPopup() != nullptr; }, 1));
  // Showing another class releases the listed popup without OnHide, so a waiter that listened for
  // the hide alone would never finish.
  Await(ui->ShowPopup<PopupB>());
  engine.RunFrames(2);
  EXPECT_TRUE(waited.IsCompleted());
}

TEST_F(BaseUIManagerTest, WaitingWithoutAnElementLogsAndEnds) {
  class PopupMissing : public BasePopup {};
  engine::Task<void> waited = ui->ShowPopupAndWaitForHideAsync<PopupMissing>();
  ASSERT_TRUE(engine.RunUntil([&] { return waited.IsCompleted(); }, 1));
  // The show's fault reaches the waiter; nothing is left hanging.
  EXPECT_TRUE(waited.IsFaulted());

  // A template holding another class gives no element of the asked one.
  class PopupImpostor : public BasePopup {};
  // Registered directly, since RegisterElement would add the class it is named after. PopupB is a
  // BasePopup, so the load succeeds, and only the check for the asked class finds that it is the
  // wrong one.
  engine::Templates::Register(BaseUIManager::TemplatePath(UIType::Popup, "PopupImpostor"),
                              [](engine::GameObject* parent) {
                                engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
                                object->AddComponent<PopupB>();
                                return object;
                              });
  engine::Task<void> impostor = ui->ShowPopupAndWaitForHideAsync<PopupImpostor>();
  ASSERT_TRUE(engine.RunUntil([&] { return impostor.IsCompleted(); }, 1));
  EXPECT_FALSE(impostor.IsFaulted());
  EXPECT_EQ(log.Count("PopupImpostor is null"), 1);
}

TEST_F(BaseUIManagerTest, WaitingForAHiddenOrShowingScreenShowsItOnceWithItsData) {
  ScreenA* screen = Await(ui->ShowScreen<ScreenA>());
  screen->Hide();
  engine::Task<void> waited = ui->ShowScreenAndWaitForHideAsync<ScreenA>(std::any(5));
  engine.RunFrames(2);
  // One show from the first line and one from the wait: showing the hidden screen and passing it
  // the data must not add up to two calls.
  EXPECT_EQ(screen->shows, 2);
  EXPECT_EQ(std::any_cast<int>(screen->data), 5);
  EXPECT_EQ(ui->PreviousScreen(), nullptr) << "the data is not taken for a previous screen";
  screen->Hide();
  // Checked without running a frame: ScreenA has no hide sequence, so the waiter completes inside
  // Hide itself.
  EXPECT_TRUE(waited.IsCompleted());

  // Already showing: shown once more, with the data only.
  Await(ui->ShowScreen<ScreenA>());
  // Three by now: the first show, the one made by the wait, and the one just above. The second
  // wait must bring it to exactly four, even though the screen is already showing.
  const int shows = screen->shows;
  engine::Task<void> again = ui->ShowScreenAndWaitForHideAsync<ScreenA>(std::any(6));
  engine.RunFrames(2);
  EXPECT_EQ(screen->shows, shows + 1);
  EXPECT_EQ(std::any_cast<int>(screen->data), 6);
  screen->Hide();
  EXPECT_TRUE(again.IsCompleted());
}

TEST_F(BaseUIManagerTest, HidingAScreenBroadcastsBackHomeOncePerHide) {
  struct Counter {
    int heard = 0;
    void Heard() { ++heard; }
  } backHome;
  // The listener points at the local counter while the listener manager is a singleton, so it has
  // to be unregistered before the test returns.
  const Listener<void()> listener(&backHome, &Counter::Heard);
  ListenerManager::Instance().Register(ListenType::BackHome, listener);
  ScreenSlow* slow = Await(ui->ShowScreen<ScreenSlow>());
  slow->Hide();
  slow->Hide();  // during its own hide sequence
  engine.RunFor(0.6);
  EXPECT_TRUE(slow->IsHide());
  ScreenA* plain = Await(ui->ShowScreen<ScreenA>());
  plain->Hide();
  // One for each screen. The repeated Hide during the sequence adds nothing, and neither does the
  // hidden state in which each Init ends, although both screens were made while the listener was
  // registered.
  EXPECT_EQ(backHome.heard, 2);
  ListenerManager::Instance().Unregister(ListenType::BackHome, listener);
}

TEST_F(BaseUIManagerTest, AScreenAsDataBecomesThePreviousScreen) {
  ScreenA* a = Await(ui->ShowScreen<ScreenA>());
  // The cast matters: std::any matches on the exact stored type, so a ScreenA* would not be
  // recognised as the BaseScreen* that sets the previous screen.
  Await(ui->ShowScreen<ScreenSlow>(std::any(static_cast<BaseScreen*>(a))));
  EXPECT_EQ(ui->PreviousScreen(), a);
  // An int is not a screen, so it clears the previous one set above.
  Await(ui->ShowScreen<ScreenSlow>(std::any(3), true));
  EXPECT_EQ(ui->PreviousScreen(), nullptr);
}

TEST_F(BaseUIManagerTest, APopupWithoutAShowSequenceCountsAsShown) {
  PopupA* a = Await(ui->ShowPopup<PopupA>());
  // Read straight after the show, with no extra time run: without a sequence there is no
  // unfinished phase to wait out.
  EXPECT_TRUE(a->IsShowAnimCompleted());
}

TEST_F(BaseUIManagerTest, BlockingLogsEachCallAndTheLastOneWins) {
  Await(ui->ShowPopup<PopupA>());
  ui->Block(true);
  ui->Block(true);
  EXPECT_EQ(engine::UI::Click("CloseButton").reason, "CloseButton refused: blocked by UIBlocker");
  // A single false undoes two trues, so blocking is a switch and not a counter; callers cannot
  // nest it.
  ui->Block(false);
  EXPECT_TRUE(engine::UI::Click("CloseButton").taken);
  EXPECT_EQ(log.Count("Block: True"), 2);
  EXPECT_EQ(log.Count("Block: False"), 2) << "one when the manager is made";
}

// A popup without an image of its own gets a clear full-screen background
// from Init: while it shows, no touch anywhere passes it; hidden, it takes
// none.
TEST_F(BaseUIManagerTest, AShownPopupTakesEveryTouchUntilItHides) {
  const engine::Vector2 corner{10, 10};
  // Shows that the canvas and the idle blocker take no touch by themselves, so the hit found later
  // comes from the popup.
  EXPECT_FALSE(engine::IsPointerOverUI(corner));
  PopupA* a = Await(ui->ShowPopup<PopupA>());
  const auto* background = a->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(background, nullptr);
  // The added image is fully transparent, so it catches touches without changing what the player
  // sees.
  EXPECT_EQ(background->color.a, 0.0f) << "it keeps its look";
  EXPECT_TRUE(engine::IsPointerOverUI(corner));
  a->Hide();
  engine.RunFor(1);
  EXPECT_FALSE(engine::IsPointerOverUI(corner));
}

// The popup is modal: its background (one Init adds) takes the screen's touches.
TEST_F(BaseUIManagerTest, TheTextViewListsAPopupOverAScreen) {
  Await(ui->ShowScreen<ScreenA>());
  Await(ui->ShowPopup<PopupA>());
  // Each level of depth indents by two spaces, and the popup follows the screen because its layer
  // draws later. Both have a CloseButton, but the screen's lies under the popup's full-screen
  // background and is refused.
  EXPECT_EQ(engine::UI::TextView(), (std::vector<std::string>{
                                        "Canvas",
                                        "  ScreenA",
                                        "    CloseButton refused: covered by PopupA",
                                        "  PopupA",
                                        "    CloseButton tap",
                                    }));
  // The topmost of two buttons of one name is the popup's.
  ui->CurPopup()->CanvasGroup()->interactable = false;
  // The reason tells which button was picked: the screen's would have been refused as covered by
  // PopupA.
  EXPECT_EQ(engine::UI::Click("CloseButton").reason, "CloseButton refused: canvas group PopupA is not interactable");
}

TEST_F(BaseUIManagerTest, AToastShowsItsTextAndHidesAfterTwoSeconds) {
  // Registered by hand because the toast also needs its message pool set, which RegisterElement
  // does not do.
  BaseUIManager::RegisterTemplate<NotifyMessage>(UIType::Notify, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    auto* toast = object->AddComponent<NotifyMessage>();
    toast->messagePool = object->AddComponent<UIMessagePool>(MakeUIMessageTemplate({100, 0.5f, engine::Ease::OutQuad, {}}));
    return object;
  });
  // std::any stores the literal as a const char*, so the toast must be able to read its text from
  // that type. Nobody needs the result, so the task is let go.
  ui->ShowNotify<NotifyMessage>("Not enough coins").Forget();
  Step();
  Step();  // the line's fade-in has begun
  auto* toast = ui->GetExistNotify<NotifyMessage>();
  ASSERT_NE(toast, nullptr);
  // Four spaces mean two levels below the canvas: the message line sits inside the toast and is
  // the last thing drawn.
  EXPECT_EQ(engine::UI::TextView().back(), "    Message(Clone) \"Not enough coins\"");
  // Stops just short of the two seconds; the next 0.2 crosses them, which pins the time down from
  // both sides.
  engine.RunFor(1.9);
  EXPECT_FALSE(toast->IsHide());
  engine.RunFor(0.2);
  EXPECT_TRUE(toast->IsHide());
  // Hidden elements drop out of the view, so just the canvas is left.
  EXPECT_EQ(engine::UI::TextView(), std::vector<std::string>{"Canvas"});
}

// Task<T*> does not convert to Task<BaseUIElement*>, so this coroutine awaits the one and returns
// the other, giving the table a single function type. A fault of the inner task is rethrown by the
// await and faults the outer one, which the missing-template checks depend on.
template <typename T>
engine::Task<BaseUIElement*> Upcast(engine::Task<T*> task) {
  co_return co_await std::move(task);
}

// The operations of one layer, so that each rule is checked on every layer.
struct LayerCase {
  const char* name;
  UIType layer;
  // A pointer to member, so that a test can fill the list of whichever layer it is on through
  // ui->*c.releaseList.
  std::vector<std::string> BaseUIManager::*releaseList;
  const char* classA;
  // Plain function pointers are enough because the lambdas in the table capture nothing.
  engine::Task<BaseUIElement*> (*showA)(BaseUIManager&);
  // B over A; a screen is handed A as data, which makes A its previous one.
  engine::Task<BaseUIElement*> (*showB)(BaseUIManager&, BaseUIElement* a);
  void (*showPrevious)(BaseUIManager&);
  void (*hideAll)(BaseUIManager&);
  BaseUIElement* (*previous)(const BaseUIManager&);
  BaseUIElement* (*current)(const BaseUIManager&);
  void (*remove)(BaseUIManager&, const std::string&);
  engine::Task<BaseUIElement*> (*getNew)(BaseUIManager&);
  engine::Task<BaseUIElement*> (*getNewMissing)(BaseUIManager&);
  const char* missing;
  bool hideReleases;  // the hide of a listed element releases it
};

// Scroll screens have no row, as they are spawned as a strip and not shown through a load; the
// tests that need one check it after their loop. Overlays alone have hideReleases false.
const LayerCase kLayerCases[] = {
    {"screen", UIType::Screen, &BaseUIManager::rmScreens, "ScreenA",
     [](BaseUIManager& ui) { return Upcast(ui.ShowScreen<ScreenA>()); },
     [](BaseUIManager& ui, BaseUIElement* a) {
       // Goes down to ScreenA and back up to BaseScreen, because the any must hold exactly a
       // BaseScreen*.
       return Upcast(ui.ShowScreen<ScreenB>(std::any(static_cast<BaseScreen*>(dynamic_cast<ScreenA*>(a)))));
     },
     [](BaseUIManager& ui) { ui.ShowPreviousScreen(); }, [](BaseUIManager& ui) { ui.HideAllScreens(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.PreviousScreen(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.CurScreen(); }, [](BaseUIManager& ui, const std::string& name) { ui.RemoveScreen(name); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewScreen<ScreenA>()); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewScreen<NoTemplate>()); },
     "Cant found NoTemplate screen. !!!", true},
    {"popup", UIType::Popup, &BaseUIManager::rmPopups, "PopupA",
     [](BaseUIManager& ui) { return Upcast(ui.ShowPopup<PopupA>()); },
     [](BaseUIManager& ui, BaseUIElement*) { return Upcast(ui.ShowPopup<PopupB>()); },
     [](BaseUIManager& ui) { ui.ShowPreviousPopup(); }, [](BaseUIManager& ui) { ui.HideAllPopups(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.PreviousPopup(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.CurPopup(); }, [](BaseUIManager& ui, const std::string& name) { ui.RemovePopup(name); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewPopup<PopupA>()); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewPopup<NoTemplate>()); },
     "Cant found NoTemplate popup. !!!", true},
    {"notify", UIType::Notify, &BaseUIManager::rmNotifies, "NotifyA",
     [](BaseUIManager& ui) { return Upcast(ui.ShowNotify<NotifyA>()); },
     [](BaseUIManager& ui, BaseUIElement*) { return Upcast(ui.ShowNotify<NotifyB>()); },
     [](BaseUIManager& ui) { ui.ShowPreviousNotify(); }, [](BaseUIManager& ui) { ui.HideAllNotify(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.PreviousNotify(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.CurNotify(); }, [](BaseUIManager& ui, const std::string& name) { ui.RemoveNotify(name); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewNotify<NotifyA>()); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewNotify<NoTemplate>()); },
     "Cant found NoTemplate notify. !!!", true},
    {"overlay", UIType::Overlay, &BaseUIManager::rmOverlays, "OverlayA",
     [](BaseUIManager& ui) { return Upcast(ui.ShowOverlay<OverlayA>()); },
     [](BaseUIManager& ui, BaseUIElement*) { return Upcast(ui.ShowOverlay<OverlayB>()); },
     [](BaseUIManager& ui) { ui.ShowPreviousOverlay(); }, [](BaseUIManager& ui) { ui.HideAllOverlay(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.PreviousOverlay(); },
     [](const BaseUIManager& ui) -> BaseUIElement* { return ui.CurOverlay(); }, [](BaseUIManager& ui, const std::string& name) { ui.RemoveOverlay(name); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewOverlay<OverlayA>()); },
     [](BaseUIManager& ui) { return Upcast(ui.GetNewOverlay<NoTemplate>()); },
     "Cant found NoTemplate overlay. !!!", false},
};

TEST_F(BaseUIManagerTest, EachLayerShowsItsPreviousElementOnceWithoutDataAndHidesAllItsShownOnes) {
  for (const LayerCase& c : kLayerCases) {
    SCOPED_TRACE(c.name);
    BaseUIElement* first = Await(c.showA(*ui));
    BaseUIElement* second = Await(c.showB(*ui, first));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(c.previous(*ui), first);
    EXPECT_EQ(c.current(*ui), second);

    // Hidden first, so that the next call has a visible effect. The release list is still empty
    // here; otherwise this hide would release the element.
    first->Hide();
    c.showPrevious(*ui);
    EXPECT_FALSE(first->IsHide());
    EXPECT_EQ(c.previous(*ui), nullptr) << "forgotten once shown";
    EXPECT_EQ(c.current(*ui), second) << "the current one stays";
    EXPECT_GT(second->gameObject().GetSiblingIndex(), first->gameObject().GetSiblingIndex()) << "and draws on top";
    first->Hide();
    // The previous element was forgotten by the first call, so a second one finds nothing and A
    // stays hidden.
    c.showPrevious(*ui);
    EXPECT_TRUE(first->IsHide()) << "no previous one left to show";

    // Puts both elements on screen, so that hideAll has two to hide, and A is listed only now.
    // Hiding A then releases it on three of the layers, so hideAll has to cope with its registry
    // shrinking as it goes.
    first->Show({});
    ui->*c.releaseList = {c.classA};
    c.hideAll(*ui);
    EXPECT_TRUE(second->IsHide());
    // For screens, popups and toasts the count must be 0, for overlays 1. A is read afterwards
    // only on the overlay layer, because elsewhere it is awaiting destruction.
    EXPECT_EQ(ui->Elements(c.layer).count(c.classA) == 0, c.hideReleases);
    if (!c.hideReleases) EXPECT_TRUE(first->IsHide());
    c.hideAll(*ui);  // nothing shown: nothing happens
  }
}

TEST_F(BaseUIManagerTest, EachLayerMakesAHiddenUnregisteredElementAndFaultsWithoutItsTemplate) {
  for (const LayerCase& c : kLayerCases) {
    SCOPED_TRACE(c.name);
    BaseUIElement* made = Await(c.getNew(*ui));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsHide()) << "Init'ed";
    EXPECT_EQ(made->gameObject().parent(), ui->Container(c.layer));
    EXPECT_EQ(made->transform().localScale, (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(ui->Elements(c.layer).empty()) << "the show operations register";

    engine::Task<BaseUIElement*> missing = c.getNewMissing(*ui);
    ASSERT_TRUE(engine.RunUntil([&] { return missing.IsCompleted(); }, 1));
    try {
      missing.Result();
      // Records the failure without returning, unlike FAIL, so the remaining layers are still
      // checked.
      ADD_FAILURE() << "a missing template should fault";
    } catch (const MissingReferenceException& e) {
      EXPECT_STREQ(e.what(), c.missing);
    }
  }
  // A scroll screen too; and a template without the layer's base is none.
  BaseScrollScreen* strip = Await(ui->GetNewScrollScreen<StripA>());
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->gameObject().parent(), ui->Container(UIType::ScrollScreen));
  // The path includes the layer's folder, so this does not replace the NotifyA template of the
  // notify layer. The object loads but carries no BaseScreen.
  engine::Templates::Register(BaseUIManager::TemplatePath(UIType::Screen, "NotifyA"), [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    object->AddComponent<NotifyA>();
    return object;
  });
  engine::Task<BaseScreen*> wrongBase = ui->GetNewScreen<NotifyA>();
  ASSERT_TRUE(engine.RunUntil([&] { return wrongBase.IsCompleted(); }, 1));
  EXPECT_TRUE(wrongBase.IsFaulted());
  EXPECT_EQ(ui->Container(UIType::Screen)->childCount(), 1u) << "the screen made above; the wrong one is gone";
}

TEST_F(BaseUIManagerTest, EachLayerReleasesOnlyTheNamesItsListHolds) {
  for (const LayerCase& c : kLayerCases) {
    SCOPED_TRACE(c.name);
    BaseUIElement* shown = Await(c.showA(*ui));
    engine::Handle<BaseUIElement> held(shown);
    c.remove(*ui, c.classA);
    EXPECT_EQ(ui->Elements(c.layer).count(c.classA), 1u) << "not listed: kept";
    // A second name in the list checks that the class is looked up among several entries.
    ui->*c.releaseList = {"Other", c.classA};
    c.remove(*ui, c.classA);
    EXPECT_EQ(ui->Elements(c.layer).count(c.classA), 0u);
    // The element is forgotten at once, before the frame that destroys it has run, so no caller
    // can get it from the manager in between.
    EXPECT_EQ(c.current(*ui), nullptr) << "a released element counts as none";
    RunFrames(1);
    EXPECT_FALSE(held);
  }
  // Nothing else releases a scroll screen.
  ui->SpawnScrollScreens(std::nullopt);
  ASSERT_NE(ui->GetExistScrollScreen<StripA>(), nullptr);
  // Listed before the hide, so that its survival shows the hide releases nothing on this layer,
  // and not merely that the name was missing from the list.
  ui->rmScrollScreens = {"StripA"};
  ui->GetExistScrollScreen<StripA>()->Hide();
  EXPECT_NE(ui->GetExistScrollScreen<StripA>(), nullptr) << "its hide releases nothing";
  ui->RemoveScrollScreen("StripA");
  EXPECT_EQ(ui->GetExistScrollScreen<StripA>(), nullptr);
}

}  // namespace
}  // namespace ZIDeroRor::UI
