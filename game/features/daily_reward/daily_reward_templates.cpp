/*
 * Builds in code the object trees of the daily popup, its quest rows and the home icon.
 * RegisterDailyRewardTemplates registers BuildPopup, which makes the day cells through DayCell and
 * leaves QuestRowTemplate in the popup for rows made later. The quest row and icon functions
 * return templates, so their objects are built when a template is used, not when the function is
 * called. Parts are created in their starting state, with those that must not show yet switched
 * off or made transparent.
 */
#include "game/features/daily_reward/daily_reward_templates.hpp"

#include <string>

#include "engine/io/config_resource.hpp"
#include "game/features/daily_reward/daily_reward_icon.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/pulse_scale_animator.hpp"

namespace Velmora::Features::DailyReward {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddPicture;
using UI::TemplateParts::AddText;
using UI::TemplateParts::ItemViewTemplate;

// Matches DailyRewardManager::kDaysInWeek: one cell and one mark for each claim of a week.
constexpr int kDayCells = 7;

GameObject* Child(const char* name, GameObject* parent) { return GameObject::CreateUI(name, parent); }

// A button of its own place: column `column`, row `row` under the top strip.
engine::Button* PlacedButton(const char* name, GameObject* parent, const char* label, int column, int row) {
  engine::Button* button = AddButton(name, parent, label, column);
  engine::RectTransform* rect = button->gameObject().rectTransform();
  // The x that AddButton chose for the column stays and only y is replaced: row 0 lies at -120,
  // row 6 at -720.
  rect->anchoredPosition = {rect->anchoredPosition.x, -120.f - 100.f * static_cast<float>(row)};
  return button;
}

DailyRewardItemUI* DayCell(int index, GameObject* parent, PopupDailyReward* popup) {
  // Indices start at zero and names at one: index 0 gives "Day1" and, for its button, "ClaimDay1".
  const std::string name = "Day" + std::to_string(index + 1);
  GameObject* object = Child(name.c_str(), parent);
  auto* cell = object->AddComponent<DailyRewardItemUI>();
  // The title fields hold the game objects, not the text components, so that a whole title can be
  // switched on or off.
  cell->claimedTitle = &AddText("Title", object, "Day " + std::to_string(index + 1))->gameObject();
  cell->readyToClaimTitle = &AddText("ReadyTitle", object, "Today")->gameObject();
  cell->lastClaimTitle = &AddText("LastTitle", object, "Big Reward")->gameObject();
  cell->spawnParent = Child("Rewards", object);
  cell->itemPf = ItemViewTemplate("Item");
  cell->claimedButtonGO = AddPicture("Claimed", object, "claimed");
  // A child of the claimed picture, so it is hidden with it; it also starts inactive itself.
  cell->claimedIcon = AddPicture("ClaimedIcon", cell->claimedButtonGO, "check");
  cell->claimedIcon->SetActive(false);
  cell->notReadyToClaimButtonGO = AddPicture("Locked", object, "locked");
  cell->lastClaimButtonGO = AddPicture("LastClaim", object, "last_claim");
  const std::string claim = "Claim" + name;
  // The cell's index serves as the row, which gives the seven claim buttons seven different
  // heights.
  cell->claimButton = PlacedButton(claim.c_str(), object, "Claim", 0, index);
  // The button cannot be pressed until the cell is given a state that allows it.
  cell->claimButton->interactable = false;
  engine::Handle<PopupDailyReward> held(popup);
  // The listener passes no day: whichever cell is tapped, the reward manager picks the row from
  // the number of stamps. The handle covers a popup destroyed before the button.
  cell->claimButton->onClick.AddListener([held] {
    if (PopupDailyReward* alive = held.get()) alive->ClaimDailyReward();
  });
  cell->animator = object->AddComponent<ZIDeroRor::UI::PulseScaleAnimator>();
  cell->animator->ToggleAnim(false);
  return cell;
}

}  // namespace

