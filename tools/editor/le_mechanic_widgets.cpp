/*
 * Draws a car mechanic's record into its widget and reads a short token back from what is drawn.
 * Each OnInited here runs the base step first and then calls Hear. The box, key and chain tokens
 * come from the text or icon, not from the record, so they tell what the user sees even when a
 * redraw was refused.
 */
#include "tools/editor/le_mechanic_widgets.hpp"

#include <cctype>

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"
#include "game/gameplay/board_text.hpp"

namespace Velmora::LevelEditor {

namespace {

// A widget without its text gives an empty string, so a chain's token is then just "&".
std::string TextOf(const engine::Text* text) { return text != nullptr ? text->text : std::string(); }

}  // namespace

void LE_MysteriousBox::OnInited(MysteriousBoxContent& content) {
  LE_MechanicOf::OnInited(content);
  Hear();
}

void LE_MysteriousBox::UpdateVisual(MysteriousBoxContent& content) {
  if (breakCountText != nullptr) breakCountText->text = std::to_string(content.BreakCount);
}

std::string LE_MysteriousBox::Token() const { return "*" + TextOf(breakCountText); }

void LE_Key::OnInited(KeyContent& content) {
  LE_MechanicOf::OnInited(content);
  Hear();
}

void LE_Key::UpdateVisual(KeyContent& content) {
  LE_KeyConfigData row;
  // Returning before either picture is touched keeps the background and the icon from the same
  // row.
  if (keyConfig == nullptr || !keyConfig->TryGetKeyConfig(content.Color, row)) {
    engine::Log::Error("Can not get key config of key color " + std::string(engine::json::EnumName(content.Color)));
    return;
  }
  if (blurBackground != nullptr) blurBackground->color = row.Color;
  if (keyIcon != nullptr) keyIcon->sprite = row.KeySprite;
}

// The colour of the row whose sprite the icon shows.
std::string LE_Key::Token() const {
  // Matched by sprite: an icon showing the green row's sprite gives "+g", and the first matching
  // row wins.
  if (keyConfig != nullptr && keyIcon != nullptr)
    for (const LE_KeyConfigData& row : keyConfig->KeyConfigs)
      if (row.KeySprite == keyIcon->sprite)
        return std::string("+") +
               static_cast<char>(std::tolower(static_cast<unsigned char>(Gameplay::BoardText::ColorLetter(row.ContentColor))));
  return "+?";
}

void LE_Chain::OnInited(ChainContent& content) {
  LE_MechanicOf::OnInited(content);
  Hear();
}

void LE_Chain::UpdateVisual(ChainContent& content) {
  if (chainIdText != nullptr) chainIdText->text = std::to_string(content.ChainId);
}

std::string LE_Chain::Token() const { return "&" + TextOf(chainIdText); }

}  // namespace Velmora::LevelEditor
