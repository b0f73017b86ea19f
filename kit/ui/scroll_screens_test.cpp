// The strip of scroll screens under the menu bar as a player sees it: start,
// swipes by tab, swipes that overtake each other or go nowhere, the shop over
// everything, the tabs' locks and toasts, and the bar's banner room.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/ui_click.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/banner_ad_container.hpp"
#include "kit/ui/banner_room.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/menu_bar.hpp"
#include "kit/ui/notify_message.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// Scroll screens that count their calls.
class CountingScrollScreen : public BaseScrollScreen {
 public:
  // Tests read these directly to tell a real show from a slide that merely passes by: shows counts
  // calls of Show, switches counts calls of OnSwitchScreen.
  int shows = 0, switches = 0;
  // The data goes on to the base class, so the screen still shows as usual and the count is the
  // only addition.
  void Show(std::any data) override {
    ++shows;
    BaseScrollScreen::Show(std::move(data));
  }
  // Counts and nothing more; the base version is not called.
  void OnSwitchScreen() override { ++switches; }
};
// The names of these classes are part of the tests. Register titles each screen with its class
// name, and checks on the text view and the log spell the names out, so renaming a class breaks
// them.
class ScrollScreenShop : public CountingScrollScreen {};
class ScrollScreenCollection : public CountingScrollScreen {};
class ScrollScreenHome : public CountingScrollScreen {};
class ScrollScreenLeaderBoard : public CountingScrollScreen {};

// The distance between neighbouring slots, and the width of the test's menu bar. With Home at 0
// the strip stands at -2160, -1080, 0 and 1080.
constexpr float kW = 1080;

