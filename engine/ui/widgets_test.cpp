/*
 * Checks the widgets through the text view and the click gate: what is listed, which taps and
 * typing are taken or refused and why, and how sliders, fields, dropdowns, sequencers and layout
 * groups behave. UIFixture builds one canvas with a screen, a popup and a blocker, and records
 * taps in clicks; its tests change parts of that scene and read the effect back. The sequencer and
 * layout tests build their own objects on the plain EngineFixture. The function set through
 * UI::SetMovingNames is global, so the test that installs it also clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_view.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// A canvas with a screen and a popup over it, each a canvas group, and a
// blocker above everything that is down.
class UIFixture : public EngineFixture {
 public:
  // Creation order is drawing order among siblings, so the popup draws over the screen and the
  // blocker over both. The two buttons are left at the same default place, which is why
  // ContinueButton covers PlayButton until a test moves one or lets touches through.
  void SetUp() override {
    canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    raycaster = canvas->AddComponent<GraphicRaycaster>();
    screen = Group("ScreenHome", canvas);
    Label("Title", screen, "Level 3");
    play = MakeButton("PlayButton", screen, "Play");
    popup = Group("PopupWin", canvas);
    Label("Reward", popup, "+25");
    cont = MakeButton("ContinueButton", popup, "Continue");
    blocker = Group("UIBlocker", canvas);
    blocker->AddComponent<InputBlocker>();
    SetBlocker(false);
    play->onClick.AddListener([this] { clicks.push_back("PlayButton"); });
    cont->onClick.AddListener([this] { clicks.push_back("ContinueButton"); });
  }

  // The canvas group gives the object a line of its own in the view and makes it the panel that
  // refusals name, as in "covered by PopupWin".
  static GameObject* Group(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::CreateUI(name, parent);
    object->AddComponent<CanvasGroup>();
    return object;
  }
  static Text* Label(const std::string& name, GameObject* parent, const std::string& text) {
    auto* label = GameObject::CreateUI(name, parent)->AddComponent<Text>();
    label->text = text;
    return label;
  }
  // The image on the button's own object is what a raycast hits, and its rect is where the gate
  // aims the finger. The label sits on a child, where the view finds it as the first visible text.
  static Button* MakeButton(const std::string& name, GameObject* parent, const std::string& label) {
    GameObject* object = GameObject::CreateUI(name, parent);
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = object->AddComponent<Image>();
    Label("Label", object, label);
    return button;
  }
  // The two fields act apart: blocksRaycasts decides whether InputBlocker::IsUp holds, while alpha
  // decides whether the view lists the blocker. Raising it sets both, so a raised blocker also
  // adds its own line.
  void SetBlocker(bool up) {
    auto* group = blocker->GetComponent<CanvasGroup>();
    group->alpha = up ? 1.f : 0.f;
    group->blocksRaycasts = up;
  }

  GameObject* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  GameObject* screen = nullptr;
  GameObject* popup = nullptr;
  GameObject* blocker = nullptr;
  Button* play = nullptr;
  Button* cont = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(UIFixture, TheTextViewListsWhatIsVisibleInDrawingOrder) {
  // UIBlocker is missing because its alpha is 0. PlayButton is listed although refused: being
  // covered does not make a thing invisible to the view.
  EXPECT_EQ(UI::TextView(), (std::vector<std::string>{
                                "Canvas",
                                "  ScreenHome",
                                "    Title \"Level 3\"",
                                "    PlayButton [Play] refused: covered by PopupWin",
                                "  PopupWin",
                                "    Reward \"+25\"",
                                "    ContinueButton [Continue] tap",
                            }));
  // Hidden by alpha, by an inactive object, or by a transparent text.
  screen->GetComponent<CanvasGroup>()->alpha = 0;
  cont->gameObject().SetActive(false);
  // PopupWin keeps its line with nothing visible left in it, since an object with a canvas group
  // is listed for itself.
  popup->Find("Reward")->GetComponent<Text>()->color.a = 0;
  EXPECT_EQ(UI::TextView(), (std::vector<std::string>{"Canvas", "  PopupWin"}));
}

TEST_F(UIFixture, TheTextViewListsAnEffectWhileItPlays) {
  auto* confetti = GameObject::CreateUI("Confetti", popup)->AddComponent<ParticleSystem>();
  confetti->main.duration = 2;
  const std::string line = "    Confetti (effect)";
  const auto listed = [&] {
    const auto lines = UI::TextView();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_FALSE(listed()) << "not played yet";
  confetti->Play();
  EXPECT_TRUE(listed());
  engine.RunFor(2.1);
  EXPECT_FALSE(listed()) << "ended by itself";
  // Looping keeps the effect playing, so the hidden popup is the only thing left that can take its
  // line away.
  confetti->main.loop = true;
  confetti->Play();
  popup->GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_FALSE(listed()) << "under a hidden popup";
}

TEST_F(UIFixture, ASliderKeepsItsValueInsideItsBoundsAndTheViewShowsIt) {
  auto* bar = GameObject::CreateUI("ProgressBar", popup)->AddComponent<Slider>();
  const auto line = [&] {
    for (const std::string& listed : UI::TextView())
      if (listed.find("ProgressBar") != std::string::npos) return listed;
    return std::string("none");
  };
  bar->SetMaxValue(30);
  bar->SetValue(12);
  EXPECT_EQ(line(), "    ProgressBar {12 of 0..30}");
  bar->SetValue(7.256f);
  EXPECT_EQ(line(), "    ProgressBar {7.26 of 0..30}") << "two places";
  bar->SetValue(-5);
  EXPECT_EQ(bar->value(), 0) << "held at the minimum";
  bar->SetValue(40);
  // 40 was already cut to 30; lowering the maximum clamps the stored value again, down to 1.
  bar->SetMaxValue(1);
  EXPECT_EQ(line(), "    ProgressBar {1 of 0..1}") << "a bound moved past the value pulls it along";
  bar->SetValue(0.4f);
  EXPECT_FLOAT_EQ(bar->normalizedValue(), 0.4f);
  // Comparisons with NaN are false, so a clamp alone would let it through; SetValue tests for
  // finite input first.
  bar->SetValue(std::nanf(""));
  EXPECT_EQ(bar->value(), 0) << "no number: the minimum";
  bar->SetEnabled(false);
  EXPECT_EQ(line(), "none");
}

// An animator's state and the animations moving an object note its line; an
// object with nothing else to show is listed for them alone.
TEST_F(UIFixture, TheTextViewNotesAnAnimatorsStateAndWhatMovesAnObject) {
  GameObject* box = GameObject::CreateUI("GiftBox", popup);
  box->AddComponent<Image>()->sprite = "gift";
  auto* animator = box->AddComponent<Animator>();
  GameObject* bare = GameObject::CreateUI("Bar", popup);
  const auto has = [](const std::string& line) {
    const auto lines = UI::TextView();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("    GiftBox <gift>")) << "no state at its start";
  animator->SetTrigger("Open");
  EXPECT_TRUE(has("    GiftBox <gift> (state Open)"));
  animator->SetBool("Close", true);
  animator->SetBool("Close", false);
  EXPECT_TRUE(has("    GiftBox <gift> (state Close)")) << "a cleared flag leaves it where the flag led";
  animator->Rebind();
  EXPECT_TRUE(has("    GiftBox <gift>"));
  UI::SetMovingNames([bare](const GameObject& object) {
    return &object == bare ? std::vector<std::string>{"FadeOut"} : std::vector<std::string>{};
  });
  EXPECT_TRUE(has("    Bar (tween FadeOut)"));
  // The installed function is global and holds a pointer to this test's object, so it is cleared
  // before the test ends.
  UI::SetMovingNames({});
  EXPECT_FALSE(has("    Bar (tween FadeOut)"));
}

TEST_F(UIFixture, ACanvasThatOverridesSortingDrawsAmongTheRootsByItsOrder) {
  GameObject* lifted = GameObject::CreateUI("Lifted", screen);
  auto* own = lifted->AddComponent<Canvas>();
  Text* hand = Label("Hand", lifted, "Tap here");
  EXPECT_FALSE(Canvas::DrawsOver(hand->gameObject(), *popup)) << "inside the screen, under the popup";
  own->overrideSorting = true;
  // Now the canvas counts as a root and sorts by 21 against the main canvas, so it draws last and
  // takes the last two lines of the view, starting at depth 0.
  own->sortingOrder = 21;
  EXPECT_TRUE(Canvas::DrawsOver(hand->gameObject(), *popup));
  std::vector<std::string> view = UI::TextView();
  ASSERT_GE(view.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(view.end() - 2, view.end()), (std::vector<std::string>{"Lifted", "  Hand \"Tap here\""}));
  EXPECT_EQ(std::count(view.begin(), view.end(), "  Hand \"Tap here\""), 1) << "listed once, where it draws";
  // Lifted is walked as a root, so its walk never meets the hidden ScreenHome; the view drops it
  // by the effective alpha of its parents.
  screen->GetComponent<CanvasGroup>()->alpha = 0;
  view = UI::TextView();
  EXPECT_EQ(std::find(view.begin(), view.end(), "Lifted"), view.end()) << "hidden with the screen";
  screen->GetComponent<CanvasGroup>()->alpha = 1;
  own->overrideSorting = false;
  EXPECT_FALSE(Canvas::DrawsOver(hand->gameObject(), *popup));
}

// One setting of the gate: arrange changes the fixture before the tap, and reason is the text
// expected after "ContinueButton refused: ".
struct GateCase {
  const char* name;
  std::function<void(UIFixture&)> arrange;
  const char* reason;  // empty: the tap is taken
};

class ClickGateTest : public UIFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ClickGateTest, AClickRunsTheListenersOnlyThroughTheGate) {
  GetParam().arrange(*this);
  const UI::ClickResult result = UI::Click("ContinueButton");
  const std::string expected = GetParam().reason;
  EXPECT_EQ(result.taken, expected.empty());
  EXPECT_EQ(result.reason, expected.empty() ? "" : "ContinueButton refused: " + expected);
  EXPECT_EQ(clicks, expected.empty() ? std::vector<std::string>{"ContinueButton"} : std::vector<std::string>{});
  // The view has to give the same reason as the tap, since both take it from WhyRefused.
  if (!expected.empty()) {
    const auto lines = UI::TextView();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    ContinueButton [Continue] refused: " + expected), lines.end());
  }
}

// Each case after Taken changes one thing on an otherwise tappable button, so the reason names
// that change. The gate reports the first check that fails: with the blocker up it answers
// "blocked by" before it looks for covering graphics. The last lambda turns the case names into
// test names, which GoogleTest requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Gate, ClickGateTest,
    ::testing::Values(
        GateCase{"Taken", [](UIFixture&) {}, ""},
        GateCase{"NotInteractable", [](UIFixture& f) { f.cont->interactable = false; }, "not interactable"},
        GateCase{"TargetGraphicOff", [](UIFixture& f) { f.cont->targetGraphic->raycastTarget = false; },
                 "its target graphic takes no touches"},
        GateCase{"GroupNotInteractable", [](UIFixture& f) { f.popup->GetComponent<CanvasGroup>()->interactable = false; },
                 "canvas group PopupWin is not interactable"},
        GateCase{"GroupPassesTouches", [](UIFixture& f) { f.popup->GetComponent<CanvasGroup>()->blocksRaycasts = false; },
                 "canvas group PopupWin lets touches through"},
        GateCase{"RaycasterOff", [](UIFixture& f) { f.raycaster->SetEnabled(false); }, "canvas Canvas takes no touches"},
        GateCase{"BlockerUp", [](UIFixture& f) { f.SetBlocker(true); }, "blocked by UIBlocker"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIFixture, ClickByNameFindsTheTopmostVisibleButtonByNameOrLabel) {
  EXPECT_EQ(UI::Click("Play").reason, "PlayButton refused: covered by PopupWin") << "its Continue draws over it";
  // With its touches let through, the popup's button no longer counts as a hit, and PlayButton is
  // reached.
  popup->GetComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(UI::Click("Play").taken);
  popup->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  EXPECT_EQ(UI::Click("Quit").reason, "no visible button 'Quit'");
  GameObject::CreateUI("IconButton", screen)->AddComponent<Button>();
  EXPECT_EQ(UI::Click("").reason, "no visible button ''") << "a button without a label is found by name only";
  popup->GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(UI::Click("ContinueButton").reason, "no visible button 'ContinueButton'");
  // A second PlayButton on the popup is the one tapped.
  popup->GetComponent<CanvasGroup>()->alpha = 1;
  // Both buttons are visible and share a name; the popup's is walked later, so the backward search
  // meets it first. The entry "PlayButton" in clicks comes from the earlier tap by label.
  MakeButton("PlayButton", popup, "Again")->onClick.AddListener([this] { clicks.push_back("Again"); });
  EXPECT_TRUE(UI::Click("PlayButton").taken);
  EXPECT_EQ(clicks, (std::vector<std::string>{"PlayButton", "Again"}));
}

// A finger lands on what draws frontmost at the middle of a button: a popup's
// full-screen background takes the touches of the screen under it, a canvas
// sorted over the popup takes its own, and a group or raycaster that lets
// touches through covers nothing.
TEST_F(UIFixture, WhatDrawsOverAButtonWhereAFingerWouldLandCoversIt) {
  // The gate cuts a button's rect to the screen and aims at the middle of what is left, so the
  // offsets below need a known size.
  Screen::width = 1080;
  Screen::height = 1920;
  auto* background = popup->AddComponent<Image>();
  RectTransform* full = popup->rectTransform();
  full->anchorMin = {0, 0};
  full->anchorMax = {1, 1};
  // Anchors at the corners with no extra size stretch the popup over the whole canvas, so its
  // background covers PlayButton wherever on the screen it stands.
  full->sizeDelta = {0, 0};
  play->gameObject().rectTransform()->anchoredPosition = {0, -600};  // clear of the popup's content
  GameObject* header = GameObject::CreateUI("Header");
  header->AddComponent<Canvas>()->sortingOrder = 10;
  auto* headerRaycaster = header->AddComponent<GraphicRaycaster>();
  Button* coins = MakeButton("CoinButton", header, "Coins");
  const auto reason = [](const std::string& name) { return UI::Click(name).reason; };

  EXPECT_EQ(reason("PlayButton"), "PlayButton refused: covered by PopupWin");
  // Its middle past the screen's right edge: a finger lands on the part on
  // the screen, which the background covers.
  play->gameObject().rectTransform()->anchoredPosition = {560, -600};
  EXPECT_EQ(reason("PlayButton"), "PlayButton refused: covered by PopupWin");
  play->gameObject().rectTransform()->anchoredPosition = {0, -600};
  EXPECT_TRUE(IsPointerOverUI({10, 10})) << "the background takes the board's touches too";
  EXPECT_EQ(reason("ContinueButton"), "ContinueButton refused: covered by Header");
  EXPECT_TRUE(UI::Click("CoinButton").taken);
  headerRaycaster->SetEnabled(false);
  EXPECT_TRUE(UI::Click("ContinueButton").taken) << "a canvas without a raycaster lets touches through";
  // Turned off before the raycaster comes back, so the tap that follows depends on raycastTarget
  // alone.
  coins->targetGraphic->raycastTarget = false;
  headerRaycaster->SetEnabled(true);
  EXPECT_TRUE(UI::Click("ContinueButton").taken) << "a graphic taking no touches covers nothing";
  background->raycastTarget = false;
  EXPECT_EQ(UI::WhyRefused(*play), "") << "clear of the popup's content";
  background->raycastTarget = true;
  popup->GetComponent<CanvasGroup>()->alpha = 0;
  popup->GetComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(UI::Click("PlayButton").taken) << "a hidden popup";
  EXPECT_FALSE(IsPointerOverUI({10, 10}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"ContinueButton", "ContinueButton", "PlayButton"}));
}

TEST_F(UIFixture, AToggleFlipsBeforeItsListenersHearAndTheViewShowsItsState) {
  GameObject* object = GameObject::CreateUI("SoundToggle", popup);
  auto* toggle = object->AddComponent<Toggle>();
  toggle->targetGraphic = object->AddComponent<Image>();
  Label("Label", object, "Sound");
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
  const auto line = [] {
    for (const std::string& l : UI::TextView())
      if (l.find("SoundToggle") != std::string::npos) return l;
    return std::string();
  };
  EXPECT_EQ(line(), "    SoundToggle [Sound] off tap");
  EXPECT_TRUE(UI::Click("Sound"));
  EXPECT_EQ(line(), "    SoundToggle [Sound] on tap");
  toggle->SetIsOn(true);  // no change, nothing told
  toggle->interactable = false;
  EXPECT_FALSE(UI::Click("SoundToggle"));
  EXPECT_EQ(line(), "    SoundToggle [Sound] on refused: not interactable");
  // One entry for the one real change: the repeated SetIsOn and the refused tap tell nobody.
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(UIFixture, TypingPassesTheGateThenTheFilterAndTheLimitAndTheViewShowsTheText) {
  GameObject* object = GameObject::CreateUI("WidthInput", popup);
  auto* field = object->AddComponent<InputField>();
  field->targetGraphic = object->AddComponent<Image>();
  field->characterLimit = 3;
  field->characterFilter = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<std::string> ended, events;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  field->onSelect.AddListener([&](const std::string& text) { events.push_back("select " + text); });
  field->onSubmit.AddListener([&](const std::string& text) { events.push_back("submit " + text); });

  // Of 1a2b345 the filter drops a and b, leaving 12345, and the limit keeps 123. Refused letters
  // do not use up the limit: cutting first would have left 1a2 and then 12.
  EXPECT_TRUE(UI::Type("WidthInput", "1a2b345"));
  EXPECT_TRUE(UI::Submit("WidthInput"));
  // The select event carries the text from before the typing, which was empty; submit carries the
  // finished one.
  EXPECT_EQ(events, (std::vector<std::string>{"select ", "submit 123"})) << "focused before the typing";
  EXPECT_EQ(field->text, "123");  // letters refused, then cut at the limit
  EXPECT_NE(UI::TextViewString().find("    WidthInput \"123\" type\n"), std::string::npos);
  EXPECT_FALSE(UI::Click("WidthInput"));  // a field is typed into, not tapped

  // Type and Submit check the gate before they touch the field, so text and events must both stay
  // as they were.
  SetBlocker(true);
  const UI::ClickResult refused = UI::Type("WidthInput", "9");
  EXPECT_EQ(refused.reason, "WidthInput refused: blocked by UIBlocker");
  EXPECT_EQ(field->text, "123");
  EXPECT_FALSE(UI::Submit("WidthInput"));
  EXPECT_EQ(events.size(), 2u) << "a refused field is neither focused nor confirmed";
  EXPECT_EQ(UI::Type("HeightInput", "1").reason, "no visible input 'HeightInput'");
  EXPECT_EQ(ended, std::vector<std::string>{"123"});
}

TEST_F(UIFixture, AFieldsLimitCountsUtf8CharactersAndNeverCutsInsideOne) {
  auto* field = GameObject::CreateUI("NameInput", popup)->AddComponent<InputField>();
  field->targetGraphic = field->gameObject().AddComponent<Image>();
  field->characterLimit = 3;
  // Pairs of typed bytes and the text that must remain at a limit of three characters. In the
  // second pair a limit of three bytes would cut the three-byte sign after its first byte; counted
  // in characters it stays whole, five bytes in all.
  const std::pair<const char*, const char*> cases[] = {
      {"J\xc3\xa9r\xc3\xb4me", "J\xc3\xa9r"},              // two-byte letters count once
      {"ab\xe2\x82\xac\xe2\x82\xac", "ab\xe2\x82\xac"},  // a three-byte sign is kept whole
      {"\xf0\x9f\x9a\x97\xf0\x9f\x9a\x97\xf0\x9f\x9a\x97\xf0\x9f\x9a\x97", "\xf0\x9f\x9a\x97\xf0\x9f\x9a\x97\xf0\x9f\x9a\x97"},
      {"a\xe2\x82", "a\xe2\x82"},  // a cut sequence: each stray byte one character
  };
  for (const auto& [typed, kept] : cases) {
    EXPECT_TRUE(UI::Type("NameInput", typed));
    EXPECT_EQ(field->text, kept) << typed;
  }
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass as
  // below 0x80.
  field->characterFilter = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  EXPECT_TRUE(UI::Type("NameInput", "\xc3\xa9t\xc3\xa9s"));
  EXPECT_EQ(field->text, "ts") << "a refused character goes whole";
}

TEST_F(UIFixture, AGroupThatLetsTouchesThroughHidesItsImagesFromRaycasts) {
  Screen::width = 1080;
  Screen::height = 1920;
  PointerEventData pointer;
  // The middle of the screen, where both buttons stand by default.
  pointer.position = {540, 960};
  std::vector<RaycastResult> hits;
  raycaster->Raycast(pointer, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, &cont->gameObject());
  popup->GetComponent<CanvasGroup>()->blocksRaycasts = false;
  // Emptied so that the front entry can only come from the second raycast.
  hits.clear();
  raycaster->Raycast(pointer, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, &play->gameObject());
}

TEST_F(EngineFixture, ASequencerCallsBackAfterItsDurationUnlessRestartedResetOrDestroyed) {
  auto* sequencer = GameObject::Create("Show")->AddComponent<AnimationSequencer>();
  sequencer->duration = 0.5f;
  int completed = 0;
  // Started at 0 for 0.5 seconds and restarted at 0.3, so the end moves from 0.5 to 0.8: still
  // playing at 0.6, done at 0.9. Only the second callback adds its 10; a surviving first one would
  // make 11.
  sequencer->Play([&] { ++completed; });
  engine.RunFor(0.3);
  sequencer->Play([&] { completed += 10; });  // restarts: the first callback is dropped
  engine.RunFor(0.3);
  EXPECT_TRUE(sequencer->IsPlaying());
  engine.RunFor(0.3);
  EXPECT_FALSE(sequencer->IsPlaying());
  EXPECT_EQ(completed, 10);

  sequencer->Play([&] { ++completed; });
  sequencer->ResetToInitialState();
  engine.RunFor(1);
  EXPECT_EQ(completed, 10);

  sequencer->Play([&] { ++completed; });
  Destroy(&sequencer->gameObject());
  engine.RunFor(1);
  EXPECT_EQ(completed, 10);
}

TEST_F(EngineFixture, LayoutGroupsPlaceActiveChildrenInSiblingOrder) {
  GameObject* row = GameObject::CreateUI("Row");
  auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
  horizontal->spacing = 10;
  std::vector<GameObject*> items;
  for (const char* name : {"A", "B", "C"}) items.push_back(GameObject::CreateUI(name, row));
  items[1]->SetActive(false);
  // The order becomes C, A, with B skipped as inactive. C starts at 0, and A at C's default width
  // of 100 plus the spacing of 10 = 110.
  items[2]->SetAsFirstSibling();
  horizontal->RebuildLayout();
  EXPECT_EQ(items[2]->rectTransform()->anchoredPosition, (Vector2{0, 0}));
  EXPECT_EQ(items[0]->rectTransform()->anchoredPosition, (Vector2{110, 0}));

  GameObject* grid = GameObject::CreateUI("Grid");
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->cellSize = {50, 40};
  // Two to a row puts the third tile at the start of the second row. Rows go down and y grows
  // upwards, so that row stands at -40.
  cells->constraintCount = 2;
  std::vector<GameObject*> tiles;
  for (const char* name : {"T0", "T1", "T2"}) tiles.push_back(GameObject::CreateUI(name, grid));
  cells->RebuildLayout();
  EXPECT_EQ(tiles[1]->rectTransform()->anchoredPosition, (Vector2{50, 0}));
  EXPECT_EQ(tiles[2]->rectTransform()->anchoredPosition, (Vector2{0, -40}));
  EXPECT_EQ(tiles[2]->rectTransform()->sizeDelta, (Vector2{50, 40}));
}

TEST_F(EngineFixture, AGridFillsFromItsStartCornerAlongItsStartAxis) {
  using Corner = GridLayoutGroup::Corner;
  using Axis = GridLayoutGroup::Axis;
  struct Case {
    Corner corner;
    Axis axis;
    std::vector<Vector2> places;  // of the six children, in sibling order
  };
  // Three columns and six tiles make two rows for both axes; the axis only decides whether tiles
  // run along rows or down columns. Places are measured from the upper left whatever the start
  // corner: with LowerRight and Vertical, T0 stands at {20, -10} and T1 above it at {20, 0}.
  const Case cases[] = {
      {Corner::UpperLeft, Axis::Horizontal, {{0, 0}, {10, 0}, {20, 0}, {0, -10}, {10, -10}, {20, -10}}},
      {Corner::UpperLeft, Axis::Vertical, {{0, 0}, {0, -10}, {10, 0}, {10, -10}, {20, 0}, {20, -10}}},
      {Corner::UpperRight, Axis::Vertical, {{20, 0}, {20, -10}, {10, 0}, {10, -10}, {0, 0}, {0, -10}}},
      {Corner::LowerLeft, Axis::Horizontal, {{0, -10}, {10, -10}, {20, -10}, {0, 0}, {10, 0}, {20, 0}}},
      {Corner::LowerRight, Axis::Vertical, {{20, -10}, {20, 0}, {10, -10}, {10, 0}, {0, -10}, {0, 0}}},
  };
  GameObject* grid = GameObject::CreateUI("Grid");
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->cellSize = {10, 10};
  cells->constraintCount = 3;
  std::vector<GameObject*> tiles;
  for (int i = 0; i < 6; ++i) tiles.push_back(GameObject::CreateUI(("T" + std::to_string(i)).c_str(), grid));
  // One grid serves all cases, so each rebuild also has to overwrite the places of the case
  // before.
  for (const Case& c : cases) {
    cells->startCorner = c.corner;
    cells->startAxis = c.axis;
    cells->RebuildLayout();
    for (std::size_t i = 0; i < tiles.size(); ++i)
      EXPECT_EQ(tiles[i]->rectTransform()->anchoredPosition, c.places[i])
          << "corner " << static_cast<int>(c.corner) << ", axis " << static_cast<int>(c.axis) << ", T" << i;
  }
}

TEST_F(EngineFixture, AFittingGroupTakesTheHeightOfWhatItLaidOutSoAnOuterGroupStacksIt) {
  GameObject* list = GameObject::CreateUI("List");
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  column->spacing = 5;
  GameObject* grid = GameObject::CreateUI("Grid", list);
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->cellSize = {50, 40};
  cells->spacing = {0, 10};
  cells->constraintCount = 2;
  cells->padding = {0, 20};
  cells->fitHeight = true;
  for (const char* name : {"T0", "T1", "T2"}) GameObject::CreateUI(name, grid);
  GameObject* empty = GameObject::CreateUI("Empty", list);
  auto* none = empty->AddComponent<VerticalLayoutGroup>();
  none->fitHeight = true;
  GameObject* after = GameObject::CreateUI("After", list);

  // Inner groups go first: the outer column reads the heights they set, and rebuilt earlier it
  // would stack After by old heights.
  cells->RebuildLayout();
  none->RebuildLayout();
  column->RebuildLayout();
  EXPECT_EQ(grid->rectTransform()->sizeDelta.y, 20 + 40 + 10 + 40) << "two rows below the padding";
  EXPECT_EQ(empty->rectTransform()->sizeDelta.y, 0) << "nothing laid out, no height";
  // Grid takes 110 and a gap of 5; Empty adds no height but still takes its gap, which puts After
  // at -120.
  EXPECT_EQ(after->rectTransform()->anchoredPosition, (Vector2{0, -(110 + 5 + 0 + 5)}));
  EXPECT_EQ(list->rectTransform()->sizeDelta.y, 100) << "a group that does not fit keeps its size";
}

TEST_F(UIFixture, ADropdownChoosesAmongItsOptionsAndShowsTheChoice) {
  GameObject* object = GameObject::CreateUI("Pick", canvas);
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->captionText = GameObject::CreateUI("Label", object)->AddComponent<Text>();
  std::vector<int> heard;
  dropdown->onValueChanged.AddListener([&](int value) { heard.push_back(value); });
  dropdown->SetOptions({"Red", "Green", "Blue"});
  EXPECT_EQ(dropdown->Chosen(), "Red");
  dropdown->SetValue(2);
  dropdown->SetValue(2);
  // 9 is cut to the last index, 2, which is already chosen, so it raises nothing either.
  dropdown->SetValue(9);
  EXPECT_EQ(dropdown->Chosen(), "Blue") << "clamped into the options";
  EXPECT_EQ(heard, std::vector<int>{2}) << "only a change is told";
  // The caption text lies under the dropdown, so the view prints the choice as its label. The
  // leading break and two spaces pin its depth, straight under the canvas.
  EXPECT_NE(UI::TextViewString().find("\n  Pick [Blue] tap\n"), std::string::npos);
}

}  // namespace
}  // namespace engine
