/*
 * Shows a window onto a long list by moving cell views between an active list and a pool.
 * ReloadData caches each cell's top and height from the source; after that every scroll, direct or
 * stepped by Update during a jump, ends in RefreshVisible, which shifts the content, recycles
 * views that left and asks the source for those that entered. The source can call back into
 * GetCellView, so the pool may shrink in the middle of a refresh. Awake must run before a reload
 * or scroll, because it creates the content object.
 */
#include "engine/ui/recycling_list.hpp"

#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"

namespace engine {

void RecyclingList::Awake() {
  content_ = GameObject::CreateUI("Content", &gameObject());
  RectTransform* rect = content_->rectTransform();
  // Stretched across the top edge with the pivot on top, so a taller content grows downward and a
  // positive y slides it up past the viewport.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
}

float RecyclingList::ViewportSize() const {
  const RectTransform* rect = gameObject().rectTransform();
  return rect != nullptr ? std::max(0.0f, rect->sizeDelta.y) : 0.0f;
}

float RecyclingList::ContentSize() const {
  if (cellSizes_.empty()) return paddingTop + paddingBottom;
  // Measured from the last cell so that no spacing trails it: top padding 10, heights 50 and 30
  // and spacing 5 put the tops at 10 and 65, and the content ends at 95 plus the bottom padding.
  return cellTops_.back() + cellSizes_.back() + paddingBottom;
}

float RecyclingList::NormalizedScrollPosition() const {
  const float size = ScrollSize();
  return size > 0 ? scrollPosition_ / size : 0.0f;
}

void RecyclingList::ReloadData(float normalizedScrollPosition) {
  // Drops a running jump without calling its completion, since its target came from the old cell
  // positions.
  jumping_ = false;
  RecycleAll();
  cellSizes_.clear();
  cellTops_.clear();
  const int count = dataSource != nullptr ? std::max(0, dataSource->GetNumberOfCells(*this)) : 0;
  float top = paddingTop;
  for (int index = 0; index < count; ++index) {
    const float size = std::max(0.0f, dataSource->GetCellViewSize(*this, index));
    cellTops_.push_back(top);
    cellSizes_.push_back(size);
    top += size + spacing;
  }
  content_->rectTransform()->sizeDelta.y = ContentSize();
  // Has to follow the measuring loop, because ScrollSize reads the new tops and sizes.
  scrollPosition_ = std::clamp(normalizedScrollPosition, 0.0f, 1.0f) * ScrollSize();
  RefreshVisible();
}

void RecyclingList::SetScrollPosition(float position) {
  scrollPosition_ = std::clamp(position, 0.0f, ScrollSize());
  RefreshVisible();
}

RecyclingCellView* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
  for (RecyclingCellView* view : active_)
    if (view->dataIndex == dataIndex) return view;
  return nullptr;
}

std::vector<int> RecyclingList::VisibleDataIndices() const {
  std::vector<int> indices;
  for (const RecyclingCellView* view : active_) indices.push_back(view->dataIndex);
  std::sort(indices.begin(), indices.end());
  return indices;
}

float RecyclingList::PositionOfDataIndex(int dataIndex, float viewportOffset, float cellOffset) const {
  if (cellTops_.empty()) return 0;
  const int index = std::clamp(dataIndex, 0, static_cast<int>(cellTops_.size()) - 1);
  // A cell at 400 that is 60 high, in a viewport of 300 with both offsets 0.5, gives 400 - 150 +
  // 30 = 280, which centres the cell.
  const float position = CellTop(index) - viewportOffset * ViewportSize() + cellOffset * cellSizes_[static_cast<std::size_t>(index)];
  return std::clamp(position, 0.0f, ScrollSize());
}

void RecyclingList::JumpToDataIndex(int dataIndex, float viewportOffset, float cellOffset, float duration,
                                    std::function<float(float)> ease, std::function<void()> onComplete) {
  const float target = PositionOfDataIndex(dataIndex, viewportOffset, cellOffset);
  if (duration <= 0) {
    jumping_ = false;
    SetScrollPosition(target);
    if (onComplete) onComplete();
    return;
  }
  jumping_ = true;
  // Starting from the current position lets a new jump take over a running one without a jolt;
  // nothing moves until the next Update.
  jumpFrom_ = scrollPosition_;
  jumpTo_ = target;
  jumpDuration_ = duration;
  jumpElapsed_ = 0;
  jumpEase_ = std::move(ease);
  jumpComplete_ = std::move(onComplete);
}

