/*
 * Registers the builders of the league's leaderboard screen, its popups and its tutorial. Each
 * builder creates the child objects in code and stores pointers to them in the view's fields,
 * which the view later fills with data. The ranking list gets three templates of its own, for
 * ranked rows and for the two separators. RegisterLeaguesTemplates is the single entry point and
 * has to run before any of these views is asked for.
 */
#include "game/features/leagues/leagues_templates.hpp"

#include "game/features/leagues/popup_leagues_end_rank.hpp"
#include "game/features/leagues/popup_leagues_new_session.hpp"
#include "game/features/leagues/popup_leagues_unlock.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "game/tutorials/feature_tutorial_steps.hpp"
#include "game/tutorials/feature_tutorial_templates.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::Leagues {
namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;
using ZIDeroRor::UI::UIType;

engine::Image* Picture(const char* name, GameObject* parent, const std::string& sprite = {}) {
  auto* image = GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  // Pictures take no part in raycasts, so one lying over a button does not catch its clicks.
  image->raycastTarget = false;
  return image;
}

// The row is built with empty texts and no sprites. The view's fields only receive the parts here;
// their content comes when a row is bound to a player.
engine::Template<LeaguesUserCellView> RankedRow() {
  return {"LeagueRow", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("LeagueRow", parent);
            object->AddComponent<engine::CanvasGroup>();  // the text view lists each row under its name
            auto* row = object->AddComponent<LeaguesUserCellView>();
            row->background = Picture("Background", object);
            row->rankingImage = Picture("RankingImage", object);
            row->rank = AddText("Rank", object, "");
            row->avatar = Picture("Avatar", object);
            row->backgroundAvatar = Picture("AvatarBackground", object);
            row->frameAvatar = Picture("Frame", object);
            row->userName = AddText("UserName", object, "");
            row->cupPanelImage = Picture("CupPanel", object);
            row->score = AddText("Score", object, "");
            row->chestImage = Picture("Chest", object);
            row->chestPreview = AddText("ChestItems", object, "");
            return row;
          }};
}

template <typename T>
engine::Template<T> Separator(const char* name, const char* text) {
  // The lambda keeps the two bare pointers and runs later, whenever a separator is needed, so name
  // and text must outlive the template. The string literals passed in BuildScreen do.
  return {name, [name, text](GameObject* parent) {
            GameObject* object = GameObject::CreateUI(name, parent);
            object->AddComponent<engine::CanvasGroup>();
            AddText("Text", object, text);
            return object->AddComponent<T>();
          }};
}

void BuildScreen(GameObject* object, ScrollScreenLeaderBoard* screen) {
  AddText("Title", object, "Leaderboard");
  GameObject* league = GameObject::CreateUI("League", object);
  screen->leagueContent = league;
  GameObject* title = GameObject::CreateUI("TitleRow", league);
  screen->titleCellView = title->AddComponent<RankTitleCellView>();
  screen->titleCellView->panelImage = Picture("Panel", title);
  screen->titleCellView->cupImage = Picture("Cup", title);
  screen->titleCellView->timeCountdown = AddText("Countdown", title, "");
  engine::Button* info = AddButton("InfoButton", title, "i", 2, screen, &ScrollScreenLeaderBoard::ShowTutorial);
  // The tutorial's component sits on the button's own object and is also given the button, so the
  // same button both opens the info panel and can be found by the tutorial.
  screen->InfoButton = info->gameObject().AddComponent<Tutorials::InfoButton>();
  screen->InfoButton->button = info;
  GameObject* infoPanel = GameObject::CreateUI("InfoPanel", league);
  AddText("Text", infoPanel, "Win levels to earn cups. The top places move up a league at the week's end.");
  AddButton("InfoCloseButton", infoPanel, "Close", 3, screen, &ScrollScreenLeaderBoard::HideTutorial);
  screen->infoPanel = infoPanel;
  GameObject* cups = GameObject::CreateUI("Cups", league);
  screen->header = cups->AddComponent<LeaguesHeader>();
  const char* tiers[] = {"Bronze", "Silver", "Gold", "Platinum", "Emerald"};
  // The header indexes rankImages by tier, so the pictures must be added from the lowest tier to
  // the highest. Another order would dim the wrong cups and move the particle to the wrong one.
  for (const char* tier : tiers) screen->header->rankImages.push_back(Picture(tier, cups));
  screen->currentCupsReward = AddText("NextWinCups", league, "");
  GameObject* bubble = GameObject::CreateUI("StreakBubble", league);
  screen->textBubblePreview = bubble->AddComponent<ZIDeroRor::UI::TextBubblePreview>();
  screen->textBubblePreview->displayedText = engine::Handle<engine::Text>(AddText("Text", bubble, ""));
  GameObject* list = GameObject::CreateUI("Ranking", league);
  // The list is given its size before the scroller is added to it.
  list->rectTransform()->sizeDelta = {1080, 1400};
  auto* controller = list->AddComponent<LeaguesScrollerController>();
  controller->scroller = list->AddComponent<engine::RecyclingList>();
  controller->cellViewTemplate = RankedRow();
  controller->promotionHeaderTemplate = Separator<PromotionCellView>("PromotionZone", "Promotion zone");
  controller->demotionHeaderTemplate = Separator<DemotionCellView>("DemotionZone", "Demotion zone");
  screen->controller = controller;
  GameObject* spinner = GameObject::CreateUI("Spinner", league);
  screen->spinner = spinner->AddComponent<engine::CanvasGroup>();
  AddText("Text", spinner, "Loading");
}

