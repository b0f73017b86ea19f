/*
 * Gives the option buttons their stepping, drawing and id input. A click or arrow does not draw
 * its result directly: it sends a record to the setting view, which applies it to the inspected
 * car or wall and then calls back into the button, where UpdateVisual redraws and brings the index
 * in line with the record. The Init overrides call their base first, which sets the icon and the
 * unselected look.
 */
#include "tools/editor/le_mechanic_option_buttons.hpp"

#include <algorithm>

#include "tools/editor/le_ui_manager.hpp"
#include "tools/editor/le_whole_number.hpp"

namespace Velmora::LevelEditor {

void LE_MysteriousBoxOptionButton::Init() {
  LE_SwitchableOptionButton::Init();
  // Without a config the limit is 0, so both arrows land on 0.
  MaxOptionIndex = config != nullptr ? config->MaxBreakCount : 0;
  if (breakCountText != nullptr) breakCountText->text = "0";
}

void LE_MysteriousBoxOptionButton::UpdateVisual(MysteriousBoxContent* content) {
  const int count = content != nullptr ? content->BreakCount : 0;
  if (breakCountText != nullptr) breakCountText->text = std::to_string(count);
  CurrentOptionIndex = count;
  // A record with count 0 is drawn like no record at all, in line with SendCount, which removes
  // the box at 0.
  SetSelected(content != nullptr && count != 0);
}

void LE_MysteriousBoxOptionButton::OnClick() {
  LE_SwitchableOptionButton::OnClick();
  // The base click may just have added the default box, and by now the view has handed that record
  // back. Reading the count from it makes the next arrow start there.
  if (mechanicContent) CurrentOptionIndex = mechanicContent->BreakCount;
}

void LE_MysteriousBoxOptionButton::OnClickNext() {
  // Runs round 0..MaxOptionIndex: with a limit of 4, next goes 3, 4, 0 and previous goes 1, 0, 4.
  CurrentOptionIndex = CurrentOptionIndex + 1 > MaxOptionIndex ? 0 : CurrentOptionIndex + 1;
  SendCount();
}

void LE_MysteriousBoxOptionButton::OnClickPrevious() {
  CurrentOptionIndex = CurrentOptionIndex - 1 < 0 ? MaxOptionIndex : CurrentOptionIndex - 1;
  SendCount();
}

// A count of 0 means no box.
void LE_MysteriousBoxOptionButton::SendCount() {
  Send(std::make_shared<MysteriousBoxContent>(CurrentOptionIndex), CurrentOptionIndex != 0);
}

void LE_KeyOptionButton::Init() {
  LE_SwitchableOptionButton::Init();
  CurrentOptionIndex = config != nullptr ? static_cast<int>(config->DefaultColor) : 0;
  // The index is the colour's enum value, not a row number, so the limit is the highest value
  // listed. Rows with values 1, 3 and 4 give 4, and Step passes over 2.
  MaxOptionIndex = 0;
  if (config != nullptr)
    for (const LE_KeyConfigData& row : config->KeyConfigs)
      MaxOptionIndex = std::max(MaxOptionIndex, static_cast<int>(row.ContentColor));
  UpdateVisual(nullptr);
}

void LE_KeyOptionButton::UpdateVisual(KeyContent* content) {
  const bool shown = content != nullptr && content->Color != ContentColor::None;
  LE_KeyConfigData row;
  // For a colour the config does not list, and with no record, the icon and background keep what
  // they last showed.
  if (shown && config != nullptr && config->TryGetKeyConfig(content->Color, row)) {
    if (iconImage != nullptr) iconImage->sprite = row.KeySprite;
    if (keyBackgroundImg != nullptr) keyBackgroundImg->color = row.Color;
  }
  if (content != nullptr) CurrentOptionIndex = static_cast<int>(content->Color);
  SetSelected(shown);
}

void LE_KeyOptionButton::OnClick() {
  LE_SwitchableOptionButton::OnClick();
  if (mechanicContent) CurrentOptionIndex = static_cast<int>(mechanicContent->Color);
}

void LE_KeyOptionButton::OnClickNext() { Step(1); }
void LE_KeyOptionButton::OnClickPrevious() { Step(-1); }

// To the next colour the key config lists, wrapping; with none listed the
// arrows do nothing.
void LE_KeyOptionButton::Step(int step) {
  // The loop below ends only on a listed colour, so an empty list must be turned away first.
  if (config == nullptr || config->KeyConfigs.empty()) return;
  do {
    CurrentOptionIndex += step;
    if (CurrentOptionIndex > MaxOptionIndex) CurrentOptionIndex = 0;
    if (CurrentOptionIndex < 0) CurrentOptionIndex = MaxOptionIndex;
  } while (!config->ContainColor(static_cast<ContentColor>(CurrentOptionIndex)));
  const auto color = static_cast<ContentColor>(CurrentOptionIndex);
  // Steps a clone, so the record on the car is replaced through the view and not changed behind
  // its back.
  std::shared_ptr<KeyContent> key = mechanicContent ? mechanicContent->Clone() : std::make_shared<KeyContent>();
  key->Color = color;
  Send(key, color != ContentColor::None);
}

void LE_ChainOptionButton::Init() {
  LE_MechanicOnOffOptionButton::Init();
  if (chainIdInputField == nullptr) return;
  // The field's listener holds a handle and not a bare this: if editing ends after the button is
  // destroyed, get() gives null and nothing happens.
  const engine::Handle<LE_ChainOptionButton> self(this);
  chainIdInputField->onEndEdit.AddListener([self](const std::string& text) {
    if (LE_ChainOptionButton* alive = self.get()) alive->OnSubmitChainId(text);
  });
}

void LE_ChainOptionButton::SetSelected(bool selected) {
  LE_MechanicOnOffOptionButton::SetSelected(selected);
  // The base Init also comes through here with false, so a field that is already assigned starts
  // hidden.
  if (chainIdInputField != nullptr) chainIdInputField->gameObject().SetActive(selected);
}

void LE_ChainOptionButton::UpdateVisual(ChainContent* content) {
  SetSelected(true);
  if (chainIdInputField != nullptr)
    chainIdInputField->SetTextWithoutNotify(content != nullptr ? std::to_string(content->ChainId) : std::string());
}

void LE_ChainOptionButton::OnSubmitChainId(const std::string& text) {
  const std::optional<int> id = ParseWhole(text);
  if (!id) {
    if (chainIdInputField != nullptr)
      chainIdInputField->SetTextWithoutNotify(mechanicContent ? std::to_string(mechanicContent->ChainId) : std::string());
    LE_UIManager::ShowMessage("Invalid chain id input, accept whole numbers only. Try again!", LE_MessageType::Error);
    return;
  }
  if (mechanicContent) {
    // The shown record is changed in place and its listeners told, then sent as an update so the
    // car's list goes through UpdateMechanic too. Send takes its own shared_ptr, which keeps the
    // record alive while the view makes this button drop and take it up again.
    mechanicContent->ChainId = *id;
    mechanicContent->NotifyContentUpdated();
    Send(mechanicContent, true);
  } else {
    Send(std::make_shared<ChainContent>(*id), true);
  }
}

void LE_LaneBlockerBreakOptionButton::UpdateVisual(LaneBlockerBreakContent* content) {
  SetSelected(true);
  if (breakCountText != nullptr && content != nullptr) breakCountText->text = std::to_string(content->BreakCount);
}

}  // namespace Velmora::LevelEditor
