/*
 * Fills the reward track's row and footer cells from data items held by raw pointer, and turns
 * taps into claims, prompts or popups. SetData puts a row at its data's state in one step and
 * remembers the fill it showed. AnimateSetDataSequence later reads the same item again and builds
 * tweens from that remembered fill to the current values. So a row needs SetData before it can
 * animate, and its data must stay alive while the cell or a running sequence uses it. Claims go
 * out through handlers carried by the data.
 */
#include "game/features/master_pass/pass_cell_views.hpp"

#include <cmath>
#include <string>

#include "engine/tween/tweens.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "kit/data/const.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::MasterPass {

namespace {

using ZIDeroRor::Data::ItemType;

void ClickFeedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}
// Buttons and images are switched through their game object, so the whole object hides and not
// just the component.
void SetActive(engine::Button* button, bool active) {
  if (button != nullptr) button->gameObject().SetActive(active);
}
void SetActive(engine::Image* image, bool active) {
  if (image != nullptr) image->gameObject().SetActive(active);
}

const char* ItemName(ItemType type) {
  switch (type) {
    case ItemType::Coin: return "Coin";
    case ItemType::Shuffle: return "Shuffle";
    case ItemType::Magnet: return "Magnet";
    case ItemType::ExtraSlot: return "ExtraSlot";
    case ItemType::RemoveAds: return "RemoveAds";
    case ItemType::InfiniteHeart: return "InfiniteHeart";
    case ItemType::Star: return "Star";
    case ItemType::GiftBox: return "GiftBox";
    case ItemType::GoodsDeliveryBox: return "GoodsDeliveryBox";
    // None shares the return below the switch with values outside the enum.
    case ItemType::None: break;
  }
  return "None";
}

// A requirement of zero or less counts as full, which avoids dividing by zero. 30 of 40 gives
// 0.75; the result is not clamped, so 50 of 40 gives 1.25 and the bars clamp it themselves.
float Fraction(int current, int required) {
  return required > 0 ? static_cast<float>(current) / static_cast<float>(required) : 1.0f;
}

// The popup's task is let go, so the caller carries on without waiting for it to close.
void ShowGoldPass() {
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupGoldPass>().Forget();
}

void Toast(const char* message) {
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing())
    ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(std::string(message)).Forget();
}

// A claimed lane's button shrinks away, then hides at its own size.
void ShrinkAway(engine::Button* button, const char* name) {
  if (button == nullptr) return;
  // The handle lets the tween end harmlessly if the button is destroyed meanwhile. The scale goes
  // back to one as the button hides, because activating it later would not restore its size.
  engine::Tweens::Scale(button->transform(), 0.0f, 0.25f)
      .SetEase(engine::Ease::InOutQuad)
      .SetId(name)
      .OnComplete([held = engine::Handle<engine::Button>(button)] {
        if (engine::Button* alive = held.get()) {
          alive->transform().localScale = engine::Vector3::one();
          alive->gameObject().SetActive(false);
        }
      });
}

}  // namespace

std::string RewardsText(const std::vector<ZIDeroRor::Data::Item>& items) {
  std::string text;
  for (const ZIDeroRor::Data::Item& item : items) {
    // The separator goes in front of each entry after the first, so no comma trails; an empty list
    // gives an empty text.
    if (!text.empty()) text += ", ";
    text += std::string(ItemName(item.Type)) + " x" + std::to_string(item.Amount);
  }
  return text;
}

// Keeps the unclamped fill as the start of the next animation. The text works the points back from
// the fraction by rounding, so it counts along with the tween: a fill of 0.33 with 40 required is
// 13.2 and reads 13/40.
void CellViewRow::ShowFill(float fill) {
  fill_ = fill;
  if (separatorFill != nullptr) separatorFill->SetProgress(std::clamp(fill, 0.0f, 1.0f));
  if (pointsTxt != nullptr && rowData_ != nullptr)
    pointsTxt->text = std::to_string(static_cast<int>(std::lround(fill * static_cast<float>(rowData_->PointsRequired)))) +
                      "/" + std::to_string(rowData_->PointsRequired);
}

