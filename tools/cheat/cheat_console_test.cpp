/*
 * Drives the cheat console end to end on a simulated engine: a placed tool makes the floating
 * button, a click on it opens the popup, and the popup lists, details and runs the cheats. Tests
 * act through touches, typed text or direct calls, advance time in frames, then read the widgets
 * and engine settings back. The fixture registers the templates first, because a tool placed
 * without them has no button and the helpers below would have nothing to look in. Several cheats
 * change static engine settings, so the tests that run them put those back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/time/application.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text_view.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/cheat/cheat_active_button.hpp"
#include "tools/cheat/cheat_input_para_item.hpp"
#include "tools/cheat/cheat_scene.hpp"
#include "tools/cheat/cheat_tool.hpp"
#include "tools/cheat/cheat_tool_button.hpp"
#include "tools/cheat/popup_cheat_tool.hpp"

using engine::GameObject;
using engine::Vector2;

namespace {

// Holds the shared path from an empty scene to an open popup. Tests that need the button call
// Place first, and those that need the popup then call OpenPopup.
class CheatConsoleTest : public EngineFixture {
 protected:
  // Registered before the test body runs, since the button is built from its template when a tool
  // is placed.
  CheatConsoleTest() { RegisterCheatTemplates(); }
  // The registry is static and would otherwise carry these templates over into whatever test runs
  // next.
  ~CheatConsoleTest() override { engine::Templates::Clear(); }

  // The event system is what turns a touch into clicks and drags, so it is made along with the
  // tool. One frame runs before the tool is handed back, and the tests read the button only after
  // it.
  CheatTool* Place() {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    CheatTool* tool = PlaceCheatTool();
    Step();
    return tool;
  }
  // Instance makes a tool when none exists, and such a tool has no button. Called before Place
  // this gives null, which Popup and Floating would then dereference.
  GameObject* Button() const { return CheatTool::Instance()->BtnCheat.get(); }
  // Passing true includes inactive objects, which matters because a closed popup is only
  // deactivated and must still be found.
  PopupCheatTool* Popup() const { return Button()->GetComponentInChildren<PopupCheatTool>(true); }
  CheatToolButton* Floating() const { return Button()->GetComponentInChildren<CheatToolButton>(true); }
  // The popup open and started, as a click on the button leaves it.
  PopupCheatTool* OpenPopup() {
    // Calls the handler directly, so opening does not depend on where the button floats. The frame
    // after it lets the popup start before a test uses it.
    Floating()->OnClick();
    Step();
    return Popup();
  }
  // Reads the active children only: entries that do not match a search are hidden rather than
  // removed, so childCount alone would say nothing about the result.
  std::vector<std::string> Listed(PopupCheatTool* popup) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < popup->pMethodContain->childCount(); ++i)
      if (popup->pMethodContain->GetChild(i)->activeSelf()) names.push_back(popup->pMethodContain->GetChild(i)->name());
    return names;
  }
  // Reads the stored list, oldest first, rather than the buttons that show it.
  std::vector<std::string> Recent(PopupCheatTool* popup) const {
    std::vector<std::string> names;
    for (const CheatMethod& method : popup->recentMethods) names.push_back(method.name);
    return names;
  }
  // Types into the first visible parameter row.
  void TypeParameter(PopupCheatTool* popup, const std::string& text) {
    // The text is assigned straight to the field, past its character filter. That is how a value
    // such as " 12x" can reach the parser although typing would drop the x.
    for (std::size_t i = 0; i < popup->pInputContain->childCount(); ++i)
      if (GameObject* row = popup->pInputContain->GetChild(i); row->activeSelf()) {
        row->GetComponent<CheatInputParaItem>()->ifPara->text = text;
        return;
      }
  }
};

TEST_F(CheatConsoleTest, APlacedToolMakesOneButtonAndASecondOneGoes) {
  CheatTool* tool = Place();
  ASSERT_NE(Button(), nullptr);
  EXPECT_EQ(Button()->name(), "CHEAT_BUTTON");
  EXPECT_TRUE(Button()->activeSelf());
  EXPECT_EQ(Button()->parent(), nullptr) << "a root object of its own";

  // The same arguments as in PlaceCheatTool, so this is a full second tool and not one made by the
  // lookup.
  GameObject::Create("Second")->AddComponent<CheatTool>(true, false);
  Step();
  // The copy reports itself and is gone within the frame, before it leaves a second floating
  // button. Inactive buttons are counted too, so a hidden leftover would show.
  EXPECT_TRUE(log.Contains("[Singleton] Instance already created: CheatTool"));
  EXPECT_EQ(engine::FindAll<CheatTool>().size(), 1u);
  EXPECT_EQ(CheatTool::Instance(), tool);
  EXPECT_EQ(engine::FindAll<CheatToolButton>(true).size(), 1u);
  CheatTool::HideCheatButton();
  EXPECT_EQ(CheatTool::Instance(), tool) << "the copy's end left the first registered, even hidden";
}

TEST_F(CheatConsoleTest, AToolMadeByTheLookupOrWithoutItsTemplateHasNoButton) {
  // The templates are registered here, yet no button appears: a tool the lookup makes for itself
  // does not build one.
  CheatTool* lazy = CheatTool::Instance();
  Step();
  EXPECT_FALSE(lazy->BtnCheat);
  // Removed at once, or the tool placed below would count as the second copy and be destroyed.
  engine::DestroyImmediate(&lazy->gameObject());

  // Now the tool is placed properly but its template is missing. That must leave the button null
  // without logging an error.
  engine::Templates::Clear();
  CheatTool* placed = Place();
  EXPECT_FALSE(placed->BtnCheat);
  placed->ShowCheatButton();  // nothing to show
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(CheatConsoleTest, TheConsoleOffersTheCheatsInOrderWithTheirSignatures) {
  CheatTool* tool = Place();
  // GetMethods is the list the popup shows, so its order is the order on screen.
  const std::vector<CheatMethod> methods = tool->GetMethods();
  std::vector<std::string> names;
  for (const CheatMethod& method : methods) names.push_back(method.name);
  for (const std::string& excluded : tool->excludeMethods)
    EXPECT_EQ(std::count(names.begin(), names.end(), excluded), 0) << excluded;
  // Stops the test here on a short list, because front and back need at least one element.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names.front(), "AddGoodsForGoodsDelivery");
  EXPECT_EQ(names.back(), "ExampleMethodA");
  const auto signature = [&](const std::string& name) {
    return CheatSignature(*std::find_if(methods.begin(), methods.end(), [&](const CheatMethod& m) { return m.name == name; }));
  };
  EXPECT_EQ(signature("AddCoin"), "void AddCoin (int amount)");
  EXPECT_EQ(signature("ShowSystemLanguage"), "string ShowSystemLanguage ()");
  EXPECT_EQ(signature("ExampleMethodA"), "void ExampleMethodA (string para1, int para2, float para3, string para4)");
}

TEST_F(CheatConsoleTest, HoldingTheHotSpotFiveSecondsShowsTheButton) {
  Place();
  auto* spot = engine::Find<CheatActiveButton>();
  ASSERT_NE(spot, nullptr);
  // Hidden first, so that only the hold can bring it back.
  Button()->SetActive(false);
  // The hot spot is 80 by 80 in the top left corner. On a screen 1920 high this point is (40,
  // 1880), its middle.
  const Vector2 corner{40, static_cast<float>(engine::Screen::height) - 40};

  engine::Touchscreen::current()->Press(corner);
  // At 60 frames a second 294 frames fall six short of the five seconds. The release then has to
  // reset cacheTime to 0, otherwise two short holds would add up to a long one.
  RunFrames(294);  // 4.9 s
  engine::Touchscreen::current()->Release();
  Step();
  EXPECT_FALSE(Button()->activeSelf()) << "let go too soon";
  EXPECT_EQ(spot->cacheTime, 0);

  engine::Touchscreen::current()->Press(corner);
  // The full 300 frames make five seconds. The checks come before the release, since the button
  // appears while the finger is still down and the hold ends itself at that moment.
  RunFrames(300);
  EXPECT_TRUE(Button()->activeSelf());
  EXPECT_FALSE(spot->isHoldDown);
  EXPECT_EQ(spot->cacheTime, 0);
  engine::Touchscreen::current()->Release();
  Step();
}

TEST_F(CheatConsoleTest, ALetGoButtonSnapsToTheNearestEdge) {
  // Half of the 120 by 120 button, the least distance its middle keeps from each edge.
  const Vector2 half{60, 60};
  struct Case {
    const char* name;
    Vector2 at, target;
  };
  // Each case gives the released middle and where it should settle on a 1080 by 1920 screen. The
  // nearest edge fixes one axis and the other is clamped: (540, 1900) is 20 from the top, so y
  // becomes 1920 - 60 = 1860 and x stays 540. At (30, 30) left and bottom tie, and clamping x
  // brings it to 60 as well.
  const Case cases[] = {
      {"near the left edge", {10, 960}, {60, 960}},
      {"near the right edge, clamped clear of the top", {1075, 1915}, {1080 - 60, 1920 - 60}},
      {"as near a side as the bottom: the bottom", {30, 30}, {60, 60}},
      {"near the top", {540, 1900}, {540, 1860}},
      {"past the left edge", {-50, 10}, {60, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 target = CheatToolButton::SnapTarget(c.at, half, 1080, 1920);
    EXPECT_FLOAT_EQ(target.x, c.target.x);
    EXPECT_FLOAT_EQ(target.y, c.target.y);
  }
}

TEST_F(CheatConsoleTest, AFingerDragsTheButtonWhichGlidesAQuarterSecondOfUnscaledTimeToTheEdge) {
  Place();
  Step();
  CheatToolButton* floating = Floating();
  engine::RectTransform* rect = floating->popupTransform;
  engine::Touchscreen* finger = engine::Touchscreen::current();
  finger->Press({60, 960});  // the button's middle
  Step();
  // A move well away from the press point, so that it counts as a drag and not a click.
  finger->MoveTo({300, 700});
  Step();
  EXPECT_TRUE(floating->isPopupBeingDragged);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 300) << "the button follows the finger";
  // Let go with the middle 10 from the left edge, so the glide has to go from x 10 to x 60 while y
  // stays 960.
  finger->MoveTo({10, 960});
  finger->Release();
  Step();
  EXPECT_FALSE(floating->isPopupBeingDragged);
  engine::Time::SetTimeScale(0);  // the glide ignores a paused game
  // Eight frames are about 0.13 s, roughly half the glide, so x must lie strictly between its
  // start and its target.
  RunFrames(8);
  EXPECT_TRUE(floating->IsSnapping());
  EXPECT_GT(rect->anchoredPosition.x, 10);
  EXPECT_LT(rect->anchoredPosition.x, 60);
  // Sixteen frames in all are about 0.27 s, just past the quarter second, so the button has
  // arrived exactly.
  RunFrames(8);
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(floating->IsSnapping());
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 60);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 960);
}

TEST_F(CheatConsoleTest, SearchingListsTheMatchingCheatsInAnyCase) {
  Place();
  PopupCheatTool* popup = OpenPopup();
  const std::size_t all = CheatTool::Instance()->GetMethods().size();
  EXPECT_EQ(Listed(popup).size(), all);
  struct Case {
    const char* search;
    std::vector<std::string> listed;
  };
  // The second case needs both trimming and case folding. The "fps" case also fixes the order:
  // matches keep the order of the tool's own list and are not sorted by name.
  const Case cases[] = {
      {"coin", {"AddCoin"}},
      {"  COIN ", {"AddCoin"}},
      {"fps", {"SettingFps", "ChangeFps30", "ChangeFps60", "ShowFpsMonitor", "HideFpsMonitor"}},
      {"nothing like it", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    // Type notifies the popup as a user's typing does, and the list is filtered at once, with no
    // frame in between.
    popup->ifMethod->Type(c.search);
    EXPECT_EQ(Listed(popup), c.listed);
  }
  popup->ifMethod->Type("   ");
  EXPECT_EQ(Listed(popup).size(), all) << "blanks list every cheat";
  EXPECT_EQ(popup->pMethodContain->childCount(), all) << "entries are made once and reused";
}

TEST_F(CheatConsoleTest, EachParameterHasItsOwnRowAndAnEmptyNumberIsRefused) {
  Place();
  PopupCheatTool* popup = OpenPopup();
  // Four parameters come first on purpose: the later cheats have fewer, so they also show that
  // rows left over from this one are hidden.
  popup->ShowDetail("ExampleMethodA");
  EXPECT_EQ(popup->lblDetail->text, "void ExampleMethodA (string para1, int para2, float para3, string para4)");
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < popup->pInputContain->childCount(); ++i)
    if (popup->pInputContain->GetChild(i)->activeSelf())
      rows.push_back(popup->pInputContain->GetChild(i)->GetComponent<CheatInputParaItem>()->info.name);
  EXPECT_EQ(rows, (std::vector<std::string>{"para1", "para2", "para3", "para4"})) << "rows follow the parameters";

  popup->ShowDetail("SetLevel");
  TypeParameter(popup, "");
  // The refused value must stop the run before the cheat is called. The popup stays open, the
  // message names the parameter and the chosen cheat is kept.
  popup->OnClickRun();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(popup->pShowMessage->activeSelf());
  EXPECT_EQ(popup->lblMessage->text, "level: '' is not a whole number");
  EXPECT_TRUE(popup->curMethod) << "the detail stays to mend the value";
  EXPECT_TRUE(popup->recentMethods.empty()) << "nothing ran";

  // The message quotes the trimmed text, so the leading blank is gone while the x that spoiled the
  // number remains.
  TypeParameter(popup, " 12x");
  popup->OnClickRun();
  EXPECT_EQ(popup->lblMessage->text, "level: '12x' is not a whole number");

  popup->ShowDetail("SettingFps");
  // Fills the fields by name, as a script would, which works only because each row numbers its
  // inputs. The third row still exists from ExampleMethodA, but a hidden field takes no text.
  ASSERT_TRUE(engine::UI::Type("ParaValue1", "45").taken);
  ASSERT_TRUE(engine::UI::Type("ParaValue2", "2").taken) << "each row's field has its own name";
  EXPECT_FALSE(engine::UI::Type("ParaValue3", "1").taken) << "a third row is hidden";
  popup->OnClickRun();
  EXPECT_EQ(engine::Application::targetFrameRate, 45);
  EXPECT_EQ(engine::QualitySettings::vSyncCount, 2);
  // These settings are static and not part of the scene, so they are put back by hand.
  engine::Application::targetFrameRate = -1;
  engine::QualitySettings::vSyncCount = 1;
}

TEST_F(CheatConsoleTest, AParameterRowReadsItsTypeOrRefusesTheText) {
  Place();
  PopupCheatTool* popup = OpenPopup();
  // One row serves all the cases below, so each Show must also undo what the previous type left
  // visible.
  auto* item = popup->pfInputItem(popup->pInputContain)->GetComponent<CheatInputParaItem>();
  struct Case {
    CheatType type;
    const char* typed;
    std::optional<CheatValue> read;
  };
  // A number must be read to its last character: "1.5" as an int stops at the point and is
  // refused, and "-" holds no digit at all. Blanks around a number are dropped, while a string
  // keeps them.
  const Case cases[] = {
      {CheatType::Int, " 12 ", 12},
      {CheatType::Int, "-50", -50},
      {CheatType::Int, "2147483648", std::nullopt},  // beyond int
      {CheatType::Int, "1.5", std::nullopt},
      {CheatType::Float, " 2.5", 2.5f},
      {CheatType::Float, "-", std::nullopt},
      {CheatType::String, " a b ", std::string(" a b ")},  // as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    item->Show(CheatParameter{"p", c.type, std::nullopt, {}, {}});
    item->ifPara->text = c.typed;
    std::string error;
    EXPECT_EQ(item->GetParaValue(error), c.read);
    // An error text is set exactly when there is no value, so a caller can rely on either sign.
    EXPECT_EQ(error.empty(), c.read.has_value());
  }
  item->Show(CheatParameter{"flag", CheatType::Bool, true, {}, {}});
  EXPECT_TRUE(item->tggBool->gameObject().activeSelf());
  EXPECT_FALSE(item->ifPara->gameObject().activeSelf());
  std::string error;
  EXPECT_EQ(item->GetParaValue(error), CheatValue(true)) << "the default shows on the toggle";
  // The default 1 is a place in the list of names, counted from 0, so Green is chosen. The value
  // read back is a place too, and the signature shows the enumeration's own name.
  const CheatParameter colour{"colour", CheatType::Enum, 1, "CarColor", {"Red", "Green", "Blue"}};
  item->Show(colour);
  EXPECT_TRUE(item->ddInput->gameObject().activeSelf());
  EXPECT_FALSE(item->tggBool->gameObject().activeSelf());
  EXPECT_EQ(item->ddInput->Chosen(), "Green") << "the default is chosen";
  item->ddInput->SetValue(2);
  EXPECT_EQ(item->GetParaValue(error), CheatValue(2));
  EXPECT_EQ(CheatSignature(CheatMethod{"Paint", {colour}, CheatType::Void, {}}), "void Paint (CarColor colour)");
  item->Show(CheatParameter{"level", CheatType::Int, 7, {}, {}});
  EXPECT_EQ(item->ifPara->text, "7");
  // The filter looks at one character at a time, so it drops the a but lets a misplaced sign
  // through. The parser would then refuse "4-2".
  item->ifPara->Type("4a-2");
  EXPECT_EQ(item->ifPara->text, "4-2") << "a whole number's field takes digits and the sign";
}

TEST_F(CheatConsoleTest, ATextResultKeepsThePopupOpenAndRunNeedsACheatAgain) {
  Place();
  // A known frame rate, because the cheat's text ends with it.
  engine::Application::targetFrameRate = 60;
  PopupCheatTool* popup = OpenPopup();
  popup->ShowDetail("ShowSystemLanguage");
  popup->OnClickRun();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(popup->pShowMessage->activeSelf());
  EXPECT_FALSE(popup->pInputMethod->activeSelf());
  EXPECT_EQ(popup->lblMessage->text, engine::Application::systemLanguage + " --- 60");
  EXPECT_TRUE(popup->pDetail->activeSelf()) << "a text result leaves the detail";
  // A completed run clears the chosen cheat, unlike a refused one, so a second press of Run cannot
  // repeat it by accident.
  EXPECT_FALSE(popup->curMethod);
  // Emptied so that a second run would be visible as new text.
  popup->lblMessage->text.clear();
  popup->OnClickRun();
  EXPECT_EQ(popup->lblMessage->text, "") << "no cheat chosen, nothing runs";

  popup->ShowDetail("ChangeFps30");
  popup->OnClickRun();
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "a cheat without a result closes the popup";
  EXPECT_FALSE(popup->pDetail->activeSelf());
  EXPECT_EQ(engine::Application::targetFrameRate, 30);
  engine::Application::targetFrameRate = -1;
  engine::QualitySettings::vSyncCount = 1;
}

TEST_F(CheatConsoleTest, TheRecentListKeepsTheLastFourDifferentCheatsOldestFirst) {
  Place();
  PopupCheatTool* popup = OpenPopup();
  const auto run = [&](const std::string& name) {
    // A cheat without a result closes the popup, so it is reopened before each run.
    popup->gameObject().SetActive(true);
    popup->ShowDetail(name);
    popup->OnClickRun();
  };
  run("HideFpsMonitor");
  run("HideFpsMonitor");
  EXPECT_EQ(Recent(popup), (std::vector<std::string>{"HideFpsMonitor"}));
  // With HideFpsMonitor this makes five different cheats for four places, so the oldest one drops
  // out.
  for (const char* name : {"HideDebugButton", "ShowCurrentFrameRate", "ChangeFps60", "ClearCache"}) run(name);
  engine::Application::targetFrameRate = -1;
  engine::QualitySettings::vSyncCount = 1;
  EXPECT_EQ(Recent(popup), (std::vector<std::string>{"HideDebugButton", "ShowCurrentFrameRate", "ChangeFps60", "ClearCache"}));
  // The first button shows the oldest cheat, and its label is its first child because AddButton
  // builds it that way.
  GameObject* first = popup->pRecentContain->GetChild(0);
  EXPECT_EQ(first->GetChild(0)->GetComponent<engine::Text>()->text, "HideDebugButton");
  popup->gameObject().SetActive(true);
  first->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(popup->lblName->text, "HideDebugButton") << "a recent button opens its cheat";
}

TEST_F(CheatConsoleTest, ClearAndQuit) {
  Place();
  PopupCheatTool* popup = OpenPopup();
  popup->ifMethod->Type("coin");
  popup->ShowDetail("AddCoin");
  // Clear resets both halves of the popup: the emptied search lists every cheat again, and the
  // open detail is hidden.
  popup->OnClickClear();
  EXPECT_EQ(popup->ifMethod->text, "");
  EXPECT_FALSE(popup->pDetail->activeSelf());
  EXPECT_EQ(Listed(popup).size(), CheatTool::Instance()->GetMethods().size());
  popup->OnClickQuit();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  Floating()->OnClick();
  Step();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(Listed(popup).size(), CheatTool::Instance()->GetMethods().size()) << "built once, kept";
}

}  // namespace
