/*
 * Plugs the global leaderboard into the app through one static adapter, which creates the manager,
 * registers the name popup's builder and extends the leaderboard screen with a tab bar. The
 * builders make the UI in code and hand raw pointers to the components that use them, so the tab
 * handle, the list controller and the popup get their parts without searching for them. Starting
 * waits for the manager's initialisation, and a standard exception from it ends in the log instead
 * of leaving the start task.
 */
#include "game/features/leaderboard/leaderboard_feature.hpp"

#include <exception>
#include <string>
#include <tuple>

#include "engine/core/log.hpp"
#include "engine/ui/input_field.hpp"
#include "game/features/leaderboard/global_leader_board_list.hpp"
#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/leaderboard/leader_board_tab_bars_handle.hpp"
#include "game/features/leaderboard/popup_change_user_name.hpp"
#include "game/features/nickname_rules.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

namespace {

using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;

// A tab's page: its own object with a canvas group, hidden until chosen.
engine::CanvasGroup* AddPage(const char* name, engine::GameObject* parent) {
  engine::GameObject* page = engine::GameObject::CreateUI(name, parent);
  auto* group = page->AddComponent<engine::CanvasGroup>();
  // The page is hidden by transparency, not by deactivating its object.
  group->alpha = 0;
  return group;
}

// The rows the global list shows at a time.
constexpr int kListRows = 7;

// Pairs a name with a factory that builds a whole row under the parent it is given and returns the
// view with its six texts assigned. The lambda captures nothing, so it can run long after this
// function has returned.
engine::Template<UserCellView> RowTemplate() {
  return {"Row", [](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("Row", parent);
            object->AddComponent<engine::CanvasGroup>();
            auto* view = object->AddComponent<UserCellView>();
            view->rank = AddText("Rank", object, "");
            view->userName = AddText("UserName", object, "");
            view->score = AddText("Score", object, "");
            view->look = AddText("Look", object, "");
            view->picture = AddText("Picture", object, "");
            view->yourMark = AddText("You", object, "You");
            return view;
          }};
}

// The league and global tabs on the leaderboard screen.
void AddTabs(engine::GameObject* screen) {
  engine::GameObject* bar = engine::GameObject::CreateUI("LeaderBoardTabs", screen);
  auto* tabs = bar->AddComponent<LeaderBoardTabBarsHandle>();
  tabs->defaultTabBarSprite = "tab_default";
  tabs->activeTabBarSprite = "tab_active";
  tabs->defaultFontMaterial = "tab_font_default";
  tabs->activeFontMaterial = "tab_font_active";
  // Buttons, labels and pictures are matched by position, so each pass must push one entry to each
  // of the three lists. The order here makes the league index 0 and the global board index 1, the
  // same as the slots.
  for (const auto& [name, label, slot] : {std::tuple{"LeagueTab", "League", 0}, std::tuple{"GlobalTab", "Global", 1}}) {
    engine::Button* button = AddButton(name, bar, label, slot);
    tabs->tabBars.push_back(button);
    tabs->texts.push_back(button->gameObject().GetComponentInChildren<engine::Text>());
    // The tab's picture beside its button, where the text view shows it.
    auto* look = engine::GameObject::CreateUI(std::string(name) + "Image", bar)->AddComponent<engine::Image>();
    look->sprite = tabs->defaultTabBarSprite;
    // Keeps the picture from catching presses meant for the button.
    look->raycastTarget = false;
    tabs->tabBarImages.push_back(look);
  }
  engine::CanvasGroup* league = AddPage("LeaguePage", bar);
  engine::CanvasGroup* global = AddPage("GlobalPage", bar);
  // Same order as the tabs above; swapping the two would open the wrong page.
  tabs->contents = {league, global};
  auto* list = global->gameObject().AddComponent<GlobalLeaderBoardScrollController>();
  engine::GameObject* rows = engine::GameObject::CreateUI("List", &global->gameObject());
  // The height is exactly kListRows rows, so a change of kRowHeight resizes the list with it.
  rows->rectTransform()->sizeDelta = {1080, kListRows * GlobalLeaderBoardScrollController::kRowHeight};
  list->scroller = rows->AddComponent<engine::RecyclingList>();
  list->cellViewTemplate = RowTemplate();
  engine::GameObject* spinner = engine::GameObject::CreateUI("Spinner", &global->gameObject());
  list->spinner = spinner->AddComponent<engine::CanvasGroup>();
  // The spinner starts both transparent and inactive, so showing it takes raising the alpha as
  // well as activating the object.
  list->spinner->alpha = 0;
  spinner->SetActive(false);
  AddText("Text", spinner, "Loading");
  // The handle's pointer stays null until this line, so the list is wired up before the tabs can
  // reach it.
  tabs->scrollController = list;
}

void BuildNamePopup(engine::GameObject* object, PopupChangeUserName* popup) {
  AddText("Title", object, "Choose your name");
  auto* field = engine::GameObject::CreateUI("NameInput", object)->AddComponent<engine::InputField>();
  // This only limits typing. Saving checks the popup's own minCharLength and maxCharLength, so a
  // change of the longest name concerns both places.
  field->characterLimit = NicknameRules::kMaxCharLength;
  popup->inputField = field;
  AddButton("SaveButton", object, "Save", 0, popup, &PopupChangeUserName::OnClickSaveNameButton);
  AddButton("HideButton", object, "Close", 1, popup, &PopupChangeUserName::OnClickHideButton);
}

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "GlobalLeaderBoard"; }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<GlobalLeaderBoardManager>(setup, "GlobalLeaderBoardManager");
  }
  void RegisterTemplates() override {
    UI::TemplateParts::Register<PopupChangeUserName>(ZIDeroRor::UI::UIType::Popup, BuildNamePopup);
    UI::TemplateParts::Extend("ScrollScreenLeaderBoard", AddTabs);
  }
  BootStep StartStep() const override { return BootStep::AfterPlayerRecord; }
  engine::Task<void> Start() override {
    try {
      // A failure inside the manager's initialisation is rethrown here, which is why the await
      // itself sits in the try block.
      co_await AwaitInit<GlobalLeaderBoardManager>();
    } catch (const std::exception& error) {
      engine::Log::Error(error.what());
    }
  }
};

}  // namespace

// The adapter is built on the first call and lives until the program ends, so every caller gets
// the same object and may keep the reference.
Feature& LeaderBoardFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::GlobalLeaderBoard
