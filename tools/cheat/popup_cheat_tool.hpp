#pragma once
// PopupCheatTool: the console's popup. A search field over the list of cheats
// (a cheat matches when its name, in upper case, holds the trimmed search
// text in upper case; a blank search lists all), a detail pane with the
// chosen cheat's signature, one row per parameter and Run, a message pane for
// a cheat's text result, and the four cheats run last (oldest first). It is
// built once, when first shown; later showings keep its state.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "tools/cheat/cheat_method.hpp"

class PopupCheatTool : public engine::Component {
 public:
  static constexpr std::size_t kRecentCount = 4;

  // A list entry: a button whose first child is its label.
  std::function<engine::GameObject*(engine::GameObject* parent)> pfItemMethod;
  engine::GameObject* pMethodContain = nullptr;
  engine::GameObject* pDetail = nullptr;
  // A parameter row carrying a CheatInputParaItem.
  std::function<engine::GameObject*(engine::GameObject* parent)> pfInputItem;
  engine::GameObject* pInputContain = nullptr;
  // Holds the four recent buttons, each with its label as first child.
  engine::GameObject* pRecentContain = nullptr;
  engine::GameObject* pShowMessage = nullptr;
  engine::GameObject* pInputMethod = nullptr;
  engine::Text* lblName = nullptr;
  engine::Text* lblDetail = nullptr;
  engine::Text* lblMessage = nullptr;
  engine::Button* buttonClear = nullptr;
  engine::Button* buttonRun = nullptr;
  engine::Button* buttonQuit = nullptr;
  engine::InputField* ifMethod = nullptr;
  std::vector<CheatMethod> myMethods;
  std::optional<CheatMethod> curMethod;
  std::vector<CheatMethod> recentMethods;

  void OnSearchChanged(const std::string& text);
  void ShowDetail(const std::string& name);
  void OnClickRun();
  void OnClickClear();
  void OnClickQuit();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void AddRecent(const CheatMethod& method);
  void RelayoutChildren(engine::GameObject* container);
};
