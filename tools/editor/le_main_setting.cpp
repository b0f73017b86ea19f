/*
 * Runs the editor's main panel: it reads the typed level settings and passes them to the grid
 * manager, the level manager or a play test. Init builds the difficulty buttons and subscribes to
 * the grid manager's level-loaded event, through which a loaded level's values flow back into the
 * inputs. The chosen difficulty is kept here, not in a widget, and both Save and Play read it. New
 * falls back to default sizes for unreadable text, while Save and Play reject it by throwing and
 * catching within the command. OnDestroy undoes the subscription and the button callbacks, which
 * hold a raw pointer to the panel.
 */
#include "tools/editor/le_main_setting.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/level/level_analyser.hpp"
#include "game/level/level_file.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_play_test_handler.hpp"
#include "tools/editor/le_ui_manager.hpp"
#include "tools/editor/le_whole_number.hpp"

namespace Velmora::LevelEditor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number input of Save and Play: an empty or other text is an error.
int Required(const engine::InputField* input, const char* what) {
  const std::optional<int> value = input != nullptr ? ParseWhole(input->text) : std::nullopt;
  if (!value) throw std::runtime_error(std::string("The ") + what + " is not a whole number");
  return *value;
}

std::string Text(const engine::InputField* input) { return input != nullptr ? input->text : std::string(); }

// Skips the input's own notification, so filling the panel from code does not count as the user
// typing.
void SetText(engine::InputField* input, const std::string& text) {
  if (input != nullptr) input->SetTextWithoutNotify(text);
}

}  // namespace

// Returns itself so that the caller can set up the button and store it in one expression.
LE_ButtonDifficulty* LE_ButtonDifficulty::Init(LevelDifficulty difficulty) {
  difficulty_ = difficulty;
  if (titleText != nullptr) titleText->text = std::string(engine::json::EnumName(difficulty));
  return this;
}

void LE_ButtonDifficulty::OnClick() {
  if (OnClickButtonCallback.HasHandlers()) OnClickButtonCallback.Invoke(difficulty_);
}

engine::Task<void> LE_MainSetting::Init() {
  // The filter accepts digits only, so a minus sign or decimal point cannot be typed; empty text
  // remains possible and is handled where the value is read.
  for (engine::InputField* input : {levelNumberInput, gridWidthInput, gridHeightInput, timeLimitInput})
    if (input != nullptr) input->characterFilter = IsDigit;
  buttonDifficulty_.clear();
  float x = 0;
  for (LevelDifficulty difficulty : {LevelDifficulty::Normal, LevelDifficulty::Hard, LevelDifficulty::SuperHard}) {
    // Without a parent no buttons are made, and later lookups in buttonDifficulty_ yield empty
    // handles, which the code checks for.
    if (difficultyButtonsParent == nullptr) break;
    engine::GameObject* object = engine::GameObject::CreateUI("DifficultyButton", difficultyButtonsParent);
    object->rectTransform()->anchorMin = object->rectTransform()->anchorMax = object->rectTransform()->pivot = {0, 1};
    object->rectTransform()->sizeDelta = {180, 60};
    object->rectTransform()->anchoredPosition = {x, 0};
    // A 180 wide button and a gap of 20: the buttons stand at x = 0, 200 and 400.
    x += 200;
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = "le_button";
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto* made = object->AddComponent<LE_ButtonDifficulty>();
    made->titleText = engine::GameObject::CreateUI("Title", object)->AddComponent<engine::Text>();
    // The click handler keeps a handle instead of a raw pointer, so a click after the component is
    // gone does nothing.
    engine::Handle<LE_ButtonDifficulty> held(made);
    button->onClick.AddListener([held] {
      if (LE_ButtonDifficulty* alive = held.get()) alive->OnClick();
    });
    made->OnClickButtonCallback.Add(std::function<void(LevelDifficulty)>([this](LevelDifficulty chosen) { OnClickDifficulty(chosen); }));
    buttonDifficulty_[difficulty] = made->Init(difficulty);
  }
  // The label and marker are placed directly because OnClickDifficulty returns early for the
  // difficulty that is already current.
  if (difficultyHighlightText != nullptr) difficultyHighlightText->text = std::string(engine::json::EnumName(levelDifficulty_));
  if (difficultyHighlightRect != nullptr)
    if (LE_ButtonDifficulty* current = buttonDifficulty_[levelDifficulty_].get())
      difficultyHighlightRect->anchoredPosition.x = current->gameObject().rectTransform()->anchoredPosition.x;
  if (saveIcon != nullptr) saveIcon->gameObject().SetActive(false);
  // The id is kept because OnDestroy needs it to remove this listener, whose lambda captures the
  // panel.
  loadedListener_ = LE_GridManager::OnLevelLoadedCallback.Add(
      std::function<void(const std::shared_ptr<LevelData>&)>([this](const std::shared_ptr<LevelData>& level) { OnLevelLoaded(level); }));
  co_await engine::Yield();
}

