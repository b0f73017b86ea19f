// The two tab bars: headers paired with pages under a sliding highlight, and
// the bar of parallel lists that cross-fades its pages and may refuse a tab.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/ui/ui_click.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/tab_bars_handle.hpp"
#include "kit/ui/tab_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// With this frame step 0.1 s is two frames, 0.15 s three and 0.5 s ten.
constexpr double kDt = 0.05;
const engine::Color kNormal{0.5f, 0.5f, 0.5f, 1};
const engine::Color kSelected{1, 0.8f, 0, 1};

// A canvas that takes touches, for tabs tapped through the real gate.
engine::GameObject* TouchCanvas() {
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

// Builds a TabSystem by hand and records the pages' shows and hides in one shared list, so a test
// can check their order across pages. Build leaves the call to Init to the test, and Header and
// Lit read through system, so they need a built, living one.
class TabSystemTest : public EngineFixture {
 protected:
  // Three headers 300 apart, each page counting its shows and hides.
  void Build(int count) {
    engine::GameObject* bar = engine::GameObject::CreateUI("Options", TouchCanvas());
    system = bar->AddComponent<TabSystem>();
    system->highlightTabRect = engine::GameObject::CreateUI("Highlight", bar)->rectTransform();
    // Neither value matches a header: they sit at x 0, 300 and 600 with y 0. A highlight left
    // alone, or one that copied the whole position, would therefore be noticed.
    system->highlightTabRect->anchoredPosition = {999, -40};
    for (int i = 0; i < count; ++i) {
      engine::GameObject* head = engine::GameObject::CreateUI("Header" + std::to_string(i), bar);
      head->rectTransform()->anchoredPosition = {300.0f * static_cast<float>(i), 0};
      head->transform().localPosition = {300.0f * static_cast<float>(i), 0, 0};
      auto* header = head->AddComponent<UITabHeader>();
      head->AddComponent<engine::Button>()->targetGraphic = head->AddComponent<engine::Image>();
      header->iconImage = engine::GameObject::CreateUI("Icon", head)->AddComponent<engine::Image>();
      header->normalColor = kNormal;
      header->selectedColor = kSelected;
      engine::GameObject* pageObject = engine::GameObject::CreateUI("Page" + std::to_string(i), bar);
      pageObject->AddComponent<engine::CanvasGroup>();
      auto* page = pageObject->AddComponent<UITabContent>();
      page->OnShow.Add(std::function<void()>([this, i] { events.push_back("show " + std::to_string(i)); }));
      page->OnHide.Add(std::function<void()>([this, i] { events.push_back("hide " + std::to_string(i)); }));
      system->tabs.push_back({header, page});
    }
  }
  UITabHeader* Header(int i) const { return system->tabs[static_cast<std::size_t>(i)].TabHeader; }
  // Exact equality, checked straight after a tap with no frame run, so the icon has to take its
  // colour at once and not blend towards it.
  bool Lit(int i) const { return Header(i)->iconImage->color == kSelected; }

  TabSystem* system = nullptr;
  std::vector<std::string> events;
};

TEST_F(TabSystemTest, InitSelectsTheFirstTabAndPutsTheHighlightUnderIt) {
  Build(3);
  system->Init();
  // Init tells every page its state, including the ones that were not showing before; a later tap
  // reports just the two pages involved.
  EXPECT_EQ(events, (std::vector<std::string>{"show 0", "hide 1", "hide 2"}));
  EXPECT_EQ(system->currentTab, system->tabs[0]);
  EXPECT_FLOAT_EQ(system->highlightTabRect->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(system->highlightTabRect->anchoredPosition.y, -40) << "only X moves";
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  // Build adds the CanvasGroup to the page object but does not assign this field, so the match
  // shows that the page found its own group.
  EXPECT_EQ(system->tabs[1].TabContent->canvasGroup, system->tabs[1].TabContent->gameObject().GetComponent<engine::CanvasGroup>());
}

TEST_F(TabSystemTest, TappingAnotherHeaderSwitchesPagesAndSlidesTheHighlightTappingTheSameChangesNothing) {
  Build(3);
  system->Init();
  events.clear();
  // Taken in world space, as are the highlight positions below, because the two objects' anchored
  // values need not be comparable.
  const float target = Header(2)->transform().position().x;

  // Asserted, not just expected: if the tap does not land, the checks after it mean nothing.
  ASSERT_TRUE(engine::UI::Click(*Header(2)->gameObject().GetComponent<engine::Button>()));
  // Page 1 was hidden already and gets no event; the old page is hidden before the new one is
  // shown.
  EXPECT_EQ(events, (std::vector<std::string>{"hide 0", "show 2"}));
  EXPECT_TRUE(Lit(2));
  EXPECT_FALSE(Lit(0));
  // Two frames, half of the slide: the highlight must still be left of the target. Two more frames
  // bring it to 0.2 s and exactly onto it.
  engine.RunFor(0.1, kDt);
  EXPECT_LT(system->highlightTabRect->position().x, target);
  engine.RunFor(0.1, kDt);
  EXPECT_FLOAT_EQ(system->highlightTabRect->position().x, target) << "in 0.2 s";

  events.clear();
  ASSERT_TRUE(engine::UI::Click(*Header(2)->gameObject().GetComponent<engine::Button>()));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(system->currentTab, system->tabs[2]);
}

TEST_F(TabSystemTest, NoTabsOrAStrangeHeaderAreLoggedAndChangeNothing) {
  Build(0);
  system->Init();
  EXPECT_TRUE(log.ContainsPart("No tab found"));
  EXPECT_FALSE(system->currentTab.has_value());

  // Makes a second bar and points system at it; the empty one stays in the scene.
  Build(2);
  system->Init();
  engine::GameObject* stray = engine::GameObject::CreateUI("Stray");
  // This header is in no entry of tabs, so the system cannot pair it with a page; it logs the
  // object's name and keeps tab 0.
  system->OnTabSelected(stray->AddComponent<UITabHeader>());
  EXPECT_TRUE(log.ContainsPart("Tab content not found for Stray"));
  EXPECT_EQ(system->currentTab, system->tabs[0]);
}

TEST_F(TabSystemTest, ADestroyedSystemHearsNoMoreTapsAndTabsHashByBothParts) {
  Build(2);
  system->Init();
  // Fetched before the destruction, since Header reads through system, which dangles afterwards.
  UITabHeader* header = Header(1);
  // Removes the component alone; the bar object and its headers live on, so the header can still
  // be pressed.
  engine::DestroyImmediate(system);
  events.clear();
  header->OnButtonClick();  // sanitizers catch a call into the freed system
  EXPECT_TRUE(events.empty());

  const TabInfo a{header, nullptr}, b{nullptr, nullptr};
  EXPECT_NE(a, b);
  // Two separate values with equal parts must hash alike. The hashes of a and b are not compared,
  // because unequal values may still collide.
  EXPECT_EQ(std::hash<TabInfo>{}(a), std::hash<TabInfo>{}(TabInfo{header, nullptr}));
}

// A bar of three tabs whose subclass refuses tab 2 while `open` is false.
class GuardedTabs : public TabBars::TabBarsHandle {
 public:
  bool open = false;
  int inits = 0;

 protected:
  void OnInit() override { ++inits; }
  // Tabs 0 and 1 always pass; tab 2 passes once open is true.
  bool GetCondition(int index) override { return index != 2 || open; }
};

// Sets up a GuardedTabs bar with three complete tabs, page 0 showing and the buttons already
// bound, so a test can tap or call OnSelectTab straight away. The feedback record is static and
// shared between tests, which is why it is reset both before and after each one.
class TabBarsTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>();
    engine::platform::HapticFeedback::Reset();
    engine::GameObject* object = engine::GameObject::CreateUI("Board", TouchCanvas());
    bar = object->AddComponent<GuardedTabs>();
    bar->defaultTabBarSprite = "tab";
    bar->activeTabBarSprite = "tab-on";
    bar->defaultFontMaterial = "plain";
    bar->activeFontMaterial = "glow";
    // The lists have to be filled before the Step below, because Start walks tabBars once and
    // binds what it finds.
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* tab = engine::GameObject::CreateUI("Tab" + std::to_string(i), object);
      bar->tabBars.push_back(tab->AddComponent<engine::Button>());
      bar->tabBarImages.push_back(tab->AddComponent<engine::Image>());
      bar->tabBars.back()->targetGraphic = bar->tabBarImages.back();
      bar->texts.push_back(engine::GameObject::CreateUI("Label", tab)->AddComponent<engine::Text>());
      bar->contents.push_back(engine::GameObject::CreateUI("Page" + std::to_string(i), object)->AddComponent<engine::CanvasGroup>());
    }
    SetPages({true, false, false});
    Step();  // the bar binds its buttons on its first frame
  }
  void TearDown() override { engine::platform::HapticFeedback::Reset(); }

  // Writes the page states directly without a switch, so sprites and labels stay untouched. The
  // vector may be shorter than contents but not longer.
  void SetPages(std::vector<bool> on) {
    for (std::size_t i = 0; i < on.size(); ++i) {
      bar->contents[i]->alpha = on[i] ? 1.0f : 0.0f;
      bar->contents[i]->blocksRaycasts = on[i];
    }
  }
  std::vector<float> Alphas() const {
    std::vector<float> alphas;
    for (engine::CanvasGroup* page : bar->contents) alphas.push_back(page->alpha);
    return alphas;
  }
  std::vector<std::string> Sprites() const {
    std::vector<std::string> sprites;
    for (engine::Image* image : bar->tabBarImages) sprites.push_back(image->sprite);
    return sprites;
  }
  // Counts from the last Reset.
  static std::size_t Feedbacks() { return engine::platform::HapticFeedback::Played().size(); }

  GuardedTabs* bar = nullptr;
};