// The four result popups share one layout and differ here in their type and in the action button's
// caption. The caption is captured as a bare pointer, so it must be a literal or live as long as
// the registration.
template <typename T>
void RegisterEndRankPopup(const char* action) {
  UI::TemplateParts::Register<T>(UIType::Popup, [action](GameObject* object, T* popup) {
    // Both sprite lists run from Bronze to Emerald, the same order as the tiers, and a new tier
    // would need an entry in each.
    popup->rankSprites = {"rank_bronze", "rank_silver", "rank_gold", "rank_platinum", "rank_emerald"};
    popup->mainBackgroundSprites = {"bg_bronze", "bg_silver", "bg_gold", "bg_platinum", "bg_emerald"};
    popup->mainBackgroundImage = Picture("Background", object);
    popup->currentRankImage = Picture("CurrentRank", object);
    popup->nextRankImage = Picture("NextRank", object);
    popup->messageText = AddText("Message", object, "");
    popup->_particleSystem = GameObject::CreateUI("Celebration", object);
    AddButton("ActionButton", object, action, 0, popup, &T::OnClickActionButton);
    // The popup is cast to the base class so that its type agrees with the handler, which is named
    // through that base.
    AddButton("HideButton", object, "Close", 1, static_cast<BasePopupLeaguesEndRank*>(popup),
              &BasePopupLeaguesEndRank::OnClickHideButton);
  });
}

}  // namespace

void RegisterLeaguesTemplates() {
  // The steps are listed in the order the tutorial takes them: the leaderboard is opened first,
  // because the info button of the second step lies on that screen.
  Tutorials::RegisterFeatureTutorial<Tutorials::LeaguesTutorialTask>(
      "LeaguesTutorialTask",
      {std::make_shared<Tutorials::OpenLeaguesStep>(), std::make_shared<Tutorials::OpenLeaguesInfoStep>()});
  UI::TemplateParts::Register<ScrollScreenLeaderBoard>(UIType::ScrollScreen, BuildScreen);
  // The caption does not decide whether a chest is paid: a week that ends in "Continue" can still
  // bring one for the player's place.
  RegisterEndRankPopup<PopupLeaguesUpRank>("Claim");
  RegisterEndRankPopup<PopupLeaguesDownRank>("Continue");
  RegisterEndRankPopup<PopupLeaguesKeepRank>("Claim");
  RegisterEndRankPopup<PopupLeaguesRankUnchange>("Continue");
  // Both buttons are needed: one starts the new session and the other closes the popup, each
  // through a handler of its own.
  UI::TemplateParts::Register<PopupLeaguesNewSession>(UIType::Popup, [](GameObject* object, PopupLeaguesNewSession* popup) {
    AddText("Message", object, "A new league season begins!");
    AddButton("StartButton", object, "Start", 0, popup, &PopupLeaguesNewSession::OnClickStartNewSession);
    AddButton("HideButton", object, "Close", 1, popup, &PopupLeaguesNewSession::OnClickHideButton);
  });
  UI::TemplateParts::Register<PopupLeaguesUnlock>(UIType::Popup, [](GameObject* object, PopupLeaguesUnlock* popup) {
    popup->levelUnlockText = AddText("LevelUnlock", object, "");
    AddButton("CloseButton", object, "Close", 0, popup, &PopupLeaguesUnlock::OnClickCloseButton);
  });
}

}  // namespace Velmora::Features::Leagues
