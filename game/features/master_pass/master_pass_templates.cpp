/*
 * Builds the season pass interface in code: game objects are created, components attached, and the
 * components' fields pointed at the new children. RegisterMasterPassTemplates is the entry for the
 * screen, its popups and the opening tutorial, while the home icon and the mini panel have entries
 * of their own. The screen's builder does not create track cells itself. It hands row, header and
 * footer templates to the scroller controller, and their lambdas build a cell when they are run.
 * Builders set up structure and starting state only, and leave live values such as ranks, timers
 * and progress to the components.
 */
#include "game/features/master_pass/master_pass_templates.hpp"

#include "engine/fx/particle_system.hpp"
#include "engine/io/config_resource.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/master_pass/master_pass_icon.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "game/features/master_pass/panel_mini_master_pass.hpp"
#include "game/features/master_pass/pass_cell_views.hpp"
#include "game/features/master_pass/screen_master_pass.hpp"
#include "game/features/master_pass/scroller_controller.hpp"
#include "game/features/open_home_event_icon_step.hpp"
#include "game/tutorials/feature_tutorial_templates.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::MasterPass {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;
using ZIDeroRor::UI::UIType;

GameObject* Child(const char* name, GameObject* parent) { return GameObject::CreateUI(name, parent); }

engine::Image* Picture(const char* name, GameObject* parent, const char* sprite) {
  auto* image = Child(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  // Pictures take no raycasts, so one lying over a button does not swallow its taps.
  image->raycastTarget = false;
  return image;
}

ZIDeroRor::UI::UIProgressBar* FillBar(const char* name, GameObject* parent, float width) {
  GameObject* object = Child(name, parent);
  auto* bar = object->AddComponent<ZIDeroRor::UI::UIProgressBar>();
  // The fill rectangle and full width are set before SetProgress, so the first call already has
  // both to work with. The bar starts empty, and its owner sets the real progress later.
  bar->fillRect = Child("Fill", object)->rectTransform();
  bar->fillMaxWidth = width;
  bar->SetProgress(0);
  return bar;
}

// A gift box of several rewards (its animator opens and closes it) and the
// bubble that lists what it holds, hidden until asked.
void AddRewardBox(const char* box, const char* bubble, GameObject* parent, GameObject*& boxObject,
                  engine::Animator*& animator, ZIDeroRor::UI::BubblePreview*& preview) {
  // The box, animator and preview are returned through references to the row's own fields, which
  // lets one function serve both the free and the premium lane.
  boxObject = &Picture(box, parent, "pass_gift_box")->gameObject();
  animator = boxObject->AddComponent<engine::Animator>();
  GameObject* object = &Picture(bubble, parent, "pass_bubble")->gameObject();
  preview = object->AddComponent<ZIDeroRor::UI::BubblePreview>();
  preview->container = Child("Rewards", object)->rectTransform();
  // The container starts at zero scale in addition to the bubble being inactive, so activating the
  // bubble alone does not make its rewards visible. The container has to be scaled up as well.
  preview->container->localScale = engine::Vector3::zero();
  preview->itemPf = UI::TemplateParts::ItemViewTemplate("BubbleReward");
  object->SetActive(false);
}

// Makes the template for one kind of row. The lambda runs after this function has returned, so it
// copies its captures. The name is copied only as a pointer, so callers must pass a string that
// outlives the template, as the literals in BuildScreen do.
engine::Template<CellViewRow> RowTemplate(const char* name, CellViewRowIdentifier identifier) {
  return {name, [name, identifier](GameObject* parent) {
            GameObject* object = Child(name, parent);
            auto* row = object->AddComponent<CellViewRow>();
            // Tells rows apart after building, since the first row and the middle rows share this
            // class and layout.
            row->RowIdentifier = identifier;
            row->indicatorImg = Picture("RankIndicatorImage", object, "pass_star_indicator");
            row->indicatorRankTxt = AddText("RankIndicator", object, "");
            row->pointsTxt = AddText("RankPoints", object, "");
            // The separator is made of two parts: this picture, which starts with the blue sprite,
            // and a progress bar that can be partly filled.
            row->separatorFillImg = Picture("Separator", object, CellViewRow::kBlueFillSprite);
            row->separatorFill = FillBar("SeparatorFill", object, 200);
            row->lineLockGO = Child("LockLine", object);
            row->freeItemHighlighter = Child("FreeHighlighter", object);
            row->premiumItemHighlighter = Child("PremiumHighlighter", object);
            row->freeLockMask = Child("FreeLockMask", object);
            row->premiumLockMask = Child("PremiumLockMask", object);
            row->freeRewardsTxt = AddText("FreeReward", object, "");
            row->FreeItemSpawnTF = Child("FreeItemSpawn", object);
            // Both lanes start with the locked sprite, so a row that has not been given its data
            // yet does not look claimable.
            row->freeStatusImg = Picture("FreeStatus", object, CellViewRow::kLockedStatusSprite);
            row->claimFreeBtn = AddButton("ClaimFreeButton", object, "Claim", 0, row, &CellViewRow::OnClaimFree);
            // Over the whole row, so its button sits beside the claim buttons.
            row->PremiumItemTF = Child("PremiumItem", object);
            UI::TemplateParts::Stretch(*row->PremiumItemTF->rectTransform());
            row->premiumRewardsTxt = AddText("PremiumReward", row->PremiumItemTF, "");
            row->PremiumRewardBtn =
                AddButton("PremiumRewardButton", row->PremiumItemTF, "Premium", 2, row, &CellViewRow::ShowPremiumBubble);
            row->PremiumItemSpawnTF = Child("PremiumItemSpawn", object);
            row->premiumStatusImg = Picture("PremiumStatus", object, CellViewRow::kLockedStatusSprite);
            // The row's name is used here as well as for the object, so renaming a row template
            // also changes what is passed to this load.
            row->itemSOConfig = engine::LoadSharedConfig<ZIDeroRor::Data::ItemSO>("Config/ItemSO", name);
            AddRewardBox("FreeRewardBox", "FreeBubble", object, row->freeRewardBoxGO, row->freeRewardBoxAnim,
                         row->freeBubbleView);
            row->FreeRewardBtn =
                AddButton("FreeRewardButton", object, "Free rewards", 3, row, &CellViewRow::ShowFreeBubble);
            // The premium box and bubble hang under PremiumItemTF, so they are shown, hidden and
            // moved together with the premium item. The free ones hang directly on the row.
            AddRewardBox("PremiumRewardBox", "PremiumBubble", row->PremiumItemTF, row->premiumRewardBoxGO,
                         row->premiumRewardBoxAnim, row->premiumBubbleView);
            // Parented to the row and not to PremiumItemTF, so switching the premium item off
            // leaves this button in place.
            row->claimPremiumBtn =
                AddButton("ClaimPremiumButton", object, "Claim premium", 1, row, &CellViewRow::OnClaimPremium);
            return row;
          }};
}

// Makes the last cell of the track, which shows progress towards the final bonus. Its name is
// fixed, so the lambda needs no captures, unlike the one for rows.
engine::Template<FooterView> FooterTemplate() {
  return {"PassFooter", [](GameObject* parent) {
            GameObject* object = Child("PassFooter", parent);
            auto* footer = object->AddComponent<FooterView>();
            AddText("Title", object, "Final bonus");
            footer->progressText = AddText("BonusProgress", object, "");
            footer->progessImage = FillBar("BonusFill", object, 600);
            footer->bubbleText = AddText("BonusBubble", object, "");
            footer->SpawnRewardsParticleTF = Child("BonusSpawn", object);
            // The returned button is not kept, because the footer only needs its click routed to
            // OnClickButton.
            AddButton("BonusButton", object, "Bonus", 0, footer, &FooterView::OnClickButton);
            return footer;
          }};
}

engine::Template<HeaderView> HeaderTemplate() {
  // The header cell has no children. The lane titles are built in BuildScreen on a separate bar
  // outside the list.
  return {"PassHeader", [](GameObject* parent) { return Child("PassHeader", parent)->AddComponent<HeaderView>(); }};
}

// Fills in a screen component that already exists. The scroll controller is completed before it is
// assigned to the screen at the end, so the screen never holds one without its templates.
void BuildScreen(GameObject* object, ScreenMasterPass* screen) {
  AddText("Title", object, "Season Pass");
  screen->timerTxt = AddText("SeasonTimer", object, "");
  screen->closeBtn = AddButton("CloseButton", object, "Close", 0, screen, &ScreenMasterPass::OnClickClose);
  AddButton("InfoButton", object, "Info", 1, screen, &ScreenMasterPass::OnClickTutorial);
  engine::Button* claimAll = AddButton("ClaimAllButton", object, "Claim all", 2, screen, &ScreenMasterPass::OnClickClaimAll);
  screen->claimAllBtnGO = &claimAll->gameObject();
  // Claim all starts hidden and must be switched on when there is something to claim. The gold
  // pass button below starts visible. For both, the screen keeps the whole object and not just the
  // button, so it can toggle them.
  screen->claimAllBtnGO->SetActive(false);
  engine::Button* gold = AddButton("GoldPassButton", object, "Gold pass", 3, screen, &ScreenMasterPass::OnClickActivateGoldPass);
  screen->premiumPassBtnGO = &gold->gameObject();

  GameObject* progress = Child("RankProgress", object);
  auto* progressUI = progress->AddComponent<ScreenMasterPassProgressUI>();
  progressUI->progressFillRT = Child("Fill", progress)->rectTransform();
  progressUI->progressTxt = AddText("RankProgressText", progress, "");
  progressUI->rankTxt = AddText("RankText", progress, "");
  screen->progressUI = progressUI;

  GameObject* track = Child("Track", object);
  engine::RectTransform* rect = track->rectTransform();
  // Anchors and pivot share the top centre of the screen object, so the offset is measured from
  // there. The track's top edge lies 300 units below the parent's top, its bottom edge at 300 +
  // 1500 = 1800, and it reaches 540 units to either side of the centre.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
  rect->anchoredPosition = {0, -300};
  rect->sizeDelta = {1080, 1500};
  auto* controller = track->AddComponent<ScrollerController>();
  // The list sits on the same object as its controller, so both share the rectangle set above.
  controller->scroller = track->AddComponent<engine::RecyclingList>();
  controller->scroller->spacing = 10;
  controller->cellViewHeaderPf = HeaderTemplate();
  // The first row gets a template of its own and not a flag set later, so a list that reuses cells
  // by template does not mix it up with middle rows.
  controller->firstCellViewRowPf = RowTemplate("FirstPassRow", CellViewRowIdentifier::First);
  controller->cellViewRowPf = RowTemplate("PassRow", CellViewRowIdentifier::Middle);
  controller->cellViewFooterPf = FooterTemplate();
  // The bar is a child of the screen and not of the track, so it does not scroll with the cells.
  // The controller receives its canvas group and can fade the two lane titles together.
  GameObject* bar = Child("TrackHeaderBar", object);
  controller->headerBar = bar->AddComponent<engine::CanvasGroup>();
  AddText("FreeLane", bar, "Free");
  AddText("PremiumLane", bar, "Premium");
  screen->scrollController = controller;
}

MasterPassIcon* BuildIcon(GameObject* holder) {
  GameObject* object = Child("MasterPassIcon", holder);
  engine::RectTransform* rect = object->rectTransform();
  // Anchors and pivot at the top left put the icon's corner 20 units in from the left and 300
  // down, whatever the size of the holder.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->anchoredPosition = {20, -300};
  auto* icon = object->AddComponent<MasterPassIcon>();
  engine::Button* button = AddButton("MasterPassIconButton", object, "Season Pass", 0, icon, &MasterPassIcon::OnClickIcon);
  icon->ClickOpenButton = button;
  icon->timerText = AddText("MasterPassTimer", object, "");
  icon->badge = &Picture("Badge", object, "badge_red")->gameObject();
  // The count is a child of the badge, so switching the badge off hides both. The "0" is only a
  // starting text and stays unseen until the badge is switched on.
  icon->badgeText = AddText("MasterPassBadge", icon->badge, "0");
  icon->badge->SetActive(false);
  return icon;
}

// The season pass's first tutorial: home dimmed, the hand on its icon until
// the tap has shown its screen.
std::shared_ptr<Tutorials::TutorialStepBase> OpenMasterPassIconStep() {
  auto step = std::make_shared<OpenHomeEventIconStep>();
  // The step class is not tied to one event. This type is what makes it look for the season pass
  // icon, so it has to be set before the step runs.
  step->Type = Events::GameEventType::MasterPass;
  return step;
}

}  // namespace

