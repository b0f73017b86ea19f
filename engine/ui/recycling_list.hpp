#pragma once
// RecyclingList: a vertical list view over a data list of any length that
// keeps only the cell views its viewport shows. A data source tells the
// number of cells, the height of each and fills the view of a data index,
// which it takes from the list (GetCellView: a hidden view of that template
// reused, else a new copy). Scrolling shows the cells that come into view and
// hides the ones that leave it, keeping those for reuse.
// Positions are UI units down from the top of the content (padding, cells
// and spacing); the normalised position runs from 0 (top) to 1 (the last
// cell at the bottom of the viewport). Every scroll target, by position or by
// data index, is clamped to the list's ends, and an index outside the list
// to its first or last cell.
// Ownership: a component owned by its GameObject; its content object and the
// cell views under it belong to it. The data source is a reference that must
// outlive the list or be cleared.
// Leaves out: dragging, inertia, horizontal lists, cells of several columns
// (a row view holds several items instead).

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"

namespace engine {

class RecyclingList;

// The base of a cell view: which data index it shows, and which template it
// was made from (the list reuses it only for the same template).
class RecyclingCellView : public Component {
 public:
  int dataIndex = -1;
  std::string cellIdentifier;
};

class RecyclingListSource {
 public:
  virtual ~RecyclingListSource() = default;
  virtual int GetNumberOfCells(RecyclingList& list) = 0;
  virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
  // The view of that data index, taken through list.GetCellView and filled.
  virtual RecyclingCellView* GetCellView(RecyclingList& list, int dataIndex) = 0;
};

class RecyclingList : public Component {
 public:
  RecyclingListSource* dataSource = nullptr;
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  // The content object the cell views sit under (made at creation).
  GameObject* Content() const { return content_; }
  // The viewport's height: the list's own rect.
  float ViewportSize() const;
  // The content's height: padding, every cell and the spacing between.
  float ContentSize() const;
  // How far the list scrolls: the content's height past the viewport's.
  float ScrollSize() const { return std::max(0.0f, ContentSize() - ViewportSize()); }

  // Asks the source again for every cell and shows the list at the
  // normalised position (kept as it was: ReloadData(NormalizedScrollPosition())).
  void ReloadData(float normalizedScrollPosition = 0);
  float ScrollPosition() const { return scrollPosition_; }
  void SetScrollPosition(float position);
  float NormalizedScrollPosition() const;
  void SetNormalizedScrollPosition(float normalized) { SetScrollPosition(normalized * ScrollSize()); }

  // A hidden view made from `original` when there is one, else a new copy
  // under the content. The view shows; the source fills it.
  template <typename T>
  T* GetCellView(const Template<T>& original) {
    if (RecyclingCellView* reused = TakeRecycled(original.name)) return static_cast<T*>(reused);
    T* made = Instantiate(original, content_);
    if (made == nullptr) return nullptr;
    made->cellIdentifier = original.name;
    return made;
  }
  // The number of cells the last reload laid out.
  int CellCount() const { return static_cast<int>(cellTops_.size()); }
  // The view showing that data index, or nullptr when it is out of view.
  RecyclingCellView* GetCellViewAtDataIndex(int dataIndex) const;
  // The data indices in view, first to last.
  std::vector<int> VisibleDataIndices() const;
  // The position that puts the top of the cell at `dataIndex` (clamped into
  // the list) `viewportOffset` of the viewport's height below the top of the
  // viewport, moved down by `cellOffset` of the cell's height.
  float PositionOfDataIndex(int dataIndex, float viewportOffset = 0, float cellOffset = 0) const;

  // Scrolls to that cell over `duration` seconds of game time along `ease`
  // (progress 0..1 to the fraction of the way; linear when empty), then
  // calls `onComplete`; a duration of 0 jumps at once. A new jump replaces a
  // running one, whose completion is not called.
  void JumpToDataIndex(int dataIndex, float viewportOffset = 0, float cellOffset = 0, float duration = 0,
                       std::function<float(float)> ease = {}, std::function<void()> onComplete = {});
  bool IsJumping() const { return jumping_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  RecyclingCellView* TakeRecycled(const std::string& identifier);
  void Recycle(RecyclingCellView* view);
  void RecycleAll();
  void RefreshVisible();
  float CellTop(int dataIndex) const { return cellTops_[static_cast<std::size_t>(dataIndex)]; }

  GameObject* content_ = nullptr;
  std::vector<float> cellSizes_;
  std::vector<float> cellTops_;
  float scrollPosition_ = 0;
  std::vector<RecyclingCellView*> active_;
  std::vector<RecyclingCellView*> recycled_;

  bool jumping_ = false;
  float jumpFrom_ = 0;
  float jumpTo_ = 0;
  float jumpDuration_ = 0;
  float jumpElapsed_ = 0;
  std::function<float(float)> jumpEase_;
  std::function<void()> jumpComplete_;
};

}  // namespace engine
