#include "game/app/screen_in_game.hpp"

#include <string>

#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::App {

void ScreenInGame::Init() {
  BaseScreen::Init();
  SetLevelText();
  for (ZIDeroRor::UI::InGameToolControllerBase* tool : toolControllers)
    if (tool != nullptr) tool->Init();
}

void ScreenInGame::Show(std::any data) {
  BaseScreen::Show(data);
  ApplyDifficulty().Forget();
  SetLevelText();
}

void ScreenInGame::SetLevelTest(int levelNumber) {
  if (level != nullptr) level->text = "Level " + std::to_string(levelNumber);
}

void ScreenInGame::SetLevelText() {
  if (ZIDeroRor::Data::UserDataManager::HasInstance())
    SetLevelTest(ZIDeroRor::Data::UserDataManager::Instance()->CurrentLevel());
}

engine::Task<void> ScreenInGame::ApplyDifficulty() {
  const Gameplay::GameManager* game = Gameplay::GameManager::HasInstance() ? Gameplay::GameManager::Instance() : nullptr;
  const std::shared_ptr<Velmora::LevelData> data = game != nullptr ? game->LevelData() : nullptr;
  const LevelDifficulty difficulty = data ? data->Difficulty : LevelDifficulty::Normal;
  const auto index = static_cast<std::size_t>(difficulty);
  if (levelBoard != nullptr && index < listDifficultImg.size()) levelBoard->sprite = listDifficultImg[index];
  if (difficultTxt != nullptr) difficultTxt->gameObject().SetActive(false);
  co_await engine::Delay(200);
  if (difficulty == LevelDifficulty::Normal) {
    if (difficultTxt != nullptr) difficultTxt->text.clear();
    if (titleDifficultImg != nullptr) titleDifficultImg->gameObject().SetActive(false);
    co_return;
  }
  const bool superHard = difficulty == LevelDifficulty::SuperHard;
  if (titleDifficultImg != nullptr) {
    titleDifficultImg->gameObject().SetActive(true);
    engine::RectTransform* rect = titleDifficultImg->gameObject().rectTransform();
    rect->sizeDelta.x = superHard ? kSuperHardTitleWidth : kHardTitleWidth;
  }
  if (difficultTxt != nullptr) {
    difficultTxt->gameObject().SetActive(true);
    difficultTxt->text = superHard ? "SUPER HARD" : "HARD";
  }
}

}  // namespace Velmora::App
