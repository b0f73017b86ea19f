/*
 * Builds the object trees of the race's four popups and its home icon in code.
 * RegisterRoadRaceTemplates ties each popup type to a builder, which gets the root object and the
 * popup component, adds texts, buttons, cards and effects under the root, and stores in the
 * popup's fields the parts the popup works with later. BuildRace hands the board, its cards and
 * the chest to BuildCards. AddCard and AddEffect serve both the race and the reward popup.
 * HomeIconTemplate is not registered here but returned to its caller.
 */
#include "game/features/road_race/road_race_templates.hpp"

#include <functional>
#include <memory>
#include <string>

#include "engine/fx/particle_system.hpp"
#include "engine/io/config_resource.hpp"
#include "engine/ui/canvas.hpp"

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

// The static shared_ptr is filled on the first call and lives as long as the program, so the raw
// pointer handed out stays valid for each popup built later.
const ZIDeroRor::Data::ItemSO* ItemSO() {
  static const std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSO =
      engine::LoadSharedConfig<ZIDeroRor::Data::ItemSO>("Config/ItemSO", "PopupRoadRaceGame");
  return itemSO.get();
}

// Sets only the length and the looping; the caller keeps the returned component to play or stop
// it.
engine::ParticleSystem* AddEffect(const char* name, GameObject* parent, float duration, bool loop) {
  auto* effect = GameObject::CreateUI(name, parent)->AddComponent<engine::ParticleSystem>();
  effect->main.duration = duration;
  effect->main.loop = loop;
  return effect;
}

// A racer's card: its pictures and its label; `splash` plays when it falls.
UIPlayerCard* AddCard(const std::string& name, const std::string& labelName, GameObject* parent, bool splash) {
  GameObject* cardObject = GameObject::CreateUI(name.c_str(), parent);
  auto* card = cardObject->AddComponent<UIPlayerCard>();
  card->bgImage = GameObject::CreateUI("Background", cardObject)->AddComponent<engine::Image>();
  card->avatarImage = GameObject::CreateUI("Avatar", cardObject)->AddComponent<engine::Image>();
  card->bgImage->raycastTarget = card->avatarImage->raycastTarget = false;  // pictures, not buttons
  card->label = AddText(labelName.c_str(), cardObject, "");
  // Without a splash the particle field keeps its default, as for the reward popup's cards, so
  // code that plays it has to allow for a card that has none.
  if (splash) card->particle = AddEffect("Splash", cardObject, 1, false);
  // Cards start hidden. A card that is not given a racer stays that way, which is how a short list
  // of winners leaves no blank cards.
  cardObject->SetActive(false);
  return card;
}