// A locked lane has no claim button and its highlighter follows locksHighlight; an unlocked lane
// shows both until it is claimed. Only the status sprite is picked here. Whether the status is
// visible is left to SetData, since the two lanes differ in that while locked.
void CellViewRow::ShowLane(bool unlocked, bool claimed, bool locksHighlight, engine::GameObject* highlighter,
                           engine::Image* status, engine::Button* claim) {
  if (!unlocked) {
    SetActive(highlighter, locksHighlight);
    SetActive(claim, false);
  } else {
    SetActive(highlighter, !claimed);
    SetActive(claim, !claimed);
  }
  if (status == nullptr) return;
  status->sprite = unlocked ? kCheckmarkStatusSprite : kLockedStatusSprite;
}

void CellViewRow::SetData(Data* data) {
  PassCellView::SetData(data);
  // The cast gives null for a null item or one of another kind. The row then counts as having no
  // data, and its look stays as it was.
  rowData_ = dynamic_cast<RowData*>(data);
  if (rowData_ == nullptr) return;
  const RowData& row = *rowData_;
  // Rank 0 marks the row that carries a star in place of a number.
  if (indicatorImg != nullptr) indicatorImg->sprite = row.Rank != 0 ? "pass_rank_indicator" : "pass_star_indicator";
  if (indicatorRankTxt != nullptr) indicatorRankTxt->text = row.Rank != 0 ? std::to_string(row.Rank) : "";
  SetActive(lineLockGO, row.NextActiveRank);
  // A row in progress stays uncovered even at zero points.
  const bool masks = row.CurrentPoints <= 0 && !row.IsInProgress;
  SetActive(freeLockMask, masks);
  SetActive(premiumLockMask, masks);
  if (separatorFillImg != nullptr)
    separatorFillImg->sprite = row.CurrentPoints == row.PointsRequired ? kGreenFillSprite : kBlueFillSprite;
  // ShowFill reads the requirement through rowData_, so this works only after the assignment
  // above.
  ShowFill(Fraction(row.CurrentPoints, row.PointsRequired));

  // Free lane: locked shows its status unless in progress (the highlight then).
  ShowLane(row.IsFreeUnlocked, row.IsFreeClaimed, row.IsInProgress, freeItemHighlighter, freeStatusImg, claimFreeBtn);
  // While an unlocked lane is unclaimed its claim button is shown, and the status appears once the
  // claim is done.
  SetActive(freeStatusImg, row.IsFreeUnlocked ? row.IsFreeClaimed : !row.IsInProgress);
  // Premium lane: locked always shows its lock.
  ShowLane(row.IsPremiumUnlocked, row.IsPremiumClaimed, row.IsInProgress, premiumItemHighlighter, premiumStatusImg,
           claimPremiumBtn);
  SetActive(premiumStatusImg, row.IsPremiumUnlocked ? row.IsPremiumClaimed : true);
  if (freeRewardsTxt != nullptr) freeRewardsTxt->text = RewardsText(row.FreeItems);
  if (premiumRewardsTxt != nullptr) premiumRewardsTxt->text = RewardsText(row.PremiumItems);
  SetActive(PremiumItemTF, !row.PremiumItems.empty());
  // A recycled cell may still carry a bubble of its previous row, so both go before
  // HandleShowRewardsView sets up new ones.
  for (ZIDeroRor::UI::BubblePreview* bubble : {freeBubbleView, premiumBubbleView})
    if (bubble != nullptr) bubble->KillBubble();
  HandleShowRewardsView();
}

// A lane of several rewards shows its gift box, whose bubble lists them.
void CellViewRow::HandleShowRewardsView() {
  const auto lane = [this](const std::vector<ZIDeroRor::Data::Item>& rewards, engine::GameObject* box,
                           ZIDeroRor::UI::BubblePreview* bubble) {
    // With no reward or a single one the box stays hidden and the bubble is not set up; two or
    // more need the item config as well to fill the bubble.
    const bool several = rewards.size() > 1;
    SetActive(box, several);
    if (several && bubble != nullptr && itemSOConfig != nullptr) bubble->Setup(rewards, *itemSOConfig, false);
  };
  lane(rowData_->FreeItems, freeRewardBoxGO, freeBubbleView);
  lane(rowData_->PremiumItems, premiumRewardBoxGO, premiumBubbleView);
}