void LE_MainSetting::OnDestroy() {
  // The event is static and outlives this panel; a listener left in it would call into a destroyed
  // object on the next load.
  LE_GridManager::OnLevelLoadedCallback.Remove(loadedListener_);
  for (auto& [difficulty, button] : buttonDifficulty_)
    if (LE_ButtonDifficulty* alive = button.get()) {
      // Cleared before the button is destroyed so that no click can still reach this panel through
      // the captured pointer.
      alive->OnClickButtonCallback.Clear();
      engine::Destroy(&alive->gameObject());
    }
  if (difficultyHighlightRect != nullptr) engine::Tweens::KillTarget(*difficultyHighlightRect);
}

void LE_MainSetting::OnClickDifficulty(LevelDifficulty difficulty) {
  if (difficulty == levelDifficulty_) return;
  // Stored before the marker is checked, so the choice counts for Save and Play even when the
  // panel has no marker.
  levelDifficulty_ = difficulty;
  if (difficultyHighlightText != nullptr) difficultyHighlightText->text = std::string(engine::json::EnumName(difficulty));
  if (difficultyHighlightRect == nullptr) return;
  engine::Tweens::KillTarget(*difficultyHighlightRect);
  const LE_ButtonDifficulty* button = buttonDifficulty_[difficulty].get();
  // The marker slides to the button's own x, for example 200 for Hard; with no button it goes to
  // 0. Its y is left as it is.
  const float x = button != nullptr ? button->gameObject().rectTransform()->anchoredPosition.x : 0;
  engine::Tweens::AnchorPos(*difficultyHighlightRect, {x, difficultyHighlightRect->anchoredPosition.y}, 0.2f)
      .SetEase(engine::Ease::OutSine)
      .SetTarget(&difficultyHighlightRect->gameObject());
}

void LE_MainSetting::OnClickNew() {
  // Empty text gives the default, so New with both inputs empty builds a 7 by 8 grid.
  const int width = ParseWhole(Text(gridWidthInput)).value_or(defaultWidth);
  const int height = ParseWhole(Text(gridHeightInput)).value_or(defaultHeight);
  // No level past the reader's limit can be saved, and the grid grows with its area.
  const auto fits = [](int side) { return side >= 1 && side <= MaxLevelSide; };
  // This is the hard limit: nothing is generated and the inputs keep what was typed. The message
  // is logged as well, so it is not lost when there is no message panel.
  if (!fits(width) || !fits(height)) {
    const std::string refusal =
        "Width and height must be between 1 and " + std::to_string(MaxLevelSide) + "; the grid is kept";
    engine::Log::Warning("[LE_MainSetting] " + refusal);
    if (LE_UIManager* ui = LE_UIManager::Instance(); ui != nullptr && ui->GetMessagePanel() != nullptr)
      ui->GetMessagePanel()->Show(refusal, LE_MessageType::Warning);
    return;
  }
  std::string warning;
  // maxWidth and maxHeight only warn. With the default of 13, a width of 14 shows the message and
  // the grid is still built, provided MaxLevelSide admits it.
  if (width > maxWidth) warning += "Width should not excess " + std::to_string(maxWidth) + "\n";
  if (height > maxHeight) warning += "Height should not excess " + std::to_string(maxHeight) + "\n";
  if (!warning.empty())
    if (LE_UIManager* ui = LE_UIManager::Instance(); ui != nullptr && ui->GetMessagePanel() != nullptr)
      ui->GetMessagePanel()->Show(warning, LE_MessageType::Warning);
  if (LE_GridManager* grid = LE_GridManager::Instance()) grid->GenerateGrid(width, height);
  // Writes back the sizes really used, since a default may have replaced the text and Save and
  // Play accept only a whole number here.
  SetText(gridWidthInput, std::to_string(width));
  SetText(gridHeightInput, std::to_string(height));
  OnClickDifficulty(LevelDifficulty::Normal);
}