// Builds the board first and the chest second: the chest's jump animation takes the first card, so
// the card list has to be filled by then.
void BuildCards(GameObject* object, PopupRoadRaceGame* popup) {
  GameObject* board = GameObject::CreateUI("Cards", object);
  board->AddComponent<engine::CanvasGroup>();  // listed, with the replay running on it
  auto* cards = board->AddComponent<PlayerCardProgressAnimation>();
  // Stone 0 is the start and stone 10 the finish, which puts the zones at y 0 to 1200.
  for (int stone = 0; stone < kStones; ++stone) {
    StoneZone zone;
    zone.position = {0, 120.f * static_cast<float>(stone), 0};
    zone.Offset = {0, 10, 0};
    zone.Width = 360;
    zone.Height = 60;
    for (int place = 0; place < kPlacesPerStone; ++place)
      zone.PlacePosList.push_back({-150.f + 60.f * static_cast<float>(place), zone.position.y, 0});
    // One lava spot on each side, 60 below the stone: stone 3 stands at y 360, so its spots are
    // (-300, 300) and (300, 300).
    zone.JumpToLavaPosList = {{-300, zone.position.y - 60, 0}, {300, zone.position.y - 60, 0}};
    cards->stoneZones.push_back(zone);
  }
  for (int i = 0; i < kCards; ++i)
    cards->players.push_back(AddCard("CardView" + std::to_string(i), "Card" + std::to_string(i), board, true));
  popup->playerCardProgressAnimation = cards;

  // The chest past the finish, where the winner's card lands.
  GameObject* chest = GameObject::CreateUI("Chest", board);
  // One step beyond the last stone: 120 * 11 = 1320, where the finish is at 1200.
  chest->transform().localPosition = {0, 120.f * static_cast<float>(kStones), 0};
  popup->pulseScaleAnimator = chest->AddComponent<ZIDeroRor::UI::PulseScaleAnimator>();
  popup->pulseScaleAnimator->pulseScale = {1.1f, 1.1f};
  // The chest rests until the popup switches the pulse on.
  popup->pulseScaleAnimator->ToggleAnim(false);
  AddButton("ChestButton", chest, "", 3, popup, &PopupRoadRaceGame::OnClickChest);
  popup->uiSparkleChest = AddEffect("ChestSparkle", chest, 1, true);
  popup->sideBubblePreview = UI::TemplateParts::AddSideBubble("PrizeBubble", chest);
  popup->itemSo = ItemSO();
  auto* jump = chest->AddComponent<PlayerJumpToClaimRewardAnimation>();
  // The first card is the player's, as entry 0 of the roster is the player; a change to the order
  // of the cards would send an opponent to the chest.
  jump->uiPlayerCard = cards->players.front();
  jump->chest = chest;
  popup->playerJumpToClaimRewardAnimation = jump;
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
  // Built with the rest but hidden, as a race opens without a loss.
  popup->losePanel->SetActive(false);
  popup->closeBtn = AddButton("CloseButton", object, "Close", 0, popup, &PopupRoadRaceGame::OnClickClose);
  popup->tapContinueBtn =
      AddButton("TapContinueButton", object, "Tap to continue", 1, popup, &PopupRoadRaceGame::OnClickClose);
  // This button and the close button call the same handler, so both leave the popup in the same
  // way; only the close button is visible at first.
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

// The other winners shown as cards at most.
constexpr int kWinnerCards = 10;

void BuildReward(GameObject* object, PopupRoadRaceReward* popup) {
  AddText("Title", object, "You won the race!");
  popup->chestAnimator = GameObject::CreateUI("Chest", object)->AddComponent<engine::Animator>();
  popup->uiSparkleChest = AddEffect("ChestSparkle", object, 1, true);
  popup->uiGlowParticle = AddEffect("Glow", object, 1, true);
  popup->mainPlayerCard = AddCard("PlayerCard", "PlayerName", object, false);
  GameObject* winners = GameObject::CreateUI("Winners", object);
  popup->scrollRect = winners->AddComponent<engine::ScrollRect>();
  // The winners' row scrolls sideways only.
  popup->scrollRect->vertical = false;
  GameObject* content = GameObject::CreateUI("Content", winners);
  // The scroll rect moves this object, so the winner cards below are made as its children and not
  // as children of "Winners".
  popup->scrollRect->content = content->rectTransform();
  // Counted from 1 so that the names match, "WinnerCard1" with "WinnerName1", up to 10. Further
  // winners get no card, but the sharing text still counts them.
  for (int i = 1; i <= kWinnerCards; ++i)
    popup->anotherPlayerCards.push_back(
        AddCard("WinnerCard" + std::to_string(i), "WinnerName" + std::to_string(i), content, false));
  popup->txtReward = AddText("Share", object, "");
  popup->txtRewardAmount = AddText("RewardAmount", object, "");
  popup->claimButton = AddButton("ClaimButton", object, "Claim", 0, popup, &PopupRoadRaceReward::OnClickClaim);
}

void BuildRules(GameObject* object, PopupRoadRaceTutorial* popup) {
  AddText("Rules", object, "Each win moves you one stone on. Racers fall into the lava as you go. Lose a level and you are out.");
  // Authored: the pages' glow plays while the rules are up.
  engine::Handle<engine::ParticleSystem> glow(AddEffect("Glow", object, 1, true));
  // The callbacks outlive this function, so they copy the handle instead of referring to the
  // local. They ask it for the effect at each call, and an effect that is gone gives null and is
  // skipped.
  popup->OnShowed.Add(std::function<void()>([glow] {
    if (engine::ParticleSystem* alive = glow.get()) alive->Play();
  }));
  popup->OnHid.Add(std::function<void()>([glow] {
    if (engine::ParticleSystem* alive = glow.get()) alive->Stop();
  }));
  AddButton("GotItButton", object, "Got it", 0, popup, &PopupRoadRaceTutorial::OnClickClose);
}

}  // namespace

// Each builder takes its own popup type as second parameter, so a new popup needs both a builder
// and a line here.
void RegisterRoadRaceTemplates() {
  UI::TemplateParts::Register<PopupRoadRaceGame>(UIType::Popup, BuildRace);
  UI::TemplateParts::Register<PopupRoadRacePreviewJoin>(UIType::Popup, BuildPreview);
  UI::TemplateParts::Register<PopupRoadRaceReward>(UIType::Popup, BuildReward);
  UI::TemplateParts::Register<PopupRoadRaceTutorial>(UIType::Popup, BuildRules);
}

// The template is a name with a build function that captures nothing, so it can be kept and run
// later for whatever parent it is given. Each run makes a new icon.
engine::Template<RoadRaceIcon> HomeIconTemplate() {
  return {"RoadRaceIcon", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("RoadRace", parent);
            auto* icon = object->AddComponent<RoadRaceIcon>();
            engine::Button* button = AddButton("RoadRaceIcon", object, "Road Race", 0, icon, &RoadRaceIcon::OnClickIcon);
            icon->ClickOpenButton = button;
            // The dot hangs under the button and not under the icon's root, so it moves and hides
            // with the button.
            icon->notifier = GameObject::CreateUI("Dot", &button->gameObject());
            icon->notifier->AddComponent<engine::Image>()->sprite = "dot";
            return icon;
          }};
}

}  // namespace Velmora::Features::RoadRace
