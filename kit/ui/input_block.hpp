#pragma once
// InputBlock: blocks the UI's input while it lives. A coroutine that holds
// one gives the input back however it ends, also when it is cut short (its
// component destroyed, its task cancelled). Without a UI manager it does
// nothing.

#include "kit/ui/base_ui_manager.hpp"

namespace ZIDeroRor::UI {

class InputBlock {
 public:
  InputBlock() {
    if (BaseUIManager* ui = BaseUIManager::Existing()) {
      ui->Block(true);
      ui_ = engine::Handle<BaseUIManager>(ui);
    }
  }
  ~InputBlock() {
    if (BaseUIManager* ui = ui_.get()) ui->Block(false);
  }
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 private:
  engine::Handle<BaseUIManager> ui_;
};

}  // namespace ZIDeroRor::UI
