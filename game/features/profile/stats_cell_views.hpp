#pragma once
// The stats list's entries and cells: a StatData per statistic or a
// TitleData; a StatsView row shows up to three StatView cells from a starting
// entry (a cell past the last entry hides), a TitleView a title. A StatView
// reads the statistic's value text when it is shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/profile/profile_stats_config.hpp"

namespace Velmora::Features::Profile {

struct ScrollData {
  virtual ~ScrollData() = default;
};
struct StatData : ScrollData {
  StatsEnum Type = StatsEnum::ComingSoon;
  int Value = 0;
};
struct TitleData : ScrollData {
  std::string Title;
};

using ScrollDataList = std::vector<std::unique_ptr<ScrollData>>;

class CellView : public engine::RecyclingCellView {
 public:
  virtual void SetData(ScrollData* data) { _data = data; }
  virtual void SetData(const ScrollDataList& /*data*/, int /*startIndex*/) {}

 protected:
  ScrollData* _data = nullptr;
};

class StatView : public engine::Component {
 public:
  std::shared_ptr<const StatsS0> spriteConfig;
  engine::Image* icon = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* value = nullptr;
  StatData data;

  void SetData(const StatData& stat);
};

class StatsView : public CellView {
 public:
  std::vector<StatView*> statsViews;

  void SetData(const ScrollDataList& data, int startIndex) override;
};

class TitleView : public CellView {
 public:
  engine::Text* title = nullptr;
  TitleData titleData;

  void SetData(ScrollData* data) override;
};

}  // namespace Velmora::Features::Profile