void RecyclingList::Update() {
  if (!jumping_) return;
  jumpElapsed_ += Time::deltaTime();
  const float progress = std::min(1.0f, jumpElapsed_ / jumpDuration_);
  // The ease is not consulted at the end, so the jump finishes on its target whatever the curve
  // returns for 1.
  const float fraction = progress >= 1 ? 1.0f : (jumpEase_ ? jumpEase_(progress) : progress);
  SetScrollPosition(jumpFrom_ + (jumpTo_ - jumpFrom_) * fraction);
  if (progress < 1) return;
  // Cleared before the callback runs; clearing it afterwards would cancel a jump started there.
  jumping_ = false;
  // The callback may start the next jump.
  std::function<void()> complete = std::move(jumpComplete_);
  // A moved-from std::function holds an unspecified value, so it is emptied explicitly.
  jumpComplete_ = {};
  if (complete) complete();
}

RecyclingCellView* RecyclingList::TakeRecycled(const std::string& identifier) {
  for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
    if ((*it)->cellIdentifier != identifier) continue;
    RecyclingCellView* view = *it;
    recycled_.erase(it);
    view->gameObject().SetActive(true);
    return view;
  }
  return nullptr;
}

void RecyclingList::Recycle(RecyclingCellView* view) {
  view->gameObject().SetActive(false);
  view->dataIndex = -1;
  recycled_.push_back(view);
}

void RecyclingList::RecycleAll() {
  // Recycle does not touch active_, which keeps this loop valid; the clear below then stops a view
  // from being in both lists.
  for (RecyclingCellView* view : active_) Recycle(view);
  active_.clear();
}

// Views that left the viewport go back for reuse first, so the cells coming
// into view can take them.
void RecyclingList::RefreshVisible() {
  content_->rectTransform()->anchoredPosition.y = scrollPosition_;
  const float viewTop = scrollPosition_;
  const float viewBottom = scrollPosition_ + ViewportSize();
  const auto inView = [&](int index) {
    // Strict on both sides: with the viewport over 100 to 300, a cell spanning 50 to 100 is out
    // and one starting at 299 is in.
    return CellTop(index) < viewBottom && CellTop(index) + cellSizes_[static_cast<std::size_t>(index)] > viewTop;
  };
  std::vector<RecyclingCellView*> kept;
  for (RecyclingCellView* view : active_) {
    // inView indexes the arrays unchecked, so this range test has to come first.
    const bool valid = view->dataIndex >= 0 && view->dataIndex < static_cast<int>(cellTops_.size());
    if (valid && inView(view->dataIndex))
      kept.push_back(view);
    else
      Recycle(view);
  }
  active_ = std::move(kept);
  if (dataSource == nullptr) return;
  for (int index = 0; index < static_cast<int>(cellTops_.size()); ++index) {
    // A cell that stays in view keeps its view and is not filled again; ReloadData forces a refill
    // by recycling everything first.
    if (!inView(index) || GetCellViewAtDataIndex(index) != nullptr) continue;
    RecyclingCellView* view = dataSource->GetCellView(*this, index);
    if (view == nullptr) continue;
    view->dataIndex = index;
    if (view->gameObject().parent() != content_) view->gameObject().SetParent(content_, false);
    if (RectTransform* rect = view->gameObject().rectTransform()) {
      rect->anchorMin = {0, 1};
      rect->anchorMax = {1, 1};
      rect->pivot = {0.5f, 1};
      rect->anchoredPosition = {0, -CellTop(index)};
      rect->sizeDelta.y = cellSizes_[static_cast<std::size_t>(index)];
    }
    active_.push_back(view);
  }
  // Views stand in data order, so they draw and list top to bottom.
  std::sort(active_.begin(), active_.end(),
            [](const RecyclingCellView* a, const RecyclingCellView* b) { return a->dataIndex < b->dataIndex; });
  for (RecyclingCellView* view : active_) view->gameObject().SetAsLastSibling();
}

}  // namespace engine
