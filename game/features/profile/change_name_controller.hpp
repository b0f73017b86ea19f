#pragma once
// ChangeNameController: the name field of the profile's edit tab. The field
// shows the profile's name; focusing it fades in the group with its confirm
// button (0.5 s, which takes taps once shown); the confirm button or the
// keyboard's confirm checks the name (length, then characters) and hands it,
// with a filtered word censored, to the leaderboard, which stores it in the
// profile and sends it. A refused name shows its toast and the field goes
// back to the current name.

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "game/features/nickname_rules.hpp"

class ChangeNameController : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr const char* asciiPattern = "^[a-zA-Z0-9\\ ]+$";
  static constexpr const char* charLimitError = Velmora::Features::NicknameRules::kCharLimitError;
  static constexpr const char* nonAlphanumericError = Velmora::Features::NicknameRules::kNonAlphanumericError;

  engine::InputField* inputField = nullptr;
  engine::CanvasGroup* changeNameGroup = nullptr;
  int minCharLength = Velmora::Features::NicknameRules::kMinCharLength;
  int maxCharLength = Velmora::Features::NicknameRules::kMaxCharLength;
  bool isWithinCharLimited = false;
  bool isAlphanumeric = false;
  Velmora::Features::NicknameRules::ProfanityFilter filter;

  void Init();
  void Show();
  void Hide();
  void OnClickChange();
  void ValidateASCIIInput(const std::string& text);
  void OnSubmit(const std::string& text);
  void OnSelect(const std::string& text);

 protected:
  void OnDestroy() override;

 private:
  // The first failing test's message (length, characters, blanks only).
  std::optional<std::string> CheckUserNameBeforeChange() const;
  // The checks; a failure shows its toast and the current name again.
  bool PassesChecks();
  void HideGroup();
  engine::Task<void> ChangeNameAsync(std::string name);

  engine::UIEvent<const std::string&>::Id changedId_ = 0, submitId_ = 0, selectId_ = 0;
  bool listening_ = false;
};
