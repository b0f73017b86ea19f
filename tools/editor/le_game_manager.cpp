/*
 * Builds the play-test scene and runs one edited level on its gameplay board. The scene builder
 * wires on-screen buttons to two components: replay and back go to the manager, while the booster
 * buttons raise static events that the manager's subscriptions turn into booster uses. PlayGame
 * keeps the level text, sets the board up on its first run and starts the level; a replay parses
 * that kept text again. The booster events are static and outlive any one scene, so OnDestroy has
 * to take the manager's handlers off them.
 */
#include "tools/editor/le_game_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "game/gameplay/gameplay_manager.hpp"
#include "game/level/level_file.hpp"
#include "tools/editor/le_play_test_screens.hpp"
#include "kit/data/item.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

using ZIDeroRor::Data::ItemType;

const char* ReasonName(Gameplay::LoseReason reason) {
  switch (reason) {
    case Gameplay::LoseReason::NoMoreParkingSlot: return "NoMoreParkingSlot";
    case Gameplay::LoseReason::LaneBlockerDeadEnd: return "LaneBlockerDeadEnd";
    case Gameplay::LoseReason::None: break;
  }
  // Reached by None and by any value without a case of its own, so the result is never null.
  return "None";
}

template <typename T>
void AddButton(const char* name, const char* label, engine::GameObject* parent, float x, T* owner, void (T::*click)()) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = object->rectTransform();
  // Anchors and pivot sit at the parent's top-left corner, so x counts rightwards and -20 lies
  // below the top edge. With a width of 180, a button at x = 20 ends at 200 and the next one, at
  // 220, leaves a gap of 20.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->sizeDelta = {180, 60};
  rect->anchoredPosition = {x, -20};
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "le_button";
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  engine::GameObject::CreateUI("Label", object)->AddComponent<engine::Text>()->text = label;
  // The listener holds a handle, not the raw owner, so a click after the owner is gone does
  // nothing.
  engine::Handle<T> held(owner);
  button->onClick.AddListener([held, click] {
    if (T* alive = held.get()) (alive->*click)();
  });
}

}  // namespace

void LE_TempScreen::OnClickMagnet() {
  engine::Log::Info("Magnet");
  if (OnClickMagnetCallback.HasHandlers()) OnClickMagnetCallback.Invoke();
}

void LE_TempScreen::OnClickSlot() {
  engine::Log::Info("Slot");
  if (OnClickSlotCallback.HasHandlers()) OnClickSlotCallback.Invoke();
}

void LE_TempScreen::OnClickShuffle() {
  if (OnClickShuffleCallback.HasHandlers()) OnClickShuffleCallback.Invoke();
}

void LE_GameManager::RegisterScene() {
  engine::SceneManager::RegisterScene("LevelPlayTest", [] {
    // Static because Install is given its address: the object must outlast this builder's call.
    static LE_PlayTestScreens noScreens;
    Gameplay::LevelScreens::Install(&noScreens);
    Gameplay::GameplayScene scene = Gameplay::CreateGameplayScene();
    // A play-test is no player's session: it shows no header (no coins or
    // stars are at stake) and starts no analytics, which would count it.
    if (scene.header != nullptr) engine::DestroyImmediate(&scene.header->gameObject());
    // Cleared before the struct is copied into the manager below, so that the copy carries no
    // pointer to the destroyed header.
    scene.header = nullptr;
    auto* game = engine::GameObject::Create("LE_GameManager")->AddComponent<LE_GameManager>();
    game->scene = scene;
    engine::GameObject* canvas = engine::GameObject::CreateUI("PlayTest");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->AddComponent<engine::CanvasGroup>();
    auto* boosters = canvas->AddComponent<LE_TempScreen>();
    AddButton("ReplayButton", "Replay", canvas, 20, game, &LE_GameManager::ReplayGame);
    AddButton("BackButton", "Back", canvas, 220, game, &LE_GameManager::BackToLevelEditor);
    AddButton("MagnetButton", "Magnet", canvas, 420, boosters, &LE_TempScreen::OnClickMagnet);
    AddButton("SlotButton", "Slot", canvas, 620, boosters, &LE_TempScreen::OnClickSlot);
    AddButton("ShuffleButton", "Shuffle", canvas, 820, boosters, &LE_TempScreen::OnClickShuffle);
  });
}

