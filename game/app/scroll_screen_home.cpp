/*
 * Builds the home screen's object tree and runs it from first show to teardown. The template's
 * factory creates the controls and fills the pointers and art lists that the other methods read,
 * mostly behind null tests. Becoming the current screen switches the header, starts the effects
 * and begins a refresh, which waits for the level data and then applies its difficulty to the art.
 * A tap on play either goes to a feature that refuses the start or hides the strip and starts the
 * game. Subscriptions made during set-up are undone on destruction with the same object and method
 * pairs.
 */
#include "game/app/scroll_screen_home.hpp"

#include <cstddef>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "game/app/feature_list.hpp"
#include "game/app/popup_settings.hpp"
#include "game/app/popups.hpp"
#include "game/app/show_screen_soft_loading_disposable.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/extensions.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

namespace {

using engine::GameObject;
using engine::platform::HapticPreset;
using Gameplay::GameManager;
using UI::Header::GameHeaderBuilder;
using UI::Header::HeaderViewType;
using ZIDeroRor::UI::BaseUIManager;
namespace UIExtensions = ZIDeroRor::UI::UIExtensions;

// Instance() is called only after HasInstance() has said yes, so an absent manager comes back as
// null and the caller skips its step.
template <typename T>
T* Existing() {
  return T::HasInstance() ? T::Instance() : nullptr;
}

// The entry of `list` for the difficulty, or null (logged) when the list has none.
template <typename List>
const typename List::value_type* EntryFor(const List& list, LevelDifficulty difficulty, const char* name) {
  // The enum's value is the index, so each list must follow the enum's order: Hard is 1 and picks
  // "play_hard" from the template's button list. The pointer returned below leads into the list
  // itself and holds only until the list is resized.
  const auto index = static_cast<std::size_t>(difficulty);
  if (index < list.size()) return &list[index];
  engine::Log::Error(std::string("ScrollScreenHome: ") + name + " has no entry for difficulty " +
                     std::to_string(index));
  return nullptr;
}

}  // namespace

void ScrollScreenHome::Init() {
  BaseScrollScreen::Init();
  if (offerIconController != nullptr) offerIconController->Init();
  if (eventIconController != nullptr) eventIconController->Init();
  // Built once and kept; OnBeforeShowScreen passes these same settings to the header view on each
  // return to the screen.
  headerSettings = GameHeaderBuilder::Instance()
                       .Avatar(true)
                       .Life(true)
                       .Coin(true)
                       .Star(true)
                       .Settings(true)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Avatar, HeaderViewType::Lives,
                                                             HeaderViewType::Coin, HeaderViewType::Star}))
                       .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::Settings}))
                       .Interact(true)
                       .Build();
  // Pairs with Show and OnBeforeShowScreen, which switch the left and right panels on again.
  OnHide.Add(Listener(this, &ScrollScreenHome::DisablePanel));
  if (bottomPadding != nullptr) {
    const engine::Vector3 local = bottomPadding->localPosition;
    const BaseUIManager* ui = BaseUIManager::Existing();
    const float menuBar = ui != nullptr ? ui->GetMenuBarHeight() : 0;
    // The shift is added to the current y, so a second Init would move the padding again. A menu
    // bar of 200 adds 134 to y; with no UI manager the bar counts as 0 and y drops by 66.
    bottomPadding->localPosition = {local.x, local.y + menuBar - 66, 0};
  }
  if (chapterUI != nullptr) chapterUI->Init();
}

void ScrollScreenHome::RegisterButtons() {
  BaseScrollScreen::RegisterButtons();
  ListenerManager& bus = ListenerManager::Instance();
  bus.Register(ListenType::BackHome, Listener(this, &ScrollScreenHome::OnBackHome));
  bus.Register(ListenType::ActivePlayBtn, Listener(this, &ScrollScreenHome::ChangeInteractStatusPlayBtn));
  if (auto* game = Existing<GameManager>()) game->OnLeaveGame.Add(Listener(this, &ScrollScreenHome::OnLeaveGame));
  // Tells OnDestroy that there are subscriptions to undo; a screen destroyed before its buttons
  // were registered skips that block.
  listening_ = true;
}

void ScrollScreenHome::OnDestroy() {
  // Outside the listening_ test because Init adds this handler, not RegisterButtons.
  OnHide.Remove(Listener(this, &ScrollScreenHome::DisablePanel));
  if (listening_) {
    ListenerManager& bus = ListenerManager::Instance();
    // Removal builds a new Listener from the same object and method as the registration, so a
    // handler changed in RegisterButtons must be changed here as well, or the bus would keep a
    // callback into a destroyed screen.
    bus.Unregister(ListenType::BackHome, Listener(this, &ScrollScreenHome::OnBackHome));
    bus.Unregister(ListenType::ActivePlayBtn, Listener(this, &ScrollScreenHome::ChangeInteractStatusPlayBtn));
    // The game manager is looked up again instead of being remembered, since it may be gone by the
    // time the screen is torn down.
    if (auto* game = Existing<GameManager>()) game->OnLeaveGame.Remove(Listener(this, &ScrollScreenHome::OnLeaveGame));
    listening_ = false;
  }
  BaseScrollScreen::OnDestroy();
}