engine::Template<DailyQuestItemUI> QuestRowTemplate() {
  return {"Quest", [](GameObject* parent) {
            // Counted before the new row is added, so the first row gets 0 and the third 2. Read
            // after the next line, each number would be one too high. Other children under the
            // same parent would shift the rows as well.
            const int row = static_cast<int>(parent->childCount());
            GameObject* object = Child("Quest", parent);
            auto* quest = object->AddComponent<DailyQuestItemUI>();
            quest->descriptionTxt = AddText("Description", object, "");
            quest->progressParent = Child("ProgressBar", object);
            // The text sits under the bar's object, so hiding the bar hides the text too.
            quest->progressText = AddText("Progress", quest->progressParent, "");
            quest->inProgressButton = AddPicture("InProgress", object, "in_progress");
            quest->itemSpawnerParent = Child("Rewards", object);
            quest->itemPf = ItemViewTemplate("Item");
            quest->claimTxt = &AddText("ClaimText", object, "Complete!")->gameObject();
            // A new row looks like a quest in progress: this text, the claim button and the
            // claimed picture all start switched off.
            quest->claimTxt->SetActive(false);
            quest->claimButton = PlacedButton("ClaimButton", object, "Claim", 2, row);
            quest->claimButton->gameObject().SetActive(false);
            quest->claimedButton = AddPicture("Claimed", object, "claimed");
            quest->claimedButton->SetActive(false);
            return quest;
          }};
}

namespace {

void BuildPopup(GameObject* object, PopupDailyReward* popup) {
  popup->itemSOConfig = engine::LoadSharedConfig<ZIDeroRor::Data::ItemSO>("Config/ItemSO", "PopupDailyReward");
  AddText("Title", object, "Daily Reward");
  engine::Button* rewardTab = AddButton("RewardTab", object, "Rewards", 0, popup, &PopupDailyReward::ShowDailyRewardPanel);
  popup->dailyRewardActiveTabImg = AddPicture("Selected", &rewardTab->gameObject(), "tab_selected");
  engine::Button* questTab = AddButton("QuestTab", object, "Quests", 1, popup, &PopupDailyReward::ShowDailyQuestPanel);
  popup->dailyQuestActiveTabImg = AddPicture("Selected", &questTab->gameObject(), "tab_selected");
  // The popup opens on the rewards tab, so the quest tab's mark is off here and its panel
  // transparent below; the two must agree.
  popup->dailyQuestActiveTabImg->SetActive(false);

  GameObject* daily = Child("DailyPanel", object);
  popup->dailyPanel = daily->AddComponent<engine::CanvasGroup>();
  GameObject* cells = Child("Days", daily);
  popup->progressDailyRewardItems = cells->AddComponent<ProgressDailyRewardItems>();
  // The order of the list is the order of the days: items[i] is the cell of claim i + 1, and the
  // marks below follow the same order.
  for (int i = 0; i < kDayCells; ++i) popup->progressDailyRewardItems->items.push_back(DayCell(i, cells, popup));
  GameObject* bar = Child("ProgressBar", daily);
  popup->dailyRewardProgressMark = bar->AddComponent<ProgressMark>();
  for (int i = 0; i < kDayCells; ++i) {
    GameObject* mark = Child(("Mark" + std::to_string(i + 1)).c_str(), bar);
    auto* done = mark->AddComponent<ZIDeroRor::UI::UIMark>();
    done->doneTrans = &Child("Done", mark)->transform();
    popup->dailyRewardProgressMark->marks.push_back(done);
  }
  // The 7 is written out, so it has to change together with kDayCells.
  popup->dailyRewardProgressMark->progressText = AddText("Progress", bar, "0/7");

  GameObject* quests = Child("QuestPanel", object);
  popup->questPanel = quests->AddComponent<engine::CanvasGroup>();
  // The panel is hidden by its alpha alone; its object stays active.
  popup->questPanel->alpha = 0;
  popup->questLineParent = Child("Quests", quests);
  // No quest row is built here; the popup only keeps the template.
  popup->dailyQuestPf = QuestRowTemplate();
  AddButton("CloseButton", object, "Close", 3, popup, &PopupDailyReward::OnClickClose);
}

}  // namespace

void RegisterDailyRewardTemplates() {
  UI::TemplateParts::Register<PopupDailyReward>(ZIDeroRor::UI::UIType::Popup, BuildPopup);
}

namespace {

DailyRewardIcon* BuildDailyRewardIcon(GameObject* holder) {
  auto* icon = UI::TemplateParts::AddEventIcon<DailyRewardIcon>("DailyRewardIcon", holder, "DailyRewardIconButton",
                                                                "Daily", 300);
  // The count hangs under the badge object, so it disappears with it when UpdateNotify finds
  // nothing to claim. AddEventIcon must have set notifierGO by now.
  icon->notifierCountTxt = AddText("Count", icon->notifierGO, "0");
  return icon;
}

}  // namespace

engine::Template<Events::BaseEventIcon> DailyRewardIconTemplate() {
  // The return type is spelled out because the builder gives a DailyRewardIcon* and the template
  // is one of the base type.
  return {"DailyRewardIcon", [](GameObject* holder) -> Events::BaseEventIcon* { return BuildDailyRewardIcon(holder); }};
}

}  // namespace Velmora::Features::DailyReward
