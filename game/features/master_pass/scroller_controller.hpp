#pragma once
// ScrollerController: the season screen's reward track, the data source of a
// recycling list (one row per rank, then the footer) and the listener of the
// season pass manager. Claims change the rows at once; progress and rank-ups
// are queued while the screen is hidden or idle and applied, with the rows'
// fill one after another, when the screen next scrolls to the current rank.
// Its scrolls and animations stop with it: nothing touches a destroyed view.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/master_pass/pass_cell_views.hpp"
#include "game/features/master_pass/user_master_pass.hpp"

namespace Velmora::Features::MasterPass {

class IClaimMasterPassItemProvider;
class MasterPassManager;
struct MasterPassItem;

class ScrollerController : public engine::Component, public engine::RecyclingListSource {
 public:
  static constexpr float kRowStagger = 0.4f;
  static constexpr double kGiftBoxSeconds = 2.0 / 3.0;

  // Authored.
  engine::RecyclingList* scroller = nullptr;
  float CellViewHeaderHeight = 120;
  float CellViewRowHeight = 240;
  float CellViewFooterHeight = 320;
  engine::Template<HeaderView> cellViewHeaderPf;
  engine::Template<CellViewRow> cellViewRowPf;
  engine::Template<CellViewRow> firstCellViewRowPf;
  engine::Template<FooterView> cellViewFooterPf;
  // The track's own header bar: it fades out while the game header slides
  // in for a reward animation.
  engine::CanvasGroup* headerBar = nullptr;
  // Runs the season screen's pending tutorial clean-ups (the first-tap prompt).
  std::function<void()> runTutorialCleanUps;

  bool IsInitialized = false;
  int ScrollLockCounter = 0;

  void BindDependencies(MasterPassManager& manager);
  void ReloadData();
  const std::vector<std::unique_ptr<Data>>& Items() const { return _data; }
  RowData* Row(int rank) const;
  FooterData* Footer() const;
  std::size_t PendingUpdates() const { return ApplyNewDataHandler.size(); }

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex) override;

  void OnRankCompleted_UpdateData(int rank, MasterPassItemStatus status, bool isPremium);
  void OnProgressUpdated_UpdateData(int currentPoints, int max, int rank);
  void OnClaimedFreePassItem_UpdateData(int rank, std::vector<ZIDeroRor::Data::Item> reward);
  void OnClaimedPremiumPassItem_UpdateData(int rank, std::vector<ZIDeroRor::Data::Item> reward);
  void OnClaimedAllAvailableRewards_UpdateData(std::vector<int> ranks, std::vector<ZIDeroRor::Data::Item> rewards,
                                               bool isPremium);
  void OnNotifyUnlockPremiumItems_UpdateData(int progressSoFar);
  void OnMasterPassEnded_UpdateData(bool hasClaimed);
  void OnClaimedFinalRewards_UpdateData(ZIDeroRor::Data::Item reward);

  engine::Task<void> ScrollToRank(int rank, float duration);
  engine::Task<void> ScrollToDataIndex(int idx, float duration);
  engine::Task<void> ScrollToRankAndAnimUpdateCellViewThenReloadData(int rank, float scrollDuration);
  engine::Task<void> ScrollToFooterAndReloadData(float scrollDuration);
  engine::Sequence AnimateUpdateCellViewData(int rank);
  engine::Sequence AnimateExactCellViewData(int rank);
  void LockScroll();
  void EnableScroll();
  engine::Sequence SwapOrignalHeaderToGameHeader();
  engine::Sequence SwapGameHeaderToOrignalHeader();

 protected:
  void OnDestroy() override;

 private:
  void LoadData(MasterPassManager& manager, const UserMasterPass& data, const std::vector<MasterPassItem>& entries);
  void AddRowEntries(const UserMasterPass& data, const std::vector<MasterPassItem>& entries);
  bool FirstTapPrompt();
  engine::Task<void> FirstReload();
  engine::Task<void> ScrollToFooterThenAnimate(std::vector<ZIDeroRor::Data::Item> rewards);
  // One lane's claim: its rewards fly from the lane to the header.
  engine::Task<void> AnimateRewards(int rank, bool isPremium, std::vector<ZIDeroRor::Data::Item> rewards);
  // Claim-all and the final bonus: one group every 400 ms from `startPosition`.
  engine::Task<void> AnimateRewards(std::vector<ZIDeroRor::Data::Item> rewards, engine::Vector3 startPosition);
  // The first animation takes the scroll and brings the game header in; the
  // last gives both back and reloads the list.
  engine::Task<void> LockScrollAndSwapHeader();
  // The gift box of a lane of several rewards opens (2/3 s), then the sound
  // and the emphasis haptic.
  engine::Task<void> OpenGiftBox(engine::Animator* box);
  void EnableScrollAndReload();
  int RankCount() const { return static_cast<int>(_data.size()) - 1; }

  std::vector<std::unique_ptr<Data>> _data;
  IClaimMasterPassItemProvider* passItemClaimer = nullptr;
  MasterPassManager* manager = nullptr;
  CustomEventHandler DisposeHandler;
  std::vector<std::function<void()>> ApplyNewDataHandler;
};

}  // namespace Velmora::Features::MasterPass