// Builds the panel at once under the given parent and returns it, whereas the icon below is handed
// out as a template to be built later.
PanelMiniMasterPass* BuildMiniPanel(GameObject* parent) {
  GameObject* object = Child("PanelMiniMasterPass", parent);
  auto* panel = object->AddComponent<PanelMiniMasterPass>();
  panel->progressText = AddText("MiniPassProgress", object, "");
  panel->rankText = AddText("MiniPassRank", object, "");
  return panel;
}

engine::Template<Events::BaseEventIcon> MasterPassIconTemplate() {
  // The explicit return type turns the concrete icon into the base pointer that the template is
  // declared with, so code handling event icons need not know this class.
  return {"MasterPassIcon", [](GameObject* holder) -> Events::BaseEventIcon* { return BuildIcon(holder); }};
}

// Must run before any of these types is requested from the registry. Each builder receives the new
// object together with its component, and only adds children and wires fields and clicks.
void RegisterMasterPassTemplates() {
  using UI::TemplateParts::Register;
  // The step is created here, once, at registration, and not each time the tutorial starts.
  Tutorials::RegisterFeatureTutorial<Tutorials::MasterPassTutorialTask>("MasterPassTutorialTask", {OpenMasterPassIconStep()});
  Register<ScreenMasterPass>(UIType::Screen, BuildScreen);
  // Only the visible parts are wired here. The timer source and the take action arrive through
  // BindDependencies, so until then the timer text stays empty and the Get button gives feedback
  // but takes nothing.
  Register<PopupGoldPass>(UIType::Popup, [](GameObject* object, PopupGoldPass* popup) {
    AddText("Title", object, "Gold Pass");
    popup->timerText = AddText("GoldPassTimer", object, "");
    AddButton("CloseButton", object, "Close", 0, popup, &PopupGoldPass::OnClickClose);
    AddButton("TakeGoldPassButton", object, "Get", 1, popup, &PopupGoldPass::OnClickTake);
    auto* sparkles = Child("GoldPassSparkles", object)->AddComponent<engine::ParticleSystem>();
    // Looping keeps the sparkles going for as long as the popup is open. Its Show plays and its
    // Hide stops whatever is listed in particleFX, so a new effect has to be added to that list
    // too.
    sparkles->main.loop = true;
    popup->particleFX = {sparkles};
  });
  // No fields are set, because the provider that Claim all needs is bound after the popup has
  // announced itself.
  Register<PopupEndOfSessionMasterPass>(UIType::Popup, [](GameObject* object, PopupEndOfSessionMasterPass* popup) {
    AddText("Title", object, "The season has ended");
    AddButton("CloseButton", object, "Close", 0, popup, &PopupEndOfSessionMasterPass::OnClickClose);
    AddButton("ClaimAllButton", object, "Claim all", 1, popup, &PopupEndOfSessionMasterPass::OnClickClaimAll);
  });
  Register<PopupBonusCaseMasterPass>(UIType::Popup, [](GameObject* object, PopupBonusCaseMasterPass* popup) {
    AddText("Title", object, "Final bonus");
    popup->progressText = AddText("BonusCaseProgress", object, "");
    // Uses the same full width, 600, as the footer's bonus bar. Show sets the text and the fill
    // each time the popup opens.
    popup->progressBar = FillBar("BonusCaseFill", object, 600);
    AddButton("CloseButton", object, "Close", 0, popup, &PopupBonusCaseMasterPass::OnClickHide);
    AddButton("CollectBonusButton", object, "Collect", 1, popup, &PopupBonusCaseMasterPass::OnClickCollect);
  });
  // Play only closes the popup. Nothing here starts a level or opens the pass screen.
  Register<PopupPreviewMasterPass>(UIType::Popup, [](GameObject* object, PopupPreviewMasterPass* popup) {
    AddText("Title", object, "A new season has begun");
    AddButton("PlayButton", object, "Play", 0, popup, &PopupPreviewMasterPass::OnClickPlay);
  });
  Register<PopupTutorialMasterPass>(UIType::Popup, [](GameObject* object, PopupTutorialMasterPass* popup) {
    AddText("Title", object, "Win levels to fill the ranks and claim their rewards");
    AddButton("CloseButton", object, "Close", 0, popup, &PopupTutorialMasterPass::OnClickClose);
  });
}

}  // namespace Velmora::Features::MasterPass