void ScrollScreenHome::Show(std::any data) {
  SetActivePanels(true);
  BaseScrollScreen::Show(std::move(data));
}

void ScrollScreenHome::Hide() { BaseScrollScreen::Hide(); }

void ScrollScreenHome::OnBeforeShowScreen() {
  // Repeated from Show so that the panels DisablePanel switched off are back on whichever of the
  // two calls brings the screen up.
  SetActivePanels(true);
  BaseScrollScreen::OnBeforeShowScreen();
  if (auto* header = Existing<UI::Header::GameHeaderView>()) header->SwitchHeaderWithAnimation(headerSettings);
  Extensions::Toggle(particles, true);
  // Not awaited: the screen goes on appearing while the level data loads, and the art keeps its
  // last state until the difficulty arrives.
  UpdateUI().Forget();
}

void ScrollScreenHome::OnSwitchScreen() {
  BaseScrollScreen::OnSwitchScreen();
  // Takes back the header switch made in OnBeforeShowScreen; the two calls have to stay paired for
  // the previous header to be the right one.
  if (auto* header = Existing<UI::Header::GameHeaderView>()) header->SwitchPreviousHeader();
}

void ScrollScreenHome::SetActivePanels(bool active) {
  if (panelLeft != nullptr) panelLeft->SetActive(active);
  if (panelRight != nullptr) panelRight->SetActive(active);
}

void ScrollScreenHome::DisablePanel() { SetActivePanels(false); }

engine::Task<void> ScrollScreenHome::UpdateUI() {
  // Each call takes the next number and compares it after its waits. If calls 1 and 2 overlap,
  // call 1 finds 2 in the field when it resumes and leaves the art to call 2, whichever finishes
  // loading first.
  const int generation = ++updateGeneration_;
  if (auto* header = Existing<UI::Header::GameHeaderController>()) header->UpdateStar();
  auto* user = Existing<ZIDeroRor::Data::UserDataManager>();
  // The star count and level text are set ahead of the waits, so they need neither the level data
  // nor a game manager.
  if (user != nullptr && currentLevel != nullptr) currentLevel->text = "Level " + std::to_string(user->CurrentLevel());
  GameManager* game = Existing<GameManager>();
  if (game == nullptr) co_return;
  co_await game->RefreshLevelData();
  co_await engine::Yield();
  if (generation != updateGeneration_) co_return;  // a later refresh shows its own level
  // The local shared_ptr keeps the level alive while its difficulty is read. With no level the art
  // stays as it was.
  if (const std::shared_ptr<LevelData> level = game->LevelData()) ShowDifficulty(level->Difficulty);
}

// Each list is looked up on its own, so one that is too short leaves its own control unchanged and
// the others still follow the difficulty.
void ScrollScreenHome::ShowDifficulty(LevelDifficulty difficulty) {
  if (const std::string* sprite = EntryFor(listButtonImg, difficulty, "listButtonImg"); sprite && playBtnSprite)
    playBtnSprite->sprite = *sprite;
  if (const std::string* sprite = EntryFor(listProgressImg, difficulty, "listProgressImg"); sprite && progressBarImg)
    progressBarImg->sprite = *sprite;
  // The entry is checked before the loop because the loop switches off each car whose index
  // differs: a difficulty of 2 with two cars would otherwise leave no car showing.
  if (EntryFor(listCarObj, difficulty, "listCarObj") != nullptr)
    for (std::size_t i = 0; i < listCarObj.size(); ++i)
      if (listCarObj[i] != nullptr) listCarObj[i]->SetActive(i == static_cast<std::size_t>(difficulty));
  if (const std::string* sprite = EntryFor(trafficsImage, difficulty, "trafficsImage"); sprite && trafficSignImg)
    trafficSignImg->sprite = *sprite;
  if (trafficSignImg != nullptr) {
    // The sign belongs to chapter 1 and is hidden in later chapters or without a chapter widget.
    // Its sprite is still updated above while it is hidden.
    trafficSignImg->gameObject().SetActive(chapterUI != nullptr && chapterUI->CurrentChapter() == 1);
  }
  if (titleDifficult != nullptr) titleDifficult->SetActive(difficulty != LevelDifficulty::Normal);
  // On Normal the old text stays, which does not show because the template makes it a child of the
  // hidden title. A difficulty other than Normal and Hard reads "SUPER HARD".
  if (difficultTxt != nullptr && difficulty != LevelDifficulty::Normal)
    difficultTxt->text = difficulty == LevelDifficulty::Hard ? "HARD" : "SUPER HARD";
}