// Fixture for the whole strip. SetUp registers four screen templates, gives the manager a
// hand-built menu bar and lets its Init run. The tests then drive it with clicks, direct calls and
// broadcasts, and read it back through Xs and Shown (one value for each screen, from Shop on the
// left to LeaderBoard on the right), Feedbacks and the text view.
class ScrollScreensTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The record of played feedbacks is static, so it is emptied before a test as well as after
    // it; Feedbacks then counts from zero.
    engine::platform::HapticFeedback::Reset();
    Register<ScrollScreenLeaderBoard>(ScrollScreenType::LeaderBoard);  // registration order is not the strip's
    Register<ScrollScreenHome>(ScrollScreenType::HomeScreen);
    Register<ScrollScreenShop>(ScrollScreenType::ShopScreen);
    Register<ScrollScreenCollection>(ScrollScreenType::CollectionScreen);
    engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>();
    engine::GameObject* uiObject = engine::GameObject::Create("UI");
    ui = uiObject->AddComponent<BaseUIManager>();
    // With 0.5 a swipe is still under way after 0.25 s and over by 0.55 s. The waits in the tests
    // rest on this: 0.25 catches the strip half-way, 0.6 finds it settled.
    ui->swipeSpeed = 0.5f;
    // The bar is in place before Init runs, because the start-up test expects Home's tab to be
    // selected once Init is through.
    ui->menuBar = MakeMenuBar(&ui->MyCanvas()->gameObject());
    // Nobody awaits Init here; the three frames that follow let it do its work before the test
    // body starts.
    ui->Init().Forget();
    RunFrames(3);
  }
  void TearDown() override {
    engine::Templates::Clear();
    // This hook set and the banner hook below are static, and a test may have them capture its own
    // locals. Left in place they would be called in a later test, after those locals are gone.
    MenuBar::features = {};
    BannerRoom::HomeScreenBannerHeight = {};
    engine::platform::HapticFeedback::Reset();
  }

  template <typename T>
  static void Register(ScrollScreenType type) {
    // The lambda copies type because it runs later, when the manager builds the screen and this
    // call has long returned.
    BaseUIManager::RegisterTemplate<T>(UIType::ScrollScreen, [type](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
      // Shown and the touch checks read the screen's CanvasGroup, so the template carries one.
      object->AddComponent<engine::CanvasGroup>();
      object->AddComponent<T>()->scrollScreenType = type;
      auto* title = engine::GameObject::CreateUI("Title", object)->AddComponent<engine::Text>();
      // The class name as title lets the text view tell which screen is visible.
      title->text = BaseUIManager::ClassName<T>();
      return object;
    });
  }

  // Builds the bar in code: the panel, the highlight and four tabs. The loop index ties a tab's
  // label, position and screen type together, and the handlers after the loop rely on the same
  // order.
  MenuBar* MakeMenuBar(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("MenuBar", parent);
    object->rectTransform()->sizeDelta = {kW, 200};
    auto* bar = object->AddComponent<MenuBar>();
    bar->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    bar->menuBarPanel = engine::GameObject::CreateUI("Panel", object)->rectTransform();
    bar->menuBarPanel->sizeDelta = {kW, 150};
    bar->selectedPanel = engine::GameObject::CreateUI("Selected", object)->rectTransform();
    const char* labels[] = {"Shop", "Collection", "Home", "Ranks"};
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* tab = engine::GameObject::CreateUI(std::string(labels[i]) + "Tab", object);
      // Spaces the four tabs 270 apart around the middle of the 1080 wide bar: x is -405, -135,
      // 135 and 405.
      tab->transform().localPosition = {-405.0f + 270.0f * static_cast<float>(i), 0, 0};
      auto* item = tab->AddComponent<MenuBarItem>();
      // The cast takes the enum to count Shop, Collection, Home, LeaderBoard from 0, the same
      // order as the labels. Reordering the enum would put screens behind the wrong tabs.
      item->scrollScreenType = static_cast<ScrollScreenType>(i);
      item->button = tab->AddComponent<engine::Button>();
      tab->AddComponent<engine::Image>();
      item->iconRect = engine::GameObject::CreateUI("Icon", tab)->rectTransform();
      item->itemBg = engine::GameObject::CreateUI("Bg", tab)->rectTransform();
      engine::GameObject* label = engine::GameObject::CreateUI("Label", tab);
      item->textCanvasGroup = label->AddComponent<engine::CanvasGroup>();
      label->AddComponent<engine::Text>()->text = labels[i];
      // Collection (1) and Ranks (3) are the tabs the tests see locked, so they get a lock
      // picture; Shop and Home leave lockImg unset.
      if (i == 1 || i == 3) item->lockImg = engine::GameObject::CreateUI("Lock", tab);
      bar->menuBarItems.push_back(item);
    }
    // The handlers keep a bare pointer to the bar. The buttons are children of the bar's object,
    // so they do not outlive it.
    bar->menuBarItems[0]->button->onClick.AddListener([bar] { bar->OnClickShop(); });
    bar->menuBarItems[1]->button->onClick.AddListener([bar] { bar->OnClickCollection(); });
    bar->menuBarItems[2]->button->onClick.AddListener([bar] { bar->OnClickHome(); });
    bar->menuBarItems[3]->button->onClick.AddListener([bar] { bar->OnClickLeaderBoard(); });
    return bar;
  }

  template <typename T>
  T* Screen() const { return ui->GetExistScrollScreen<T>(); }
  // Fixes the order from left to right, whatever order the manager keeps. Index 0 is the shop and
  // 3 the leaderboard in Xs and Shown, which read through each entry, so all four screens must
  // exist when those are called.
  std::vector<BaseScrollScreen*> Strip() const {
    return {Screen<ScrollScreenShop>(), Screen<ScrollScreenCollection>(), Screen<ScrollScreenHome>(),
            Screen<ScrollScreenLeaderBoard>()};
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (BaseScrollScreen* screen : Strip()) xs.push_back(screen->RectTransform()->anchoredPosition.x);
    return xs;
  }
  // A screen counts as shown as soon as its alpha is above 0, so a half-faded one counts too.
  // Whether its object is active is not looked at.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (BaseScrollScreen* screen : Strip()) shown.push_back(screen->CanvasGroup()->alpha > 0);
    return shown;
  }
  static std::size_t Feedbacks() { return engine::platform::HapticFeedback::Played().size(); }
  // Matches a part of a line: "HomeTab" finds the tab selected or not, while "HomeTab [Home] tap"
  // needs it to show its label.
  bool ViewHas(const std::string& part) const {
    for (const std::string& line : engine::UI::TextView())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  BaseUIManager* ui = nullptr;
};