// Adds one lane's steps, judged by what is on screen as well as by the data. A locked lane adds
// none. An unlocked, unclaimed lane shrinks its status away and pops its claim button in. A
// claimed lane whose button is still showing shrinks the button and brings up the checkmark; if
// the button is already hidden there is nothing left to do.
void CellViewRow::AnimateLane(engine::Sequence& sequence, bool unlocked, bool claimed, bool hidesClaimed,
                              const char* lane, engine::Image* status, engine::Button* claim,
                              engine::GameObject* highlighter) {
  if (!unlocked || claim == nullptr) return;
  engine::Transform& button = claim->transform();
  const std::string name(lane);
  if (!claimed) {
    if (status != nullptr && status->gameObject().activeSelf()) {
      engine::Transform& image = status->transform();
      sequence.Append(engine::Tweens::Scale(image, 0.0f, 0.25f)
                          .SetEase(engine::Ease::InBack)
                          .SetId(name + "StatusHide")
                          .OnComplete([status] {
                            // The scale returns to one once the image is hidden, so it has its
                            // full size the next time it is shown.
                            status->gameObject().SetActive(false);
                            status->transform().localScale = engine::Vector3::one();
                          }));
    }
    if (!claim->gameObject().activeSelf()) {
      claim->gameObject().SetActive(true);
      // Zeroed now and not inside the sequence, so the button does not appear at full size before
      // its tween starts. Join runs that tween alongside the one added before it, such as the
      // status shrinking.
      button.localScale = engine::Vector3::zero();
      sequence.Join(
          engine::Tweens::Scale(button, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetId("Claim" + name + "Show"));
    }
    return;
  }
  if (!claim->gameObject().activeSelf()) return;
  engine::Tween hide = engine::Tweens::Scale(button, 0.0f, 0.35f).SetEase(engine::Ease::InBack).SetId("Claim" + name + "Hide");
  if (hidesClaimed)
    hide.OnComplete([claim, highlighter] {
      claim->gameObject().SetActive(false);
      claim->transform().localScale = engine::Vector3::one();
      if (highlighter != nullptr) highlighter->SetActive(false);
    });
  sequence.Append(hide);
  if (status == nullptr) return;
  engine::Transform& image = status->transform();
  sequence.Join(engine::Tweens::Scale(image, 0.0f, 0.25f).SetEase(engine::Ease::InBack).SetId(name + "StatusHide"));
  // The sprite changes while the image has zero size, so the swap from lock to checkmark is not
  // seen. Activating it here also covers a status that was hidden until now; the last tween then
  // grows it.
  sequence.AppendCallback([status] {
    status->sprite = kCheckmarkStatusSprite;
    status->gameObject().SetActive(true);
  });
  sequence.Append(engine::Tweens::Scale(image, 1.0f, 0.25f).SetEase(engine::Ease::InBack).SetId(name + "StatusShow"));
}

engine::Sequence CellViewRow::AnimateSetDataSequence(bool& willAnimateProgressFill) {
  // Set before the early return, so the caller gets a definite answer even for a row without data,
  // whose sequence is empty.
  willAnimateProgressFill = false;
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetTarget(this);
  if (rowData_ == nullptr) return sequence;
  // The callbacks read the row through this pointer when they run, not when the sequence is built,
  // so they show the data as it is by then.
  RowData* row = rowData_;
  // A bar short of its requirement turns blue before it moves, while green waits until the fill
  // has arrived.
  if (row->CurrentPoints < row->PointsRequired && separatorFillImg != nullptr) separatorFillImg->sprite = kBlueFillSprite;
  sequence.AppendCallback([this, row] {
    const bool masks = row->CurrentPoints <= 0;
    SetActive(freeLockMask, masks);
    SetActive(premiumLockMask, masks);
  });
  const float target = Fraction(row->CurrentPoints, row->PointsRequired);
  // The tolerance treats tiny float differences as no movement. If the row shows 0.25 and its data
  // is 30 of 40, the target is 0.75 and the bar runs between the two. Within the tolerance neither
  // the fill nor the lanes add any steps.
  if (std::fabs(fill_ - target) > 1e-4f) {
    sequence.Join(engine::Tweens::Float(fill_, target, ZIDeroRor::Data::CONST::MASTER_PASS_CELL_VIEW_ROW_FILL_DURATION,
                                        [this](float value) { ShowFill(value); })
                      .SetEase(engine::Ease::InOutQuad));
    willAnimateProgressFill = true;
    // Queued behind the fill tween, so the sound, the haptic and the green bar come when the bar
    // reaches its end, and only for a row whose points match its requirement.
    if (row->CurrentPoints == row->PointsRequired)
      sequence.AppendCallback([this] {
        ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::MasterPassRankComplete);
        if (auto* haptics = ZIDeroRor::QDHaptics::Service()) haptics->TriggerEmphasis(0.69f, 0.19f);
        if (separatorFillImg != nullptr) separatorFillImg->sprite = kGreenFillSprite;
      });
    AnimateLane(sequence, row->IsFreeUnlocked, row->IsFreeClaimed, true, "Free", freeStatusImg, claimFreeBtn,
                freeItemHighlighter);
    // The premium button and its highlighter stay until the next reload.
    AnimateLane(sequence, row->IsPremiumUnlocked, row->IsPremiumClaimed, false, "Premium", premiumStatusImg,
                claimPremiumBtn, premiumItemHighlighter);
  }
  // Queued last and whether or not the fill moved, so the lock line changes after the row's other
  // steps.
  sequence.AppendCallback([this, row] { SetActive(lineLockGO, row->NextActiveRank); });
  return sequence;
}

