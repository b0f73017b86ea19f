#include "game/features/road_race/road_race_templates.hpp"

#include <string>

#include "game/features/road_race/player_card_progress_animation.hpp"
#include "game/features/road_race/popup_road_race_game.hpp"
#include "game/features/road_race/popup_road_race_preview_join.hpp"
#include "game/features/road_race/popup_road_race_reward.hpp"
#include "game/features/road_race/popup_road_race_tutorial.hpp"
#include "game/features/road_race/road_race_icon.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::RoadRace {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;
using ZIDeroRor::UI::UIType;

// The stones from the start to the finish (11 for the shipped race of 10),
// each with places for the cards that stand on it and the lava beside it.
constexpr int kStones = 11;
constexpr int kPlacesPerStone = 8;
// The cards the popup animates: the player and the first opponents of the roster.
constexpr int kCards = 20;

void BuildCards(GameObject* object, PopupRoadRaceGame* popup) {
  GameObject* board = GameObject::CreateUI("Cards", object);
  auto* cards = board->AddComponent<PlayerCardProgressAnimation>();
  for (int stone = 0; stone < kStones; ++stone) {
    StoneZone zone;
    zone.position = {0, 120.f * static_cast<float>(stone), 0};
    for (int place = 0; place < kPlacesPerStone; ++place)
      zone.PlacePosList.push_back({-150.f + 60.f * static_cast<float>(place), zone.position.y, 0});
    zone.JumpToLavaPosList = {{-300, zone.position.y - 60, 0}, {300, zone.position.y - 60, 0}};
    cards->stoneZones.push_back(zone);
  }
  for (int i = 0; i < kCards; ++i) {
    GameObject* cardObject = GameObject::CreateUI(("CardView" + std::to_string(i)).c_str(), board);
    auto* card = cardObject->AddComponent<UIPlayerCard>();
    card->bgImage = GameObject::CreateUI("Background", cardObject)->AddComponent<engine::Image>();
    card->avatarImage = GameObject::CreateUI("Avatar", cardObject)->AddComponent<engine::Image>();
    card->bgImage->raycastTarget = card->avatarImage->raycastTarget = false;  // pictures, not buttons
    card->label = AddText(("Card" + std::to_string(i)).c_str(), cardObject, "");
    cardObject->SetActive(false);
    cards->players.push_back(card);
  }
  popup->playerCardProgressAnimation = cards;
}

void BuildRace(GameObject* object, PopupRoadRaceGame* popup) {
  AddText("Title", object, "Road Race");
  popup->timerTxt = AddText("Timer", object, "");
  popup->txtLevelCount = AddText("LevelCount", object, "");
  popup->txtPlayerCount = AddText("PlayerCount", object, "");
  popup->txtPrizeCoin = AddText("PrizeCoin", object, "");
  BuildCards(object, popup);
  popup->losePanel = GameObject::CreateUI("LosePanel", object);
  AddText("LoseText", popup->losePanel, "You fell out of the race!");
  popup->losePanel->SetActive(false);
  popup->closeBtn = AddButton("CloseButton", object, "Close", 0, popup, &PopupRoadRaceGame::OnClickClose);
  popup->tapContinueBtn =
      AddButton("TapContinueButton", object, "Tap to continue", 1, popup, &PopupRoadRaceGame::OnClickClose);
  popup->tapContinueBtn->gameObject().SetActive(false);
  popup->tutorialBtn = AddButton("RulesButton", object, "Rules", 2, popup, &PopupRoadRaceGame::OnClickTutorial);
}

void BuildPreview(GameObject* object, PopupRoadRacePreviewJoin* popup) {
  AddText("Title", object, "Road Race");
  AddText("Text", object, "Win levels in a row to cross the lava and share the prize!");
  popup->timerTxt = AddText("Timer", object, "");
  AddButton("CloseButton", object, "Close", 0, popup, &PopupRoadRacePreviewJoin::OnClickClose);
  AddButton("JoinButton", object, "Join", 1, popup, &PopupRoadRacePreviewJoin::OnClickJoin);
}

void BuildReward(GameObject* object, PopupRoadRaceReward* popup) {
  AddText("Title", object, "You won the race!");
  popup->txtReward = AddText("Share", object, "");
  popup->txtWinners = AddText("Winners", object, "");
  popup->txtRewardAmount = AddText("RewardAmount", object, "");
  AddButton("ClaimButton", object, "Claim", 0, popup, &PopupRoadRaceReward::OnClickClaim);
}

void BuildRules(GameObject* object, PopupRoadRaceTutorial* popup) {
  AddText("Rules", object, "Each win moves you one stone on. Racers fall into the lava as you go. Lose a level and you are out.");
  AddButton("GotItButton", object, "Got it", 0, popup, &PopupRoadRaceTutorial::OnClickClose);
}

}  // namespace

void RegisterRoadRaceTemplates() {
  UI::TemplateParts::Register<PopupRoadRaceGame>(UIType::Popup, BuildRace);
  UI::TemplateParts::Register<PopupRoadRacePreviewJoin>(UIType::Popup, BuildPreview);
  UI::TemplateParts::Register<PopupRoadRaceReward>(UIType::Popup, BuildReward);
  UI::TemplateParts::Register<PopupRoadRaceTutorial>(UIType::Popup, BuildRules);
}

engine::Template<RoadRaceIcon> HomeIconTemplate() {
  return {"RoadRaceIcon", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("RoadRace", parent);
            auto* icon = object->AddComponent<RoadRaceIcon>();
            engine::Button* button = AddButton("RoadRaceIcon", object, "Road Race", 0, icon, &RoadRaceIcon::OnClickIcon);
            icon->ClickOpenButton = button;
            icon->notifier = GameObject::CreateUI("Dot", &button->gameObject());
            icon->notifier->AddComponent<engine::Image>()->sprite = "dot";
            return icon;
          }};
}

}  // namespace Velmora::Features::RoadRace