TEST_F(ScrollScreensTest, StartUpStandsTheFourInTheirSlotsWithOnlyHomeShownAndItsTabSelectedSilently) {
  // Home stands in the middle at 0, with two slots to its left and one to its right.
  EXPECT_EQ(Xs(), (std::vector<float>{-2 * kW, -kW, 0, kW}));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(ui->CurScrollScreen(), Screen<ScrollScreenHome>());
  EXPECT_EQ(ui->menuBar->CurrentItem, ui->GetMenuBarItem(ScrollScreenType::HomeScreen));
  EXPECT_EQ(Feedbacks(), 0u) << "the first selection plays no feedback";
  // Start-up itself shows Home once, so later counts for Home begin at 1 and not at 0.
  EXPECT_EQ(Screen<ScrollScreenHome>()->shows, 1);
}

TEST_F(ScrollScreensTest, TheShopTabSlidesAllFourTogetherThenOnlyTheShopShows) {
  MenuBar& bar = *ui->menuBar;
  // Read before the click, as the place the highlight has to reach.
  const float shopTabX = bar.menuBarItems[0]->transform().position().x;
  ASSERT_TRUE(engine::UI::Click(*bar.menuBarItems[0]->button));
  EXPECT_EQ(Feedbacks(), 2u) << "once for the changed selection, once for the tab";
  EXPECT_EQ(ui->CurScrollScreen(), Screen<ScrollScreenShop>()) << "current from the start of the swipe";
  EXPECT_EQ(ui->PreviousScrollScreen(), Screen<ScrollScreenHome>());
  // The screen being left hears of the switch at once; no frame of the slide has run yet.
  EXPECT_EQ(Screen<ScrollScreenHome>()->switches, 1);

  engine.RunFor(0.25);
  EXPECT_EQ(Shown(), (std::vector<bool>(4, true))) << "every screen visible while sliding";
  // Going from Home to the shop moves the strip two slots to the right, so Home travels from 0 to
  // 2160 and must be strictly between the two at this moment.
  const std::vector<float> mid = Xs();
  EXPECT_GT(mid[2], 0);
  EXPECT_LT(mid[2], 2 * kW);
  for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(mid[i] - mid[i - 1], kW) << "the strip moves as one";
  EXPECT_FLOAT_EQ(bar.selectedPanel->position().x, shopTabX) << "the highlight slid in 0.2 s";
  for (BaseScrollScreen* screen : Strip()) EXPECT_FALSE(screen->CanvasGroup()->blocksRaycasts) << "none takes touches";

  // Together with the first wait this makes 0.55 s, just past the end of the 0.5 s swipe.
  engine.RunFor(0.3);
  EXPECT_EQ(Xs(), (std::vector<float>{0, kW, 2 * kW, 3 * kW}));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(Screen<ScrollScreenShop>()->shows, 1);
  EXPECT_TRUE(Screen<ScrollScreenShop>()->CanvasGroup()->blocksRaycasts);
  // The quotes make this match the title's text and not the name of the screen's object.
  EXPECT_TRUE(ViewHas("\"ScrollScreenShop\""));
  EXPECT_FALSE(ViewHas("\"ScrollScreenHome\""));
}

