#pragma once
// What the piggy bank's widgets share: following the manager's fill and full
// events (the undo is returned), and drawing a fill and its label.

#include <functional>
#include <string>

#include "engine/ui/graphics.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager;

// Subscribes both to the manager; the result removes them while it lives.
std::function<void()> FollowBank(PiggyBankManager& manager, std::function<void()> onFull,
                                 std::function<void(int, int)> onProgress);

// "{count}/{max}".
std::string ProgressText(int count, int max);
// The fill at count / max at once, the label at `text`.
void ShowFill(ZIDeroRor::UI::UIProgressBar* fill, engine::Text* label, int count, int max, const std::string& text);

}  // namespace Velmora::Features::PiggyBank