engine::Task<void> ScrollScreenHome::OnClickPlay() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  BaseUIManager* ui = BaseUIManager::Existing();
  // A feature can refuse the start, as happens with no lives left. It then gets a callback that
  // starts the game if its offer is taken up, and this tap ends before the loading cover and the
  // half-second wait.
  if (Features::Feature* refuser = LevelStartRefuser()) {
    // The offer may be answered long after this tap, so the callback holds a handle and tests it
    // instead of capturing the raw pointer.
    engine::Handle<ScrollScreenHome> self(this);
    refuser->OfferLevelStart(
        "ScrollScreenHome",
        [self] {
          if (ScrollScreenHome* alive = self.get()) alive->HideAllScrollScreensAndPlayGame();
        },
        {});
    co_return;
  }
  // Named so that it lives until the coroutine ends: the cover spans the wait, the hiding of the
  // strip and the call to PlayGame. An unnamed temporary would be gone before the wait began.
  ShowScreenSoftLoadingDisposable softLoading;
  co_await engine::Delay(500);
  if (ui != nullptr) ui->HideAllScrollScreens();
  // PlayGame is started but not awaited, so the button is switched off and the cover released
  // without waiting for the level to finish loading.
  if (GameManager* game = Existing<GameManager>()) game->PlayGame().Forget();
  ChangeInteractStatusPlayBtn(false);
}

void ScrollScreenHome::OnClickSettings() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowPopup<PopupSettings>().Forget();
}

// The deferred start used by the callback in OnClickPlay: the strip goes and the game starts at
// once, with no delay and no loading cover of its own.
void ScrollScreenHome::HideAllScrollScreensAndPlayGame() {
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->HideAllScrollScreens();
  if (GameManager* game = Existing<GameManager>()) game->PlayGame().Forget();
}

void ScrollScreenHome::ChangeInteractStatusPlayBtn(bool status) {
  // The template puts this raycaster on the "Content" canvas, which holds the panels as well as
  // the play button, so the switch acts on that canvas and not on the button alone.
  if (raycast != nullptr) raycast->SetEnabled(status);
}

// Back home from a level, whichever way: the play button is live again, so
// no path home leaves it dead when no flow gets to switch it on.
void ScrollScreenHome::OnLeaveGame() { ChangeInteractStatusPlayBtn(true); }

void ScrollScreenHome::OnBackHome() { ShowEventAndOfferIconAnim().Forget(); }

// Slides the four panels in from outside the screen: it notes where they stand, moves them away
// and tweens them back to the noted places.
engine::Task<void> ScrollScreenHome::ShowEventAndOfferIconAnim() {
  // A second run during the slide would note the panels' halfway positions as their targets and
  // leave them there, so it is dropped.
  if (isPlayingAnimation) co_return;
  isPlayingAnimation = true;
  // A screen stretched over the canvas has no size of its own: the screen's.
  const engine::RectTransform* rect = RectTransform();
  // Both sides must be positive; if either is not, width and height both come from the screen,
  // never one from each.
  const bool sized = rect != nullptr && rect->sizeDelta.x > 0 && rect->sizeDelta.y > 0;
  const float width = sized ? rect->sizeDelta.x : static_cast<float>(engine::Screen::width);
  const float height = sized ? rect->sizeDelta.y : static_cast<float>(engine::Screen::height);
  GameObject* panels[] = {panelLeft, panelRight, panelTop, panelBottom};
  engine::Vector3 targets[4];
  // The targets have to be read before the moves below, or the panels would slide to their own
  // off-screen places. They are world positions, while the starting offsets are set in local
  // space.
  for (int i = 0; i < 4; ++i)
    if (panels[i] != nullptr) targets[i] = panels[i]->transform().position();
  const auto moveLocal = [](GameObject* panel, auto change) {
    if (panel == nullptr) return;
    engine::Vector3 local = panel->transform().localPosition;
    change(local);
    panel->transform().localPosition = local;
  };
  // On a 1080 by 1920 screen the left and right panels start at x -1080 and 1080, the top and
  // bottom ones at y 960 and -960; the other coordinates keep their values.
  moveLocal(panelLeft, [&](engine::Vector3& p) { p.x = -width; });
  moveLocal(panelRight, [&](engine::Vector3& p) { p.x = width; });
  moveLocal(panelTop, [&](engine::Vector3& p) { p.y = height / 2; });
  moveLocal(panelBottom, [&](engine::Vector3& p) { p.y = -height / 2; });
  constexpr const char* kId = "ShowEventAndOfferIconAnim";
  engine::Tweens::Kill(std::string(kId));
  engine::Sequence sequence = engine::Sequence::Create();
  // All the moves are inserted at time 0, so the panels travel together and the whole sequence
  // lasts 0.5 s.
  for (int i = 0; i < 4; ++i)
    if (panels[i] != nullptr)
      sequence.Insert(0, engine::Tweens::Move(panels[i]->transform(), targets[i], 0.5f).SetEase(engine::Ease::InOutQuad));
  sequence.SetId(std::string(kId));
  co_await sequence.AwaitCompletion();
  co_await engine::Yield();
  // Cleared a yield after the sequence has completed; a request arriving before that is still
  // dropped.
  isPlayingAnimation = false;
}

}  // namespace Velmora::App