engine::Task<void> LE_GameManager::Init() {
  engine::Application::targetFrameRate = 60;
  co_await engine::Yield();
}

void LE_GameManager::Subscribe() {
  // A second pass would add every handler twice and overwrite the ids, leaving the first set
  // impossible to remove.
  if (subscribed_) return;
  Gameplay::GameplayManager* gameplay = scene.gameplay;
  // Each handler captures the gameplay pointer and its item type by value, since the local
  // variables are gone by the time a button is pressed.
  const auto booster = [gameplay](ItemType type) {
    return std::function<void()>([gameplay, type] { gameplay->UseBooster(type); });
  };
  magnet_ = LE_TempScreen::OnClickMagnetCallback.Add(booster(ItemType::Magnet));
  slot_ = LE_TempScreen::OnClickSlotCallback.Add(booster(ItemType::ExtraSlot));
  shuffle_ = LE_TempScreen::OnClickShuffleCallback.Add(booster(ItemType::Shuffle));
  // The last car's drive blocks the UI until a level run takes over; here the
  // play-test's buttons stay pressable.
  won_ = gameplay->OnWinLevel.Add(std::function<void()>([] {
    if (ZIDeroRor::UI::BaseUIManager::HasInstance()) ZIDeroRor::UI::BaseUIManager::Instance()->Block(false);
  }));
  lost_ = gameplay->OnLoseLevel.Add(std::function<void(Gameplay::LoseReason)>([](Gameplay::LoseReason reason) {
    engine::Log::Info(std::string("GAME LOSE! ") + ReasonName(reason));
  }));
  subscribed_ = true;
}

// Mirrors Subscribe, using the ids saved there; a manager that never subscribed has nothing to
// remove.
void LE_GameManager::OnDestroy() {
  if (!subscribed_) return;
  LE_TempScreen::OnClickMagnetCallback.Remove(magnet_);
  LE_TempScreen::OnClickSlotCallback.Remove(slot_);
  LE_TempScreen::OnClickShuffleCallback.Remove(shuffle_);
  if (scene.gameplay != nullptr) {
    scene.gameplay->OnWinLevel.Remove(won_);
    scene.gameplay->OnLoseLevel.Remove(lost_);
  }
  subscribed_ = false;
}

engine::Task<void> LE_GameManager::PlayGame(std::string levelDataString,
                                            std::shared_ptr<Gameplay::IPlayTestHandler> handler) {
  // Handler and text are stored before the first suspension, so IsPlaying() is already true while
  // the set-up below is still being awaited.
  playTestHandler_ = std::move(handler);
  levelDataString_ = std::move(levelDataString);
  std::shared_ptr<LevelData> level = ReadPlayableLevel(*levelDataString_);
  // Runs once per manager: a later PlayGame goes straight to the level. Subscribing comes after
  // both Init calls have finished, so until then the manager passes no booster press to the
  // gameplay.
  if (!initialised_) {
    co_await scene.vfx->Init();
    co_await scene.gameplay->Init();
    Subscribe();
    initialised_ = true;
  }
  co_await scene.gameplay->PlayGame(std::move(level));
}

void LE_GameManager::ReplayGame() { Replay().Forget(); }

// Each replay reads the kept text again: the level as it was when Play was pressed.
engine::Task<void> LE_GameManager::Replay() {
  // The text is empty before the first PlayGame and after going back, and a replay then does
  // nothing.
  if (!levelDataString_) co_return;
  co_await scene.gameplay->Replay(ReadPlayableLevel(*levelDataString_));
}

// The order matters: listeners hear of the ending while the scene still stands, then the game
// quits, then the text is dropped, which turns IsPlaying() false.
void LE_GameManager::BackToLevelEditor() {
  OnPlayTestEnding.Invoke();
  if (scene.gameplay != nullptr) scene.gameplay->QuitGame();
  levelDataString_.reset();
  // Last: going back unloads this scene, this manager with it.
  std::shared_ptr<Gameplay::IPlayTestHandler> handler = std::move(playTestHandler_);
  // The local pointer keeps the handler alive through the call even if this manager is destroyed
  // during it. The member was emptied by the move, so a second press finds no handler to call.
  if (handler) handler->BackToLevelEditor();
}

}  // namespace Velmora::LevelEditor
