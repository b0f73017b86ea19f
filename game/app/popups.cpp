/*
 * Builds the object trees of the app's popups, its in-game screen and its toast, and registers a
 * builder for them under their class. RegisterTemplates is the way in: a builder receives a fresh
 * object and its component, adds named children, and stores in the component's fields the pointers
 * that the class works with later. Texts that depend on the show start empty. Button handlers are
 * member functions of the popup or tool, so taps go straight to them. Features join in through the
 * feature list, adding panels, win extras and templates of their own. Two static hooks of the
 * header view are filled here too.
 */
#include "game/app/popups.hpp"

#include "engine/core/game_object.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/app/feature_list.hpp"
#include "game/app/popup_force_update.hpp"
#include "game/app/popup_rating.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "game/boosters/in_game_tool_controllers.hpp"
#include "game/boosters/popup_in_game_tool_base.hpp"
#include "game/tutorials/popup_mechanic_tutorial.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/reward_popup_templates.hpp"
#include "game/ui/shop_access.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/screen_soft_loading.hpp"
#include "kit/ui/screen_tutorial.hpp"

namespace Velmora::App {

using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;
using UI::TemplateParts::Register;
using ZIDeroRor::UI::UIType;

namespace {

constexpr float kPanelWidth = 600;

// The row of lose-progress panels of that popup, one per feature at stake
// there, in the feature list's order.
UI::LoseProgressPanels AddLoseProgressRow(engine::GameObject* parent, Features::LevelExit popup) {
  // The panels become children of this row, which also carries the switching animation, so the
  // animation and its panels share one parent.
  engine::GameObject* row = engine::GameObject::CreateUI("LoseProgress", parent);
  row->AddComponent<UI::SwitchLoseProgressPanelAnimation>()->perPanelWidth = kPanelWidth;
  UI::LoseProgressPanels panels;
  for (Features::Feature* feature : FeatureList()) {
    // The switch is asked while the popup is being built. A feature turned on afterwards gets no
    // panel in this instance.
    if (!IsFeatureOn(*feature)) continue;
    // A feature with nothing at stake in this popup answers with a null view model and is left
    // out. The result can therefore be shorter than the feature list, or empty, but an entry in it
    // has a view model.
    if (const UI::LoseProgressPanel panel = feature->AddLoseProgressPanel(row, popup); panel.viewModel != nullptr)
      panels.push_back(panel);
  }
  return panels;
}

engine::Animator* AddAnimator(const char* name, engine::GameObject* parent) {
  return engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Animator>();
}

// An effect of the popup: put away until the popup shows it.
engine::ParticleSystem* AddHiddenEffect(const char* name, engine::GameObject* parent, float duration, bool loop) {
  engine::ParticleSystem* effect = UI::TemplateParts::AddEffect(name, parent, duration, loop);
  effect->gameObject().SetActive(false);
  return effect;
}

void BuildPopupWin(engine::GameObject* object, PopupWin* popup) {
  AddText("Title", object, "Level Complete!");
  // A braced list is evaluated from left to right, so Confetti becomes a child before Shine and
  // comes first in particles. Confetti plays once, while Shine loops.
  popup->particles = {AddHiddenEffect("Confetti", object, 3, false), AddHiddenEffect("Shine", object, 1, true)};
  // The three cars share one name and differ by sprite. The order is what counts: carDifficult[0]
  // is the normal car, [1] the hard one and [2] the super hard one. They are left active here, so
  // picking one is up to the popup.
  for (const char* sprite : {"car_normal", "car_hard", "car_super_hard"}) {
    engine::GameObject* car = engine::GameObject::CreateUI("Car", object);
    car->AddComponent<engine::Image>()->sprite = sprite;
    popup->carDifficult.push_back(car);
  }
  popup->winCoinsRewardText = AddText("Coins", object, "");
  // This is the transform of the coin text itself, so moving or scaling it moves the number.
  popup->CoinRewardTF = popup->winCoinsRewardText->gameObject().rectTransform();
  engine::Button* next = AddButton("ContinueButton", object, "Continue", 0, popup, &PopupWin::OnClickContinueButton);
  popup->continueBtn = next->gameObject().rectTransform();
  engine::Button* x2 = AddButton("ClaimX2Button", object, "Claim x2", 1, popup, &PopupWin::OnClickX2Button);
  popup->claimAdsBtn = &x2->gameObject();
  for (Features::Feature* feature : FeatureList()) {
    if (!IsFeatureOn(*feature)) continue;
    // A feature may return null when it adds nothing to the win popup. Dropping it here keeps null
    // pointers out of extras.
    if (Features::WinPopupExtra* extra = feature->AddWinPopupExtra(object)) popup->extras.push_back(extra);
  }
}

void BuildPopupLose(engine::GameObject* object, PopupLose* popup) {
  // The image gets no sprite here because the title follows the reason of the loss, which is known
  // when the popup is shown.
  popup->titleImage = engine::GameObject::CreateUI("Title", object)->AddComponent<engine::Image>();
  // One animator for each kind of loss. They sit on separate objects so that the popup can
  // activate the one that fits and leave the other off.
  popup->outOfSpaceAnimator = AddAnimator("OutOfSpaceAnimation", object);
  popup->outOfMoveAnimator = AddAnimator("OutOfMoveAnimation", object);
  popup->messageText = AddText("Message", object, "");
  popup->losePanels = AddLoseProgressRow(object, Features::LevelExit::Lose);
  engine::GameObject* packages = engine::GameObject::CreateUI("LosePackages", object);
  // The controller sits on the popup's own object, while LosePackages holds the scroll rect and is
  // also the parent for the packages.
  popup->iAPLoseController = object->AddComponent<IAPLoseController>();
  popup->iAPLoseController->scrollViewObj = packages->AddComponent<engine::ScrollRect>();
  popup->iAPLoseController->packageParent = packages;
  // The hook may be unset, so it is tested before the call. Without it shopSO is null and the
  // popup is still built.
  popup->iAPLoseController->shopSO = UI::ShopAccess::Visuals ? UI::ShopAccess::Visuals() : nullptr;
  // This button stays outside CostButtons so that the free offer and the paid ones can be switched
  // separately. It shares slot 0 with Play On, which works as long as the two are not offered
  // together.
  popup->freeButton =
      &AddButton("FreeContinueButton", object, "Free Continue", 0, popup, &PopupLose::OnClickFreeContinue)->gameObject();
  // The price and both paid buttons hang under one object, so a single switch shows or hides the
  // three of them.
  popup->costButtons = engine::GameObject::CreateUI("CostButtons", object);
  popup->coinText = AddText("Price", popup->costButtons, "");
  AddButton("PlayOnByCoinButton", popup->costButtons, "Play On", 0, popup, &PopupLose::OnClickPlayOnByCoins);
  AddButton("PlayOnByWatchAdButton", popup->costButtons, "Watch Ad", 1, popup, &PopupLose::OnClickPlayOnByWatchAds);
  // Slot 2 keeps Give Up clear of both offers: the free one uses slot 0, the paid ones slots 0 and
  // 1.
  AddButton("CloseButton", object, "Give Up", 2, popup, &PopupLose::OnClickCloseButton);
}

void BuildPopupQuitLevel(engine::GameObject* object, PopupQuitLevel* popup) {
  AddText("Title", object, "Level Failed");
  AddButton("RetryButton", object, "Retry", 0, popup, &PopupQuitLevel::OnClickRetry);
  // The object is named CloseButton but the player reads "Home". A rename of either affects
  // whoever looks the button up by that text.
  AddButton("CloseButton", object, "Home", 1, popup, &PopupQuitLevel::OnClickClose);
}

void BuildPopupQuitLevelWarning(engine::GameObject* object, PopupQuitLevelWarning* popup) {
  AddText("Title", object, "Leave level?");
  AddText("Message", object, "You will lose a life");
  // The LevelExit value tells the features which popup is asking, so a feature can give a panel
  // here and none for a lose or a retry.
  popup->losePanels = AddLoseProgressRow(object, Features::LevelExit::QuitWarning);
  AddButton("LeaveButton", object, "Leave", 0, popup, &PopupQuitLevelWarning::OnClickLeave);
  AddButton("CloseButton", object, "Close", 1, popup, &PopupQuitLevelWarning::OnClickClose);
}

void BuildPopupRetryLevel(engine::GameObject* object, PopupRetryLevel* popup) {
  popup->titleTxt = AddText("Title", object, "");
  AddText("Message", object, "You will lose a life");
  popup->losePanels = AddLoseProgressRow(object, Features::LevelExit::Retry);
  AddButton("RetryButton", object, "Retry", 0, popup, &PopupRetryLevel::OnClickRetry);
  AddButton("CloseButton", object, "Close", 1, popup, &PopupRetryLevel::OnClickClose);
}

// Shared by the three tool popups. It works on the base class alone: the fields and the three
// handlers belong to PopupInGameToolBase, so a tool popup needs no builder of its own. Title, item
// text and price start empty because they differ by tool.
void BuildBuyPopup(engine::GameObject* object, ZIDeroRor::UI::PopupInGameToolBase* popup) {
  using ZIDeroRor::UI::PopupInGameToolBase;
  popup->title = AddText("Title", object, "");
  popup->getItemTxt = AddText("GetItemText", object, "");
  popup->coinsToUseTool = AddText("Price", object, "");
  AddButton("UseCoinButton", object, "Buy", 0, popup, &PopupInGameToolBase::OnUseCoinButtonClick);
  AddButton("WatchAdsButton", object, "Watch Ad", 1, popup, &PopupInGameToolBase::OnWatchAdsButtonClick);
  AddButton("CloseButton", object, "Close", 2, popup, &PopupInGameToolBase::OnClickCloseButton);
}

// A picture that takes no touches, so the board under it still does.
engine::Image* AddPicture(const char* name, engine::GameObject* parent, const char* sprite = "") {
  auto* image = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

// T must derive from InGameToolControllerBase and is created on the holder, not on the button. The
// returned pointer keeps the concrete type, though the click handler is bound through the base.
template <typename T>
T* AddToolButton(engine::GameObject* parent, const char* name, int slot) {
  engine::GameObject* holder = engine::GameObject::CreateUI(name, parent);
  // Over the whole screen like the popups, so its button sits in their strip.
  UI::TemplateParts::Stretch(*holder->rectTransform());
  holder->AddComponent<engine::CanvasGroup>();
  T* tool = holder->AddComponent<T>();
  // In the strip clear of the board; a popup's buttons lie over them.
  using ZIDeroRor::UI::InGameToolControllerBase;
  // For "Magnet" the object is called "MagnetButton" and the label reads "Magnet". The joined
  // string is a temporary that lives until this statement ends, so its c_str() is good for the
  // duration of the call. The cast gives the target the same class as the handler.
  engine::Button* button = AddButton((std::string(name) + "Button").c_str(), holder, name, slot,
                                     static_cast<InGameToolControllerBase*>(tool), &InGameToolControllerBase::OnClickButton);
  engine::Image* icon = AddPicture("Icon", &button->gameObject(), "booster");
  tool->iconObject = &icon->gameObject();
  tool->images = {icon};
  tool->levelUnlock = AddText("Lock", holder, "");
  tool->levelUnlockObject = &tool->levelUnlock->gameObject();
  // The amount is a child of the badge, so hiding the badge hides the number with it. Badge and
  // lock text hang on the holder, not on the button.
  tool->amountImage = AddPicture("Badge", holder);
  tool->amountText = AddText("Amount", &tool->amountImage->gameObject(), "");
  return tool;
}

// A part over the whole screen that the safe area and the banner move.
engine::GameObject* AddScreenPanel(const char* name, engine::GameObject* parent) {
  engine::GameObject* panel = engine::GameObject::CreateUI(name, parent);
  UI::TemplateParts::Stretch(*panel->rectTransform());
  return panel;
}

void BuildScreenInGame(engine::GameObject* object, ScreenInGame* screen) {
  engine::GameObject* top = AddScreenPanel("TopPanel", object);
  screen->topPanel = top->rectTransform();
  screen->bottomPanel = AddScreenPanel("BottomPanel", object)->rectTransform();
  screen->levelBoard = AddPicture("LevelBoard", top);
  screen->level = AddText("Level", &screen->levelBoard->gameObject(), "");
  // Scaling this transform scales the level text too, since the text is a child of the board.
  screen->boardScaleTarget = &screen->levelBoard->transform();
  screen->hardLevelAnimation = engine::GameObject::CreateUI("HardLevelAnimation", top)->AddComponent<engine::AnimationSequencer>();
  // The component is disabled but its object stays active, so enabling the component is enough to
  // use it. The difficulty title below is put away the other way, by its object, which takes its
  // text along.
  screen->hardLevelAnimation->SetEnabled(false);
  screen->titleDifficultImg = AddPicture("DifficultyTitle", top, "difficulty_title");
  screen->titleDifficultImg->gameObject().SetActive(false);
  screen->difficultTxt = AddText("Difficulty", &screen->titleDifficultImg->gameObject(), "");
  // The braces fix the order, so the index in toolControllers equals the slot: 0 extra slot, 1
  // magnet, 2 shuffle. The tools are children of the screen, not of a panel.
  screen->toolControllers = {AddToolButton<ZIDeroRor::UI::ExtraSlotToolController>(object, "ExtraSlot", 0),
                             AddToolButton<ZIDeroRor::UI::MangetToolController>(object, "Magnet", 1),
                             AddToolButton<ZIDeroRor::UI::ShuffleToolController>(object, "Shuffle", 2)};
}

}  // namespace

// Has to run before the first show.
void RegisterTemplates() {
  Register<PopupWin>(UIType::Popup, BuildPopupWin);
  Register<PopupLose>(UIType::Popup, BuildPopupLose);
  Register<PopupQuitLevel>(UIType::Popup, BuildPopupQuitLevel);
  Register<PopupQuitLevelWarning>(UIType::Popup, BuildPopupQuitLevelWarning);
  Register<PopupRetryLevel>(UIType::Popup, BuildPopupRetryLevel);
  // The lambda accepts the class being registered and passes it on as its base, which is what the
  // shared builder takes.
  Register<ZIDeroRor::UI::PopupExtraSlot>(UIType::Popup, [](engine::GameObject* o, ZIDeroRor::UI::PopupExtraSlot* p) {
    BuildBuyPopup(o, p);
  });
  Register<ZIDeroRor::UI::PopupMagnet>(UIType::Popup, [](engine::GameObject* o, ZIDeroRor::UI::PopupMagnet* p) {
    BuildBuyPopup(o, p);
  });
  Register<ZIDeroRor::UI::PopupShuffle>(UIType::Popup, [](engine::GameObject* o, ZIDeroRor::UI::PopupShuffle* p) {
    BuildBuyPopup(o, p);
  });
  RegisterPopupSettingsTemplate();
  ZIDeroRor::VersionControl::RegisterPopupForceUpdateTemplate();
  ZIDeroRor::NativeRating::RegisterPopupRatingTemplate();
  ScrollScreenHome::RegisterTemplate();
  Register<ZIDeroRor::UI::ScreenSoftLoading>(UIType::Screen);
  // This screen makes its own parts, so the object passed in goes unused.
  Register<ZIDeroRor::UI::ScreenTutorial>(UIType::Screen,
                                          [](engine::GameObject*, ZIDeroRor::UI::ScreenTutorial* screen) { screen->BuildParts(); });
  Tutorials::RegisterTutorialTemplates();
  UI::RegisterRewardPopupTemplates();
  Register<ScreenInGame>(UIType::Screen, BuildScreenInGame);
  Register<ZIDeroRor::UI::NotifyMessage>(UIType::Notify, [](engine::GameObject* object, ZIDeroRor::UI::NotifyMessage* toast) {
    toast->messagePool = object->AddComponent<ZIDeroRor::UI::UIMessagePool>(
        ZIDeroRor::UI::MakeUIMessageTemplate({120, 0.5f, engine::Ease::OutQuad, {0, 0}}));
  });
  // The header's settings button and whether its taps come from a level.
  using UI::Header::GameHeaderView;
  using ZIDeroRor::UI::BaseUIManager;
  // The manager is looked up on each call, so the hook can be set before one exists. No manager,
  // no such screen yet, or a hidden screen all give false.
  GameHeaderView::IsLevelShown = [] {
    BaseUIManager* ui = BaseUIManager::Existing();
    const auto* screen = ui != nullptr ? ui->GetExistScreen<ScreenInGame>() : nullptr;
    return screen != nullptr && !screen->IsHide();
  };
  // Without a manager the tap does nothing. Forget drops the task because nobody waits for the
  // popup here.
  GameHeaderView::ShowSettings = [](const PopupSettingsData& data) {
    if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowPopup<PopupSettings>(data).Forget();
  };
  // Features that are off register as well, unlike in the builders above, so one switched on later
  // already has its templates.
  for (Features::Feature* feature : FeatureList()) feature->RegisterTemplates();
}

}  // namespace Velmora::App