namespace Velmora::App {

namespace {

engine::GameObject* Child(const char* name, engine::GameObject* parent) { return engine::GameObject::CreateUI(name, parent); }

engine::Image* ImageOf(const char* name, engine::GameObject* parent, const char* sprite) {
  auto* image = Child(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

}  // namespace

void ScrollScreenHome::RegisterTemplate() {
  // The lambda captures nothing and runs when a screen is made from the template, so each screen
  // gets its own children and lists.
  BaseUIManager::RegisterTemplate<ScrollScreenHome>(
      ZIDeroRor::UI::UIType::ScrollScreen, [](engine::GameObject* parent) {
        engine::GameObject* object = Child("ScrollScreenHome", parent);
        auto* home = object->AddComponent<ScrollScreenHome>();
        // The controls draw on a canvas of their own, so the play button can
        // be switched off without hiding the screen.
        engine::GameObject* content = Child("Content", object);
        content->AddComponent<engine::Canvas>();
        home->raycast = content->AddComponent<engine::GraphicRaycaster>();
        home->panelLeft = Child("PanelLeft", content);
        home->panelRight = Child("PanelRight", content);
        home->panelTop = Child("PanelTop", content);
        home->panelBottom = Child("PanelBottom", content);
        Features::HomeScreenParts parts{home->panelLeft, home->panelRight, home->panelTop, home->panelBottom};
        // The features add their widgets to the panels and may fill in the two controllers read
        // below, so this loop comes after the panels are made and before those reads.
        for (Features::Feature* feature : FeatureList()) feature->AddHomeWidgets(parts);
        home->offerIconController = parts.offerIconController;
        home->chapterUI = parts.chapterUI;
        home->eventIconController = Child("EventIcons", content)->AddComponent<Features::Events::UIEventIconController>();
        home->eventIconController->LeftHolder = Child("EventIconsLeft", home->panelLeft);
        home->eventIconController->RightHolder = Child("EventIconsRight", home->panelRight);
        home->currentLevel = Child("LevelText", content)->AddComponent<engine::Text>();
        home->titleDifficult = Child("DifficultyTitle", content);
        home->difficultTxt = Child("DifficultyText", home->titleDifficult)->AddComponent<engine::Text>();
        home->progressBarImg = ImageOf("LevelBar", content, "bar_normal");
        home->trafficSignImg = ImageOf("TrafficSign", content, "sign_normal");
        engine::GameObject* cars = Child("Cars", content);
        // The order is the difficulty's order, since ShowDifficulty compares the index with the
        // enum's value. The three cars share one sprite and differ by object.
        for (const char* car : {"CarNormal", "CarHard", "CarSuperHard"})
          home->listCarObj.push_back(&ImageOf(car, cars, "car")->gameObject());
        engine::GameObject* play = Child("PlayButton", content);
        home->playBtnSprite = play->AddComponent<engine::Image>();
        home->playBtnSprite->sprite = "play_normal";
        auto* button = play->AddComponent<engine::Button>();
        button->targetGraphic = home->playBtnSprite;
        // The click handler holds a handle, as the offer's callback does, so a click that outlives
        // the screen finds null and does nothing.
        engine::Handle<ScrollScreenHome> held(home);
        button->onClick.AddListener([held] {
          if (ScrollScreenHome* alive = held.get()) alive->OnClickPlay().Forget();
        });
        Child("Label", play)->AddComponent<engine::Text>()->text = "Play";
        // Three entries per list, in the order Normal, Hard, Super Hard; moving one would show the
        // wrong art without an error, since EntryFor checks only the length.
        home->listButtonImg = {"play_normal", "play_hard", "play_superhard"};
        home->listProgressImg = {"bar_normal", "bar_hard", "bar_superhard"};
        home->trafficsImage = {"sign_normal", "sign_hard", "sign_superhard"};
        home->bottomPadding = &Child("BottomPadding", content)->transform();
        auto* sparkles = Child("Sparkles", content)->AddComponent<engine::ParticleSystem>();
        sparkles->main.loop = true;
        home->particles.push_back(sparkles);
        return object;
      });
}

}  // namespace Velmora::App
