#pragma once
// LE_LockedAreaSettingView: the editing of one locked area. Its two listen
// controls each start or stop a picking mode: while one is on and Ctrl/Cmd
// is held, a cell selected on the grid joins that list (area cells, doors),
// or leaves it when it is there; releasing Ctrl/Cmd stops both modes. It
// lists both lists' cells as rows "N. Cell (X,Y)", takes the break count
// typed (a text that is not a whole number keeps the count and says so),
// steps the highlight colour, checks the area with the level analyser and
// deletes it. The area record is the level's own, edited in place.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/template.hpp"
#include "engine/json/color_fields.hpp"
#include "engine/json/fields.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "game/level/map_item.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::LevelEditor {

class LE_Cell;

// The highlight colours an area view steps through, authored in
// "Config/LE_LockedAreaSettingConfig"; these are a new asset's.
struct LE_LockedAreaSettingConfig {
  static constexpr std::string_view kResourcePath = "Config/LE_LockedAreaSettingConfig";
  std::vector<engine::Color> lockedAreaHighlightColors{
      {0.8f, 0.2f, 0.2f, 0.5f}, {0.2f, 0.8f, 0.2f, 0.5f}, {0.2f, 0.2f, 0.8f, 0.5f},
      {0.8f, 0.8f, 0.2f, 0.5f}, {0.8f, 0.4f, 0.8f, 0.5f}};
};
VELMORA_FIELDS(LE_LockedAreaSettingConfig, lockedAreaHighlightColors)

class LE_LockedAreaSettingView : public engine::Component {
 public:
  std::function<void(LE_LockedAreaSettingView*)> OnClickDeleteCallback;
  engine::GameObject* detailedDropdownLockedArea = nullptr;
  engine::GameObject* detailedDropdownDoors = nullptr;
  engine::RectTransform* dropdownLockedAreaRect = nullptr;
  engine::RectTransform* dropdownDoorRect = nullptr;
  engine::Text* lockedAreaCountText = nullptr;
  engine::Text* doorsCountText = nullptr;
  engine::Text* lockedAreaListenText = nullptr;
  engine::Text* doorListenText = nullptr;
  engine::InputField* breakCountInputField = nullptr;
  engine::GameObject* lockedAreaCellParent = nullptr;
  engine::GameObject* doorCellParent = nullptr;
  engine::Image* lockedAreaHighlightColorImage = nullptr;
  engine::Template<engine::Text> cellPositionPf;

  const std::shared_ptr<Velmora::LockedAreaContent>& Area() const { return area_; }
  bool IsListeningForLockedArea() const { return isListeningForLockedArea_; }
  bool IsListeningForDoors() const { return isListeningForDoors_; }
  engine::Color HighlightColor() const { return highlightColor_; }

  void Init(const LE_LockedAreaSettingConfig& config, std::shared_ptr<Velmora::LockedAreaContent> area);
  void OnClickListenLockedArea();
  void OnClickListenDoor();
  void OnClickColor();
  void OnClickAnalyze();
  void OnClickDelete();
  void OnClickDropDownLockedArea();
  void OnClickDropDownDoors();
  void OnClickClearLockedArea();
  void OnClickClearDoor();
  void OnBreakCountSubmit(const std::string& text);

 protected:
  void OnDestroy() override;

 private:
  using Rows = std::vector<std::pair<CellPosition, engine::Handle<engine::Text>>>;

  void StartListening(bool doors);
  void StopListening(bool doors);
  void Subscribe();
  void Unsubscribe();
  void OnCtrlPressed() { isCtrlPressed_ = true; }
  void OnCtrlReleased();
  void OnCellSelected(LE_Cell* cell);
  void Toggle(std::vector<CellPosition>& list, Rows& rows, engine::GameObject* parent, engine::Text* count,
              CellPosition position);
  void RebuildRows(const std::vector<CellPosition>& list, Rows& rows, engine::GameObject* parent, engine::Text* count);
  void UpdateRows(const std::vector<CellPosition>& list, Rows& rows, engine::GameObject* parent, engine::Text* count);
  void UpdateColorDisplay();
  void ClearList(std::optional<std::vector<CellPosition>>& list, Rows& rows, engine::GameObject* parent, engine::Text* count);

  LE_LockedAreaSettingConfig config_;
  std::shared_ptr<Velmora::LockedAreaContent> area_;
  Rows lockedAreaCellTexts_;
  Rows doorCellTexts_;
  bool isListeningForLockedArea_ = false;
  bool isListeningForDoors_ = false;
  bool isCtrlPressed_ = false;
  bool subscribed_ = false;
  engine::Color highlightColor_;
  int highlightColorIndex_ = 0;
  MulticastEvent<>::HandlerId pressedListener_ = 0;
  MulticastEvent<>::HandlerId releasedListener_ = 0;
  MulticastEvent<LE_Cell*>::HandlerId selectedListener_ = 0;
};

}  // namespace Velmora::LevelEditor