void LE_MainSetting::OnClickSave() {
  bool success = false;
  try {
    LE_LevelManager* levels = LE_LevelManager::Instance();
    if (levels == nullptr) throw std::runtime_error("No level manager");
    // Required throws before SaveLevel is entered, so a bad number saves nothing. C++ does not fix
    // the order in which arguments are evaluated, so with several bad inputs any one of them may
    // be the one named.
    const SaveResult result =
        levels->SaveLevel(Text(levelNameInput), Required(levelNumberInput, "level number"),
                          Required(gridWidthInput, "width"), Required(gridHeightInput, "height"),
                          Required(timeLimitInput, "time"), levelDifficulty_, false);
    // An existing level is neither a success nor a failure here, so no icon plays.
    if (result.Type == SaveResultType::AlreadyExists) return;
    success = result.Type == SaveResultType::Success;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Save failed: ") + error.what());
  }
  // Reached after an exception too, with success still false, so the failure icon shows.
  PlaySaveAnimation(success).Forget();
}

engine::Task<void> LE_MainSetting::PlaySaveAnimation(bool success) {
  if (saveIcon == nullptr) co_return;
  saveIcon->sprite = success ? saveSuccessSprite : saveFailSprite;
  saveIcon->color = success ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
  engine::Transform& icon = saveIcon->gameObject().transform();
  engine::Tweens::KillTarget(icon);
  // Set to zero before the icon is activated, so it does not appear at its old size before
  // growing.
  icon.localScale = {0, 0, 0};
  saveIcon->gameObject().SetActive(true);
  engine::Tween grow = engine::Tweens::Scale(icon, 1.f, 0.5f);
  grow.SetEase(engine::Ease::OutBack);
  co_await grow.AwaitCompletion();
  co_await engine::Delay(200);
  saveIcon->gameObject().SetActive(false);
}

void LE_MainSetting::OnClickClear() {
  if (LE_GridManager* grid = LE_GridManager::Instance()) grid->ClearCells();
}

void LE_MainSetting::OnClickPlay() { Play().Forget(); }

engine::Task<void> LE_MainSetting::Play() {
  try {
    // Read one after the other, so the first bad input in this order is the one reported.
    const int level = Required(levelNumberInput, "level number");
    const int width = Required(gridWidthInput, "width");
    const int height = Required(gridHeightInput, "height");
    const int time = Required(timeLimitInput, "time");
    LE_GridManager* grid = LE_GridManager::Instance();
    if (grid == nullptr) throw std::runtime_error("No cells found in the grid.");
    auto [cells, analysis] = grid->AnalysedCells();
    // An invalid level ends here with the analysis logged, before any level data is built.
    if (!analysis.IsValid()) {
      engine::Log::Error(analysis.ToString());
      co_return;
    }
    // The cells are moved into the level data and must not be used below this point.
    auto data = std::make_shared<LevelData>(Text(levelNameInput), level, width, height, time, levelDifficulty_,
                                            std::move(cells));
    // Locked areas are not among the constructor's arguments and have to be set before data is
    // moved into the handler.
    data->LockedAreas = grid->GetLockedAreas();
    auto handler = std::make_shared<LE_PlayTestHandler>(std::move(data));
    // Awaited inside the try, so an exception from the play test also reaches the handler below.
    // The coroutine holds the handler until Execute ends.
    co_await handler->Execute();
  } catch (const std::exception& error) {
    // The designer sees why (the reader's refusal among others), still in the editor.
    engine::Log::Error(std::string("Play failed: ") + error.what());
    LE_UIManager::ShowMessage(error.what(), LE_MessageType::Error);
  }
}

// Only the panel's inputs and difficulty change here. A level without a name clears the name
// input, so the previous level's name does not stay.
void LE_MainSetting::OnLevelLoaded(const std::shared_ptr<LevelData>& level) {
  SetText(levelNameInput, level->Name.value_or(""));
  SetText(levelNumberInput, std::to_string(level->Level));
  SetText(gridWidthInput, std::to_string(level->Width));
  SetText(gridHeightInput, std::to_string(level->Height));
  SetText(timeLimitInput, std::to_string(level->Time));
  OnClickDifficulty(level->Difficulty);
}

}  // namespace Velmora::LevelEditor