TEST_F(ScrollScreensTest, ANewerSwipeSettlesWhereTheFirstWasHeadingAndStillEndsTheFirstCallersWait) {
  int firstEnded = 0, secondEnded = 0;
  ui->ShowScrollScreen<ScrollScreenShop>({}, true, [&] { ++firstEnded; });
  // Well inside the 0.5 s swipe, so the shop is still sliding in when the second swipe starts.
  engine.RunFor(0.1);
  ui->ShowScrollScreen<ScrollScreenLeaderBoard>({}, true, [&] { ++secondEnded; });
  // No frame has run since the second call, so both the jump to the first swipe's end and the
  // first caller's callback happen inside that call.
  EXPECT_EQ(Xs(), (std::vector<float>{0, kW, 2 * kW, 3 * kW})) << "jumped to where the first was heading";
  EXPECT_EQ(firstEnded, 1) << "the overtaken swipe's caller goes on";
  EXPECT_EQ(Screen<ScrollScreenShop>()->shows, 0) << "its target is not shown by it";
  engine.RunFor(0.6);
  EXPECT_EQ(Xs(), (std::vector<float>{-3 * kW, -2 * kW, -kW, 0}));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(secondEnded, 1);
  // Checked again after the second swipe has settled: the first callback must not run twice.
  EXPECT_EQ(firstEnded, 1);
}

TEST_F(ScrollScreensTest, ASwipeToAnUnregisteredScreenChangesNothing) {
  // A local class that is never registered, so the manager knows no screen by its name.
  class ScrollScreenMissions : public CountingScrollScreen {};
  const std::vector<float> before = Xs();
  EXPECT_EQ(ui->ShowScrollScreen<ScrollScreenMissions>(), nullptr);
  // The message lists the available names alphabetically, neither in registration order nor in the
  // order of the strip.
  EXPECT_TRUE(log.Contains("Cannot find scroll screen ScrollScreenMissions in scroll screen dictionary! Available screens: "
                           "[ScrollScreenCollection, ScrollScreenHome, ScrollScreenLeaderBoard, ScrollScreenShop]"));
  engine.RunFor(1);
  EXPECT_EQ(Xs(), before);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false})) << "no half-run swipe";
  // Start-up leaves the previous screen null, so a null here shows that no swipe has begun.
  EXPECT_EQ(ui->PreviousScrollScreen(), nullptr);
  EXPECT_EQ(Screen<ScrollScreenHome>()->switches, 0);
}

TEST_F(ScrollScreensTest, ATabWhoseScreenTheStripLacksLeavesTheHighlightWhereItWas) {
  engine::Destroy(&Screen<ScrollScreenCollection>()->gameObject());
  // Destroy takes effect with the frame, so one has to pass before the strip really lacks the
  // screen.
  Step();
  // The click itself is taken, since this tab is not locked. What stops the swipe is the missing
  // screen, and the selection must not move ahead of that check.
  ASSERT_TRUE(engine::UI::Click(*ui->GetMenuBarItem(ScrollScreenType::CollectionScreen)->button));
  engine.RunFor(1);
  EXPECT_EQ(ui->menuBar->CurrentItem, ui->GetMenuBarItem(ScrollScreenType::HomeScreen));
  EXPECT_EQ(ui->CurScrollScreen(), Screen<ScrollScreenHome>());
  EXPECT_EQ(Feedbacks(), 0u);
  EXPECT_TRUE(log.Contains("[MenuBar] No scroll screen ScrollScreenCollection for its tab"));
}

TEST_F(ScrollScreensTest, SwipingToTheCurrentScreenShowsItAgainInPlace) {
  // The target is already at 0, so the strip has no way to go, but the screen still gets its Show:
  // the count goes from 1 to 2.
  ui->ShowScrollScreen<ScrollScreenHome>(std::string("again"));
  engine.RunFor(0.6);
  EXPECT_EQ(Xs(), (std::vector<float>{-2 * kW, -kW, 0, kW}));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Screen<ScrollScreenHome>()->shows, 2);
  // A swipe to the same screen still counts as one: previous is now Home itself, where it was null
  // after start-up.
  EXPECT_EQ(ui->PreviousScrollScreen(), Screen<ScrollScreenHome>());
}

