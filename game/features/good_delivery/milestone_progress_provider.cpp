/*
 * Derives the milestone list from the configured requirements and the saved progress and claims.
 * The list is a snapshot: a change to the record or the configuration shows only after
 * BuildMilestoneData runs again. GetCurrentMilestone and GetNextMilestone combine that snapshot
 * with the live claims, so a rebuild should follow each change.
 */
#include "game/features/good_delivery/milestone_progress_provider.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace Velmora::Features::GoodDelivery {

const std::vector<GoodDeliveryMilestoneData>& MilestoneProgressProvider::BuildMilestoneData() {
  const int progress = eventData_->CurProgressValue;
  const std::vector<RewardMilestone>& milestones = eventConfig_->RewardMilestones;
  const std::vector<int>& claimed = eventData_->ClaimedMilestoneIdxes;
  cache_.clear();
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    GoodDeliveryMilestoneData data;
    data.MilestoneIdx = static_cast<int>(i);
    data.StartMilestoneValue = i == 0 ? 0 : milestones[i - 1].NextMilestoneRequirementVal;
    data.NextMilestoneValue = milestones[i].NextMilestoneRequirementVal;
    // With requirements 10 and 30 and progress 12, milestone 0 is past its requirement and gives
    // 10, while milestone 1 gives 12 - 10 = 2.
    data.CurValue = progress < data.NextMilestoneValue ? progress - data.StartMilestoneValue : data.NextMilestoneValue;
    data.IsReached = progress >= data.StartMilestoneValue;
    data.IsClaimed = std::find(claimed.begin(), claimed.end(), data.MilestoneIdx) != claimed.end();
    data.Milestone = milestones[i];
    data.IsLastMilestone = i + 1 == milestones.size();
    cache_.push_back(data);
  }
  return cache_;
}

void MilestoneProgressProvider::VerifyData() {
  std::vector<int>& claimed = eventData_->ClaimedMilestoneIdxes;
  const int count = static_cast<int>(eventConfig_->RewardMilestones.size());
  std::vector<int> kept;
  for (std::size_t i = 0; i < claimed.size(); ++i) {
    const int idx = claimed[i];
    // Searching `kept` and not `claimed` lets the first of several equal indexes through and drops
    // the rest.
    if (idx < 0 || idx >= count || std::find(kept.begin(), kept.end(), idx) != kept.end()) {
      engine::Log::Info("[VerifyGoodDeliveryData] remove invalid milestone data at" + std::to_string(i));
      continue;
    }
    kept.push_back(idx);
  }
  // Entries are only ever dropped, so equal sizes mean nothing changed and no save is needed.
  if (kept.size() == claimed.size()) return;
  claimed = std::move(kept);
  eventData_->Save();
  BuildMilestoneData();
}

const RewardMilestone& MilestoneProgressProvider::GetRewardMilestone(int idx) const {
  // Static, so the returned reference stays valid when there are no milestones.
  static const RewardMilestone none;
  const std::vector<RewardMilestone>& milestones = eventConfig_->RewardMilestones;
  if (milestones.empty()) return none;
  return idx >= 0 && idx < static_cast<int>(milestones.size()) ? milestones[static_cast<std::size_t>(idx)] : milestones[0];
}

std::optional<GoodDeliveryMilestoneData> MilestoneProgressProvider::GetCurrentMilestone() const {
  if (cache_.empty()) return std::nullopt;
  const std::vector<int>& claimed = eventData_->ClaimedMilestoneIdxes;
  // The last entry counts, not the highest index: {0, 1} gives milestone 1, {1, 0} would give
  // milestone 0.
  if (!claimed.empty() && claimed.back() >= 0 && claimed.back() < static_cast<int>(cache_.size()))
    return cache_[static_cast<std::size_t>(claimed.back())];
  return cache_.front();
}

std::optional<GoodDeliveryMilestoneData> MilestoneProgressProvider::GetNextMilestone() const {
  const std::optional<GoodDeliveryMilestoneData> current = GetCurrentMilestone();
  if (!current || current->IsLastMilestone) return current;
  // In range, because the last milestone has already returned above.
  return cache_[static_cast<std::size_t>(current->MilestoneIdx + 1)];
}

}  // namespace Velmora::Features::GoodDelivery
