/*
 * Checks a typed name and passes it to the nickname service, with a toast for a name that fails.
 * Init hooks the field's three events; focusing fades the confirm group in, while submitting and
 * tapping the button both go through PassesChecks to ChangeNameAsync. The checks read two flags
 * written by ValidateASCIIInput, so PassesChecks refreshes them from the field before it tests.
 */
#include "game/features/profile/change_name_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/features/player_profile.hpp"
#include "game/features/profile/profile_ui_actions.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace {

namespace Rules = Velmora::Features::NicknameRules;
using Velmora::Features::NicknameService;
using Velmora::Features::PlayerProfile;

}  // namespace

void ChangeNameController::Init() {
  // Without the listening_ test a second call would add each listener twice, and OnDestroy could
  // remove only the ids stored last.
  if (inputField == nullptr || listening_) return;
  inputField->characterLimit = maxCharLength;
  // The listeners hold a handle, not this, so an event raised after the controller is gone finds
  // null and does nothing.
  engine::Handle<ChangeNameController> self(this);
  changedId_ = inputField->onValueChanged.AddListener([self](const std::string& text) {
    if (ChangeNameController* controller = self.get()) controller->ValidateASCIIInput(text);
  });
  submitId_ = inputField->onSubmit.AddListener([self](const std::string& text) {
    if (ChangeNameController* controller = self.get()) controller->OnSubmit(text);
  });
  selectId_ = inputField->onSelect.AddListener([self](const std::string& text) {
    if (ChangeNameController* controller = self.get()) controller->OnSelect(text);
  });
  listening_ = true;
}

void ChangeNameController::OnDestroy() {
  if (!listening_ || inputField == nullptr) return;
  inputField->onValueChanged.RemoveListener(changedId_);
  inputField->onSubmit.RemoveListener(submitId_);
  inputField->onSelect.RemoveListener(selectId_);
}

void ChangeNameController::Show() {
  if (inputField != nullptr) {
    const PlayerProfile* profile = PlayerProfile::Current();
    // Set without notifying, so the change listener does not run and the flags must be updated by
    // hand below. With no profile the field is emptied.
    inputField->SetTextWithoutNotify(profile != nullptr ? profile->UserName() : std::string());
    ValidateASCIIInput(inputField->text);
  }
  HideGroup();
}

// The headless field has no scrolled text display to put back; a confirm
// group half faded in must not stay behind on the other tab.
void ChangeNameController::Hide() { HideGroup(); }

void ChangeNameController::HideGroup() {
  if (changeNameGroup == nullptr) return;
  // Killed first, or a fade still running could go on changing the group after it is switched off.
  engine::Tweens::Kill(changeNameGroup);
  ZIDeroRor::UI::UIExtensions::SetActiveCanvasGroup(changeNameGroup, false);
}

void ChangeNameController::ValidateASCIIInput(const std::string& text) {
  isWithinCharLimited = Rules::IsWithinCharLimit(text, minCharLength, maxCharLength);
  isAlphanumeric = Rules::IsAlphanumeric(text);
}

void ChangeNameController::OnSelect(const std::string&) {
  if (changeNameGroup != nullptr) ZIDeroRor::UI::UIExtensions::FadeOutCanvasGroup(*changeNameGroup, kFadeSeconds, 0);
}

void ChangeNameController::OnSubmit(const std::string& text) {
  if (PassesChecks()) ChangeNameAsync(filter.CensorString(text)).Forget();
  HideGroup();
}

void ChangeNameController::OnClickChange() {
  Velmora::Features::Profile::ClickFeedback();
  if (!PassesChecks()) return;
  HideGroup();
  // inputField needs no null test here: a null field is refused by CheckUserNameBeforeChange, so
  // PassesChecks would have returned false.
  ChangeNameAsync(filter.CensorString(inputField->text)).Forget();
}

// Judges the flags left by the last ValidateASCIIInput, so they must be fresh. The blank test
// comes last, for a name of spaces that gets through the other two.
std::optional<std::string> ChangeNameController::CheckUserNameBeforeChange() const {
  if (!isWithinCharLimited) return Rules::CharLimitError(minCharLength, maxCharLength);
  if (!isAlphanumeric) return std::string(nonAlphanumericError);
  if (inputField == nullptr || Rules::IsBlank(inputField->text)) return std::string(Rules::kEmptyError);
  return std::nullopt;
}

bool ChangeNameController::PassesChecks() {
  if (inputField != nullptr) ValidateASCIIInput(inputField->text);
  const std::optional<std::string> refusal = CheckUserNameBeforeChange();
  if (!refusal) return true;
  Velmora::Features::Profile::ShowToast(*refusal);
  Show();
  return false;
}

// The tests ran on the name as typed; the name stored has a filtered word censored.
engine::Task<void> ChangeNameController::ChangeNameAsync(std::string name) {
  NicknameService* service = NicknameService::Current();
  engine::Handle<ChangeNameController> self(this);
  // A missing service counts as a name not changed. The name is taken by value, so it stays alive
  // in the coroutine across the wait.
  const bool changed = service != nullptr && co_await service->UpdateUserNameData(name);
  // The controller may have been destroyed during the wait, so no member is touched before this
  // test.
  if (!self) co_return;
  if (!changed) {
    Velmora::Features::Profile::ShowToast(Rules::kNotChangedError);
    Show();
    co_return;
  }
  // Looked up again, since the service may have gone during the wait.
  if (NicknameService* still = NicknameService::Current()) co_await still->SavePlayerScoreToLeaderBoard();
}
