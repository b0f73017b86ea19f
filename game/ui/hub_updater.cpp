/*
 * Finds a counter's label and button when it awakes, writes to them where they exist, and undoes
 * its subscription when it is destroyed. A derived counter stores the undo step in
 * UnsubscribeEventHandler.
 */
#include "game/ui/hub_updater.hpp"

#include "engine/core/game_object.hpp"

namespace Velmora::UI {

void HubUpdater::Awake() {
  // Fills only empty references, so an authored label or button is kept.
  if (amountTxt.get() == nullptr) amountTxt = gameObject().GetComponentInChildren<engine::Text>(true);
  if (interactBtn.get() == nullptr) interactBtn = gameObject().GetComponentInChildren<engine::Button>(true);
}

void HubUpdater::SetInteractable(bool toggle) {
  if (engine::Button* button = interactBtn.get()) button->interactable = toggle;
}

void HubUpdater::SetQuantity(const std::string& value) {
  if (engine::Text* label = amountTxt.get()) label->text = value;
}

void HubUpdater::Unsubscribe() {
  if (UnsubscribeEventHandler) {
    // Moved out and cleared before the call, so a nested or repeated Unsubscribe finds nothing to
    // undo.
    const std::function<void()> undo = std::move(UnsubscribeEventHandler);
    UnsubscribeEventHandler = nullptr;
    undo();
  }
}

void HubUpdater::OnDestroy() { Unsubscribe(); }

}  // namespace Velmora::UI