TEST_F(ScrollScreensTest, TheShopViewedAloneReturnsToTheStripHiddenLeavingTheTabsAlone) {
  // The strip's own shop object is moved to the overlay container, not a copy of it, which is why
  // it has to find its way back after Hide.
  ui->ViewScrollScreenAsIndividualView<ScrollScreenShop>().Forget();
  Step();
  ScrollScreenShop* shop = Screen<ScrollScreenShop>();
  EXPECT_EQ(shop->gameObject().parent(), ui->Container(UIType::Overlay));
  EXPECT_TRUE(shop->IsShowOverlay());
  EXPECT_FALSE(shop->IsHide());
  shop->Hide();
  // The way back into the strip is checked after a frame, not straight after Hide.
  Step();
  EXPECT_EQ(shop->gameObject().parent(), ui->Container(UIType::ScrollScreen));
  EXPECT_TRUE(shop->IsHide());
  // Viewing the shop alone is no swipe, so the current screen and the selected tab are still Home.
  EXPECT_EQ(ui->CurScrollScreen(), Screen<ScrollScreenHome>());
  EXPECT_EQ(ui->menuBar->CurrentItem, ui->GetMenuBarItem(ScrollScreenType::HomeScreen));
}

TEST_F(ScrollScreensTest, HidingTheStripHidesTheBarTooAndTheNextSwipeBringsThemBack) {
  ui->HideAllScrollScreens();
  EXPECT_EQ(Shown(), (std::vector<bool>(4, false)));
  EXPECT_FALSE(ViewHas("HomeTab"));
  // Home is already the current screen, and yet the call has to bring back both the screen and the
  // bar.
  ui->ShowScrollScreen<ScrollScreenHome>();
  engine.RunFor(0.6);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(ViewHas("HomeTab [Home] tap"));
}

TEST_F(ScrollScreensTest, ATabUnlocksWhenItsLevelIsReachedAndThenStopsListening) {
  MenuBarItem* collection = ui->GetMenuBarItem(ScrollScreenType::CollectionScreen);
  // With no feature hooks set the two tabs start differently: the collection is open, the
  // leaderboard locked.
  EXPECT_FALSE(collection->IsLocked()) << "no collection feature: open from the start";
  EXPECT_FALSE(collection->lockImg->activeSelf());
  MenuBarItem* ranks = ui->GetMenuBarItem(ScrollScreenType::LeaderBoard);
  EXPECT_TRUE(ranks->IsLocked()) << "no leagues: locked";
  EXPECT_TRUE(ranks->lockImg->activeSelf());

  // The hook is read again when the event comes, so it is set before the broadcast.
  MenuBar::features.leaguesUnlockLevel = [] { return 0; };
  ListenerManager::Instance().Broadcast(ListenType::CheckUnlockFeature);  // a won level
  EXPECT_FALSE(ranks->IsLocked());
  EXPECT_FALSE(ranks->lockImg->activeSelf());
  // Destroyed at once and not at the end of the frame, so that the bar is already freed when the
  // next line broadcasts.
  engine::DestroyImmediate(&ui->menuBar->gameObject());
  ListenerManager::Instance().Broadcast(ListenType::CheckUnlockFeature);  // sanitizers catch a call into the freed bar
}

TEST_F(ScrollScreensTest, TheManagerSwitchesTheMenuBarAndTheBannerStripOnAndOff) {
  // Switches the bar alone, unlike HideAllScrollScreens, which takes the strip away with it.
  ui->SetActiveMenuBar(false);
  EXPECT_FALSE(ViewHas("HomeTab"));
  EXPECT_TRUE(ViewHas("ScrollScreenHome")) << "the strip stays";
  ui->SetActiveMenuBar(true);
  EXPECT_TRUE(ViewHas("HomeTab [Home] tap"));

  ui->ToggleBannerAdContainer(true);  // none authored: nothing to switch
  ui->bannerAdContainer = BannerAdContainer::Create(&ui->MyCanvas()->gameObject());
  ui->ToggleBannerAdContainer(false);
  EXPECT_FALSE(ui->bannerAdContainer->gameObject().activeSelf());
  ui->ToggleBannerAdContainer(true);
  EXPECT_TRUE(ui->bannerAdContainer->gameObject().activeSelf());
}