TEST_F(TabBarsTest, ATabCrossFadesThePagesAndLeavesOnlyItsPageOnAndTakingTouches) {
  EXPECT_EQ(bar->inits, 1);
  ASSERT_TRUE(engine::UI::Click(*bar->tabBars[1]));
  EXPECT_EQ(Feedbacks(), 1u);
  // No frame has run yet: SwitchTo sets sprites and labels before it first waits, so they change
  // with the tap while the pages are still fading.
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"tab", "tab-on", "tab"}));
  EXPECT_EQ(bar->texts[1]->material, "glow");
  EXPECT_EQ(bar->texts[0]->material, "plain");
  // Three frames in, the 0.1 s fade-out is over but the 0.25 s fade-in is not. The chosen page is
  // only checked to be above 0, as its exact value depends on the ease.
  engine.RunFor(0.15, kDt);
  EXPECT_FLOAT_EQ(bar->contents[0]->alpha, 0) << "the old page out in 0.1 s";
  EXPECT_GT(bar->contents[1]->alpha, 0);
  EXPECT_FLOAT_EQ(bar->contents[2]->alpha, 0) << "a hidden page stays hidden";
  // Now at 0.3 s, past the longer fade, so the final states set after the wait are in place too.
  engine.RunFor(0.15, kDt);
  EXPECT_EQ(Alphas(), (std::vector<float>{0, 1, 0}));
  EXPECT_TRUE(bar->contents[1]->blocksRaycasts);
  EXPECT_FALSE(bar->contents[0]->blocksRaycasts);
  EXPECT_FALSE(bar->contents[2]->blocksRaycasts);
}

