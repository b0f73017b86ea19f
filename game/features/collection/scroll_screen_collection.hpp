#pragma once
// ScrollScreenCollection: the collection, left of home on the strip: the
// catalogue's skins as cards in rows of three, in a recycling list whose data
// source it is (a catalogue id without a look is left out, logged). Its
// header shows the stars; it reloads the list, keeping the scroll position,
// whenever it becomes the current screen and whenever the collection changes.
// Made once by the UI manager with the other scroll screens; the list and
// the row template are its template's.

#include <vector>

#include "engine/core/template.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/collection/collection_config.hpp"
#include "game/features/collection/collection_item_ui.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_screen.hpp"

namespace Velmora::Features::Collection {

class ScrollScreenCollection : public ZIDeroRor::UI::BaseScrollScreen, public engine::RecyclingListSource {
 public:
  static constexpr float kRowHeight = 320;

  ScrollScreenCollection() { scrollScreenType = ZIDeroRor::UI::ScrollScreenType::CollectionScreen; }

  // Authored.
  engine::RecyclingList* scroller = nullptr;
  engine::Template<CollectionCellView> collectionCellView;
  engine::Image* bannerImg = nullptr;

  void Init() override;
  void OnBeforeShowScreen() override;
  void OnSwitchScreen() override;
  void ResetScroller();

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex) override;

  const std::vector<std::vector<CollectionItem>>& GroupedData() const { return groupedData; }

 protected:
  void RegisterButtons() override;
  void OnDestroy() override;

 private:
  void GroupCatalogue();
  void SetBottomSafeArea();

  UI::Header::GameHeaderSettings headerSettings;
  std::vector<std::vector<CollectionItem>> groupedData;
  unsigned long long resetHandler_ = 0;
  bool listening_ = false;
};

}  // namespace Velmora::Features::Collection