void CellViewRow::OnClaimFree() {
  // The guard precedes the feedback, so a tap on a locked or claimed free lane does nothing at
  // all, while OnClaimPremium gives its feedback first.
  if (rowData_ == nullptr || rowData_->IsFreeClaimed || !rowData_->IsFreeUnlocked) return;
  ClickFeedback();
  // The cell does not mark the lane as claimed itself; changing the data is left to the handler.
  if (rowData_->ClaimFreeHandler) rowData_->ClaimFreeHandler();
  ShrinkAway(claimFreeBtn, "ClaimFreeShrink");
}

void CellViewRow::OnClaimPremium() {
  ClickFeedback();
  if (rowData_ == nullptr) return;
  const RowData& row = *rowData_;
  // With both lanes unlocked the tap claims, once. With only the free lane unlocked, what is
  // missing is the gold pass, so the tap offers it. A row in progress offers it only while the
  // pass is inactive, and any other locked row gives just the click feedback.
  if (row.IsFreeUnlocked && row.IsPremiumUnlocked) {
    if (row.IsPremiumClaimed) return;
    if (row.ClaimPremiumHandler) row.ClaimPremiumHandler();
    ShrinkAway(claimPremiumBtn, "ClaimPremiumShrink");
  } else if (row.IsFreeUnlocked) {
    ShowGoldPass();
  } else if (row.IsInProgress && !MasterPassManager::IsPremiumPassActive()) {
    ShowGoldPass();
  }
}

void CellViewRow::ShowFreeBubble() {
  ClickFeedback();
  if (freeBubbleView != nullptr) freeBubbleView->ShowBubble();
}

void CellViewRow::ShowPremiumBubble() {
  ClickFeedback();
  // The prompt is asked first and may take the tap, which keeps the bubble shut; without a prompt
  // the bubble opens directly.
  if (rowData_ != nullptr && rowData_->ShowPremiumPassPrompt && rowData_->ShowPremiumPassPrompt()) return;
  if (premiumBubbleView != nullptr) premiumBubbleView->ShowBubble();
}

void FooterView::SetData(Data* data) {
  PassCellView::SetData(data);
  footerData_ = dynamic_cast<FooterData*>(data);
  if (footerData_ == nullptr) return;
  const FooterData& footer = *footerData_;
  if (progressText != nullptr)
    progressText->text = std::to_string(footer.CurrentCoins) + "/" + std::to_string(footer.TotalCoinsConfig);
  // Only the bar is clamped: 600 of 500 coins fills it completely while the text still reads
  // 600/500. A total of zero also shows a full bar.
  if (progessImage != nullptr)
    progessImage->SetProgress(std::clamp(Fraction(footer.CurrentCoins, footer.TotalCoinsConfig), 0.0f, 1.0f));
  // Integer division drops the remainder, so 125 coins read as 12.
  if (bubbleText != nullptr)
    bubbleText->text = "Your current\nleaves: <color=green>" + std::to_string(footer.CurrentCoins / 10) + "</color>";
}

void FooterView::OnClickButton() {
  ClickFeedback();
  if (footerData_ == nullptr) return;
  const FooterData& footer = *footerData_;
  // The order of the tests decides the answer. Without premium any tap offers the gold pass,
  // whatever the other flags say; claimed is tested before locked, and only an unlocked, unclaimed
  // bonus opens its popup.
  if (!footer.IsPremiumActive) return ShowGoldPass();
  if (footer.IsClaimed) return Toast("The reward has been claimed.");
  if (!footer.IsUnlocked) return Toast("Claim the reward at the end of the session.");
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupBonusCaseMasterPass>().Forget();
}

}  // namespace Velmora::Features::MasterPass