TEST_F(ScrollScreensTest, TheBarMakesRoomForTheHomeBannerAndDropsItAfterRemoveAdsWhoeverHearsFirst) {
  float banner = 150;
  // Captures banner by reference, so the assignments further down change what the bar is told when
  // it asks.
  BannerRoom::HomeScreenBannerHeight = [&] { return banner; };
  auto& bus = ListenerManager::Instance();
  bus.Broadcast(ListenType::UpdateBannerViewHeight, 150.0f);
  // Banner, panel and a fixed 66 make 366; without the banner 216 remain.
  EXPECT_FLOAT_EQ(ui->GetMenuBarHeight(), 150 + 150 + 66);
  // The purchase is announced while the hook still answers 150. The bar therefore has to go on
  // listening until the banner is really dropped; leaving the event right here would keep the gap
  // for good.
  bus.Broadcast(ListenType::PurchaseRemoveAds);
  Step();  // the bar recomputes while the banner is still up
  EXPECT_FLOAT_EQ(ui->GetMenuBarHeight(), 150 + 150 + 66);
  banner = 0;
  bus.Broadcast(ListenType::UpdateBannerViewHeight, 0.0f);  // the ads service drops it
  EXPECT_FLOAT_EQ(ui->GetMenuBarHeight(), 150 + 66) << "no phantom banner gap";
  banner = 150;
  bus.Broadcast(ListenType::UpdateBannerViewHeight, 150.0f);
  EXPECT_FLOAT_EQ(ui->GetMenuBarHeight(), 150 + 66) << "no longer listening";
}

TEST_F(ScrollScreensTest, AnEmptyStripIsSpawnedByTheFirstSwipe) {
  engine::GameObject* other = engine::GameObject::Create("UI2");
  // Takes the old manager away at once, before the new one is added, so two managers never stand
  // side by side.
  engine::DestroyImmediate(&ui->gameObject());
  auto* fresh = other->AddComponent<BaseUIManager>();
  // Init was never called on this manager and it has no menu bar, so the swipe has to spawn the
  // four screens itself and still return the shop from the same call.
  BaseScrollScreen* shop = fresh->ShowScrollScreen<ScrollScreenShop>();
  EXPECT_TRUE(log.Contains("No scroll screens loaded. Attempting to spawn them now..."));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(fresh->Elements(UIType::ScrollScreen).size(), 4u);
  engine.RunFor(0.6);
  EXPECT_FALSE(shop->IsHide());
}

// A player on level 9, the collection opening at 10, the leagues absent.
class LockedTabsTest : public ScrollScreensTest {
 protected:
  // Whatever the tabs ask for is in place before the base SetUp builds the bar: the toast
  // template, the saves, a player on level 9 and the unlock level 10. The saves finish loading
  // before the user data starts.
  void SetUp() override {
    BaseUIManager::RegisterTemplate<NotifyMessage>(UIType::Notify, [](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI("Toast", parent);
      auto* toast = object->AddComponent<NotifyMessage>();
      toast->messagePool = object->AddComponent<UIMessagePool>(MakeUIMessageTemplate({100, 0.5f, engine::Ease::Linear, {}}));
      return object;
    });
    engine::GameObject* app = engine::GameObject::Create("App");
    auto saves = app->AddComponent<Save::SaveManager>()->Init();
    // A failed ASSERT leaves SetUp and gtest then skips the test body, so no test runs on managers
    // that did not load.
    ASSERT_TRUE(record_test::Finish(engine, saves));
    users = app->AddComponent<Data::UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    users->SetCurrentLevel(9);
    MenuBar::features.collectionUnlockLevel = [] { return 10; };
    ScrollScreensTest::SetUp();
  }
  // Gives an empty text both when no toast has been made yet and when the last one is hidden
  // again.
  std::string Toast() const {
    const NotifyMessage* toast = ui->GetExistNotify<NotifyMessage>();
    return toast != nullptr && !toast->IsHide() ? toast->Message() : "";
  }
  engine::UI::ClickResult Tap(ScrollScreenType type) { return engine::UI::Click(*ui->GetMenuBarItem(type)->button); }

