/*
 * Ties a widget's two callbacks to the manager's events and draws a count as a bar and a label.
 */
#include "game/features/piggy_bank/piggy_bank_views.hpp"

#include "game/features/piggy_bank/piggy_bank_manager.hpp"

namespace Velmora::Features::PiggyBank {

std::function<void()> FollowBank(PiggyBankManager& manager, std::function<void()> onFull,
                                 std::function<void(int, int)> onProgress) {
  const auto full = manager.OnMaxCoinReached.Add(std::move(onFull));
  const auto progress = manager.OnProgressUpdated.Add(std::move(onProgress));
  // A handle, because the undo may run after the manager is gone; it then does nothing.
  engine::Handle<PiggyBankManager> bank(&manager);
  return [bank, full, progress] {
    if (PiggyBankManager* alive = bank.get()) {
      alive->OnMaxCoinReached.Remove(full);
      alive->OnProgressUpdated.Remove(progress);
    }
  };
}

std::string ProgressText(int count, int max) { return std::to_string(count) + "/" + std::to_string(max); }

void ShowFill(ZIDeroRor::UI::UIProgressBar* fill, engine::Text* label, int count, int max, const std::string& text) {
  // A max of 0 would divide by zero, so it draws an empty bar; 350 of 700 gives 0.5.
  if (fill != nullptr) fill->SetProgress(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0);
  if (label != nullptr) label->text = text;
}

}  // namespace Velmora::Features::PiggyBank
