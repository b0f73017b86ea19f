#pragma once
// The reward track's data items and cells: one row per rank (its fill
// between the rank's points, a free and a premium lane with their claim
// buttons) and the footer with the final bonus. A row's data says what it
// shows; SetData shows it at once, AnimateSetDataSequence moves the row from
// what it shows to its data (the fill, then the rank-complete sound).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/bubble_preview.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::Features::MasterPass {

using Events::CustomEventHandler;
// Asked when the premium rewards are tapped: true when it handled the tap.
using PromptPremiumPass = std::function<bool()>;

struct Data {
  virtual ~Data() = default;
};
struct HeaderData : Data {};

struct RowData : Data {
  int Rank = 0;
  int CurrentPoints = 0;
  int PointsRequired = 1;
  bool IsFreeUnlocked = false;
  bool IsPremiumUnlocked = false;
  bool IsFreeClaimed = false;
  bool IsPremiumClaimed = false;
  std::vector<ZIDeroRor::Data::Item> FreeItems;
  std::vector<ZIDeroRor::Data::Item> PremiumItems;
  CustomEventHandler ClaimFreeHandler;
  CustomEventHandler ClaimPremiumHandler;
  PromptPremiumPass ShowPremiumPassPrompt;
  bool IsInProgress = false;
  bool NextActiveRank = false;
};

struct FooterData : Data {
  bool IsUnlocked = false;
  bool IsClaimed = false;
  bool IsPremiumActive = false;
  int PointsPerLevel = 0;
  std::vector<ZIDeroRor::Data::Item> Rewards;
  CustomEventHandler ClaimRewardHandler;
  int CurrentCoins = 0;
  int TotalCoinsConfig = 0;
};

// The rewards as a line of text ("Coin x50, Magnet x1").
std::string RewardsText(const std::vector<ZIDeroRor::Data::Item>& items);

class PassCellView : public engine::RecyclingCellView {
 public:
  virtual void SetData(Data* data) { data_ = data; }

 protected:
  Data* data_ = nullptr;
};

class HeaderView : public PassCellView {};

enum class CellViewRowIdentifier { First = 0, Middle = 1, Last = 2 };

class CellViewRow : public PassCellView {
 public:
  static constexpr const char* kGreenFillSprite = "pass_fill_green";
  static constexpr const char* kBlueFillSprite = "pass_fill_blue";
  static constexpr const char* kLockedStatusSprite = "pass_locked";
  static constexpr const char* kCheckmarkStatusSprite = "pass_checkmark";

  // Authored.
  CellViewRowIdentifier RowIdentifier = CellViewRowIdentifier::Middle;
  engine::GameObject* PremiumItemTF = nullptr;
  engine::Button* PremiumRewardBtn = nullptr;
  engine::Button* FreeRewardBtn = nullptr;
  engine::GameObject* FreeItemSpawnTF = nullptr;
  engine::GameObject* PremiumItemSpawnTF = nullptr;
  engine::GameObject* lineLockGO = nullptr;
  engine::GameObject* freeItemHighlighter = nullptr;
  engine::GameObject* premiumItemHighlighter = nullptr;
  engine::GameObject* freeLockMask = nullptr;
  engine::GameObject* premiumLockMask = nullptr;
  engine::Image* separatorFillImg = nullptr;
  ZIDeroRor::UI::UIProgressBar* separatorFill = nullptr;
  engine::Text* pointsTxt = nullptr;
  engine::Image* indicatorImg = nullptr;
  engine::Text* indicatorRankTxt = nullptr;
  engine::Image* freeStatusImg = nullptr;
  engine::Image* premiumStatusImg = nullptr;
  engine::Text* freeRewardsTxt = nullptr;
  engine::Text* premiumRewardsTxt = nullptr;
  engine::Button* claimFreeBtn = nullptr;
  engine::Button* claimPremiumBtn = nullptr;
  // The gift boxes shown for a lane of several rewards, their animators
  // ("Open" trigger, "Close" flag) and the bubbles that list what they hold.
  engine::GameObject* freeRewardBoxGO = nullptr;
  engine::GameObject* premiumRewardBoxGO = nullptr;
  engine::Animator* freeRewardBoxAnim = nullptr;
  engine::Animator* premiumRewardBoxAnim = nullptr;
  ZIDeroRor::UI::BubblePreview* freeBubbleView = nullptr;
  ZIDeroRor::UI::BubblePreview* premiumBubbleView = nullptr;
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSOConfig;

  void SetData(Data* data) override;
  // From what the cell shows to its data; `willAnimateProgressFill` tells
  // whether the fill moves (and so waits its turn among the rows).
  engine::Sequence AnimateSetDataSequence(bool& willAnimateProgressFill);
  RowData* Row() const { return rowData_; }
  float ShownFill() const { return fill_; }
  engine::GameObject* GetPremiumRewardBoxTransform() const { return PremiumItemTF; }

  void OnClaimFree();
  void OnClaimPremium();
  void ShowFreeBubble();
  void ShowPremiumBubble();

 private:
  void ShowFill(float fill);
  void HandleShowRewardsView();
  // Steps 5 and 6 of the sequence: one lane's status, claim button and
  // highlighter from what they show to the lane's data.
  void AnimateLane(engine::Sequence& sequence, bool unlocked, bool claimed, bool hidesClaimed, const char* lane,
                   engine::Image* status, engine::Button* claim, engine::GameObject* highlighter);
  void ShowLane(bool unlocked, bool claimed, bool locksHighlight, engine::GameObject* highlighter,
                engine::Image* status, engine::Button* claim);

  RowData* rowData_ = nullptr;
  float fill_ = 0;
};

class FooterView : public PassCellView {
 public:
  // Authored.
  engine::GameObject* SpawnRewardsParticleTF = nullptr;
  engine::Text* progressText = nullptr;
  ZIDeroRor::UI::UIProgressBar* progessImage = nullptr;
  engine::Text* bubbleText = nullptr;

  void SetData(Data* data) override;
  void OnClickButton();
  FooterData* Footer() const { return footerData_; }

 private:
  FooterData* footerData_ = nullptr;
};

}  // namespace Velmora::Features::MasterPass
