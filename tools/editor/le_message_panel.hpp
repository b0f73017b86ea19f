#pragma once
// LE_MessagePanel: the editor's short notices. A message shows for showTime
// seconds in white (Default), yellow (Warning) or errorColor (Error); a new
// one replaces the shown one and starts the time again.

#include <string>

#include "engine/core/color.hpp"
#include "engine/ui/graphics.hpp"
#include "tools/editor/le_base_ui_element.hpp"

namespace Velmora::LevelEditor {

enum class LE_MessageType { Default = 0, Error = 1, Warning = 2 };

class LE_MessagePanel : public LE_BaseUIElement {
 public:
  float showTime = 2;
  engine::Color errorColor{1, 0.2f, 0.2f, 1};
  engine::Text* messageText = nullptr;

  engine::Task<void> Init() override;
  void Show(const std::string& message, LE_MessageType type);
  void Hide() override;
  const std::string& Message() const;
  LE_MessageType Type() const { return type_; }
  // Messages shown so far (a front end prints each one).
  int ShownCount() const { return shownCount_; }

 protected:
  void Update() override;

 private:
  LE_MessageType type_ = LE_MessageType::Default;
  int shownCount_ = 0;
  float elapsedTime_ = 0;
  bool isCounting_ = false;
};

}  // namespace Velmora::LevelEditor