// Both cases leave SwitchTo at the same line, tab 0 because its alpha is 1 and tab 2 because
// GetCondition returns false. That line comes after the feedback and before any sprite or fade is
// touched.
TEST_F(TabBarsTest, AShownPageOrARefusedTabOnlyPlaysTheFeedback) {
  struct Case {
    const char* name;
    int tab;
  };
  for (const Case c : {Case{"Show with the first page fully visible", 0}, Case{"a refused tab", 2}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the count of 1 below belongs to this call alone.
    engine::platform::HapticFeedback::Reset();
    bar->OnSelectTab(c.tab);
    engine.RunFor(0.5, kDt);
    EXPECT_EQ(Feedbacks(), 1u);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"", "", ""})) << "sprites untouched";
  }
  // The same call now gets past GetCondition, which shows that the refusal is asked anew on each
  // switch and not remembered.
  bar->open = true;
  bar->OnSelectTab(2);
  engine.RunFor(0.5, kDt);
  EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 1}));
  // Page 0 has faded to 0 by now, so Show does a real switch this time, unlike in the first case
  // above.
  bar->Show();
  engine.RunFor(0.5, kDt);
  EXPECT_EQ(Alphas(), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"tab-on", "tab", "tab"}));
}

TEST_F(TabBarsTest, ANewerSwitchStopsTheRunningFadeAndItsPagesEndAsItSays) {
  // Without this the second switch would be refused and the first fade would simply run to its
  // end.
  bar->open = true;
  bar->OnSelectTab(1);
  // Stops 0.1 s into a 0.25 s fade, so page 1 is partly visible when the next switch begins and
  // has to be faded out again.
  engine.RunFor(0.1, kDt);
  bar->OnSelectTab(2);
  // Long enough for the first fade to have ended as well, so if its closing step still ran late
  // and turned page 1 back on, the checks below would see it.
  engine.RunFor(0.5, kDt);
  EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 1}));
  EXPECT_TRUE(bar->contents[2]->blocksRaycasts);
  EXPECT_FALSE(bar->contents[1]->blocksRaycasts)  << "the newer switch has the last word";
  // The bar has three tabs, so 7 is past the end; the error is logged within the call and no frame
  // is needed.
  bar->OnSelectTab(7);
  EXPECT_TRUE(log.ContainsPart("TabBarsHandle has no tab 7"));
}

}  // namespace
}  // namespace ZIDeroRor::UI
