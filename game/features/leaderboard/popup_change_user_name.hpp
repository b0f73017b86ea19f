#pragma once
// PopupChangeUserName: the name popup the global tab opens before the board
// while the player has not chosen a nickname. Saving checks the name (not
// empty, changed, the length, character and filter rules), stores and sends
// it through the leaderboard manager, then the board row with it; every
// refusal is a toast and lets the player try again; one save at a time.

#include <functional>

#include "engine/tasks/task.hpp"
#include "engine/ui/input_field.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

struct PopupChangeUserNameData {
  std::function<void()> OnChangeNameSuccess;
};

class PopupChangeUserName : public ZIDeroRor::UI::BasePopup {
 public:
  engine::InputField* inputField = nullptr;
  PopupChangeUserNameData currentData;
  bool isSavingName = false;
  bool isWithinCharLimited = false;
  bool isAlphanumeric = false;
  int minCharLength = 3;
  int maxCharLength = 10;

  void Show(std::any data) override;
  void OnClickSaveNameButton();
  void OnClickHideButton();
  void ValidateASCIIInput(const std::string& text);

 protected:
  void RegisterButtons() override;

 private:
  engine::Task<void> SaveName();
  void Toast(const std::string& text);
};

}  // namespace Velmora::Features::GlobalLeaderBoard
