/*
 * Moves the user between the editor and a play-test scene loaded beside it. Execute turns the
 * level into one JSON string and uses that same string for the check, the log and the game, so
 * what was checked is what is played. Both directions start SwitchEditor without waiting for it,
 * so the steps after it begin before the editor's objects have changed.
 */
#include "tools/editor/le_play_test_handler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/level/level_file.hpp"
#include "game/level/level_json.hpp"
#include "tools/editor/le_game_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

// The editor scene's root objects on or off, one frame later.
engine::Task<void> SwitchEditor(bool active) {
  engine::Scene* editor = engine::SceneManager::GetSceneByName(LE_PlayTestHandler::LEVEL_EDITOR);
  if (editor == nullptr || !editor->isLoaded()) {
    engine::Log::Warning("Scene is not valid or not loaded.");
    co_return;
  }
  co_await engine::Yield();
  for (engine::GameObject* root : editor->GetRootGameObjects()) root->SetActive(active);
}

}  // namespace

engine::Task<void> LE_PlayTestHandler::Execute() {
  // Read as the game reads it before anything switches: a refusal leaves the editor as it is.
  const std::string json = LevelToJson(*levelData_);
  // Called for its refusal alone; the level it reads is not kept.
  ReadPlayableLevel(json);
  co_await engine::SceneManager::LoadSceneAsync(LEVEL_PLAY_TEST, engine::LoadSceneMode::Additive);
  engine::Scene* playTest = engine::SceneManager::GetSceneByName(LEVEL_PLAY_TEST);
  if (playTest == nullptr || !playTest->isLoaded()) engine::Log::Error("Scene failed to load or does not exist.");
  SwitchEditor(false).Forget();
  if (playTest != nullptr) engine::SceneManager::SetActiveScene(playTest);
  engine::Log::Info("Play test level: " + levelData_->Name.value_or(""));
  LE_GameManager* game = engine::Find<LE_GameManager>();
  if (game == nullptr) throw std::runtime_error("The play-test scene has no LE_GameManager");
  co_await game->Init();
  engine::Log::Info(json);
  // shared_from_this hands the game an owning pointer for the way back; it needs this handler to
  // be held by a shared_ptr already and throws otherwise.
  co_await game->PlayGame(json, shared_from_this());
}

void LE_PlayTestHandler::BackToLevelEditor() {
  SwitchEditor(true).Forget();
  // Done before the unload starts, so that the active scene is not the one going away.
  if (engine::Scene* editor = engine::SceneManager::GetSceneByName(LEVEL_EDITOR)) engine::SceneManager::SetActiveScene(editor);
  engine::SceneManager::UnloadSceneAsync(LEVEL_PLAY_TEST).Forget();
}

}  // namespace Velmora::LevelEditor