  Data::UserDataManager* users = nullptr;
};

TEST_F(LockedTabsTest, LockedTabsAnswerWithAToastAndTheCollectionOpensOnceItsLevelIsWon) {
  MenuBarItem* collection = ui->GetMenuBarItem(ScrollScreenType::CollectionScreen);
  EXPECT_TRUE(collection->lockImg->activeSelf());
  ASSERT_TRUE(Tap(ScrollScreenType::CollectionScreen));
  Step();
  // The collection opens at level 10, which a player reaches by winning level 9, so the toast
  // names 9.
  EXPECT_EQ(Toast(), "Complete level 9 to unlock");
  EXPECT_EQ(Feedbacks(), 0u) << "a locked collection only tells why";
  EXPECT_EQ(ui->CurScrollScreen(), Screen<ScrollScreenHome>());

  ASSERT_TRUE(Tap(ScrollScreenType::LeaderBoard));
  Step();
  EXPECT_EQ(Toast(), "COMING SOON") << "no leagues manager";
  // Unlike the collection, a locked leaderboard does play a feedback. The count runs on from the 0
  // above.
  EXPECT_EQ(Feedbacks(), 1u);
  EXPECT_EQ(ui->CurScrollScreen(), Screen<ScrollScreenHome>());
  EXPECT_EQ(ui->menuBar->CurrentItem, ui->GetMenuBarItem(ScrollScreenType::HomeScreen));

  // The level is stored before the event goes out, because the tab compares levels when it hears
  // it.
  users->SetCurrentLevel(10);
  ListenerManager::Instance().Broadcast(ListenType::CheckUnlockFeature);  // the win reaching level 10
  EXPECT_FALSE(collection->lockImg->activeSelf());
  ASSERT_TRUE(Tap(ScrollScreenType::CollectionScreen));
  EXPECT_EQ(ui->CurScrollScreen(), Screen<ScrollScreenCollection>());
  engine.RunFor(0.6);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

// The strip as the text view reads it: the current screen alone once a swipe
// has ended, and of the tabs only the selected one shows its label.
TEST_F(ScrollScreensTest, TheTextViewShowsTheCurrentScreenAndMarksTheSelectedTab) {
  // Keeps the lines that name a scroll screen or a tab, in the order of the view, so comparing the
  // whole list also proves that no other screen is visible.
  const auto strip = [] {
    std::vector<std::string> lines;
    for (const std::string& line : engine::UI::TextView())
      if (line.find("ScrollScreen") != std::string::npos || line.find("Tab") != std::string::npos)
        lines.push_back(line);
    return lines;
  };
  EXPECT_EQ(strip(), (std::vector<std::string>{"  ScrollScreenHome", "    Title \"ScrollScreenHome\"", "    ShopTab tap",
                                                "    CollectionTab tap", "    HomeTab [Home] tap",
                                                "    RanksTab tap"}));
  ui->ShowScrollScreen<ScrollScreenShop>({}, true);
  engine.RunFor(0.6);
  EXPECT_EQ(strip(), (std::vector<std::string>{"  ScrollScreenShop", "    Title \"ScrollScreenShop\"", "    ShopTab [Shop] tap",
                                                "    CollectionTab tap", "    HomeTab tap", "    RanksTab tap"}));
}

}  // namespace
}  // namespace ZIDeroRor::UI
