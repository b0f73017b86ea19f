/*
 * Runs a name change from the popup. Showing it fills the field with the stored name, each edit
 * refreshes two validity flags, and saving passes a chain of checks before it awaits the manager.
 * isSavingName spans the whole save: it is raised at the start and lowered by a refusal's toast or
 * after the popup hides.
 */
#include "game/features/leaderboard/popup_change_user_name.hpp"

#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/nickname_rules.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

namespace {

GlobalLeaderBoardManager* Manager() {
  return GlobalLeaderBoardManager::HasInstance() ? GlobalLeaderBoardManager::Instance() : nullptr;
}

void Feedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClickWithQDHaptic(ZIDeroRor::HapticType::LIGHT); }

}  // namespace

void PopupChangeUserName::RegisterButtons() {
  BasePopup::RegisterButtons();
  if (inputField != nullptr) {
    // The listener holds a handle instead of this, so an event that arrives after the popup is
    // gone does nothing.
    engine::Handle<PopupChangeUserName> self(this);
    inputField->onValueChanged.AddListener([self](const std::string& text) {
      if (PopupChangeUserName* popup = self.get()) popup->ValidateASCIIInput(text);
    });
  }
}

void PopupChangeUserName::Show(std::any data) {
  // The pointer form of any_cast gives null on an empty or different type instead of throwing;
  // currentData then keeps its value.
  if (auto* given = std::any_cast<PopupChangeUserNameData>(&data)) currentData = *given;
  BasePopup::Show({});
  if (inputField != nullptr) {
    const std::string name = Manager() != nullptr ? Manager()->GetUserName() : std::string();
    inputField->SetTextWithoutNotify(name);
    // Setting the text without notifying skips the listener, so the flags are computed by hand.
    ValidateASCIIInput(name);
  }
}

void PopupChangeUserName::ValidateASCIIInput(const std::string& text) {
  isWithinCharLimited = NicknameRules::IsWithinCharLimit(text, minCharLength, maxCharLength);
  isAlphanumeric = NicknameRules::IsAlphanumeric(text);
}

void PopupChangeUserName::Toast(const std::string& text) {
  // Lowered before the UI is looked up, so the player can try again even when there is no UI
  // manager to show the message.
  isSavingName = false;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(text).Forget();
}

void PopupChangeUserName::OnClickSaveNameButton() { SaveName().Forget(); }

engine::Task<void> PopupChangeUserName::SaveName() {
  Feedback();
  if (isSavingName) co_return;
  isSavingName = true;
  GlobalLeaderBoardManager* manager = Manager();
  const std::string text = inputField != nullptr ? inputField->text : std::string();
  if (text.empty()) co_return Toast(NicknameRules::kEmptyError);
  // A missing manager is answered with the same message as an unchanged name.
  if (manager == nullptr || text == manager->GetUserName()) co_return Toast(NicknameRules::kNotChangedError);
  Feedback();
  if (const auto refusal = NicknameRules::Refusal(text, minCharLength, maxCharLength)) co_return Toast(*refusal);
  // The popup may be destroyed during either await below, so the handle is tested after each one
  // before a member is touched.
  engine::Handle<PopupChangeUserName> self(this);
  const bool changed = co_await manager->UpdateUserNameData(text);
  if (!self) co_return;
  if (!changed) co_return Toast(NicknameRules::kNotChangedError);
  // Looked up again because the manager, too, may have gone during the first await.
  if (GlobalLeaderBoardManager* still = Manager()) co_await still->SavePlayerScoreToLeaderBoard();
  if (!self) co_return;
  if (currentData.OnChangeNameSuccess) currentData.OnChangeNameSuccess();
  Hide();
  isSavingName = false;
}

void PopupChangeUserName::OnClickHideButton() {
  Feedback();
  Hide();
}

}  // namespace Velmora::Features::GlobalLeaderBoard
