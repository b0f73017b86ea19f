/*
 * Builds the profile popup's object tree in code and connects the profile to the rest of the app.
 * BuildPopup creates both tabs with their children and fills the pointers that the controllers use
 * later, so a part left unset here is a part those controllers skip or lack. The adapter at the
 * end creates the manager, waits for its start, and registers the popup's template together with
 * the hooks through which the header shows the picture and opens the popup.
 */
#include "game/features/profile/profile_feature.hpp"

#include "engine/ui/input_field.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/profile/change_name_controller.hpp"
#include "game/features/profile/popup_profile.hpp"
#include "game/features/profile/profile_edit_controller.hpp"
#include "game/features/profile/profile_stats_controller.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/profile/ui_profile.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Profile {

namespace {

using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;

// A page is a UI object with a canvas group, so that a whole tab or group can be shown, hidden or
// cut off from input through one component.
engine::CanvasGroup* AddPage(const char* name, engine::GameObject* parent) {
  return engine::GameObject::CreateUI(name, parent)->AddComponent<engine::CanvasGroup>();
}

// A statistic: its icon, with its name and value under it.
StatView* AddStat(engine::GameObject* row, std::shared_ptr<const StatsS0> sprites) {
  engine::GameObject* object = engine::GameObject::CreateUI("Stat", row);
  auto* stat = object->AddComponent<StatView>();
  // The sprite table is shared, not copied: each cell holds its own reference to the one
  // AddStatsList loaded.
  stat->spriteConfig = std::move(sprites);
  stat->icon = object->AddComponent<engine::Image>();
  // The icon is decoration, so it must not catch touches meant for what lies behind it.
  stat->icon->raycastTarget = false;
  stat->nameText = AddText("Name", object, "");
  stat->value = AddText("Value", object, "");
  return stat;
}

// The stats list: rows of three statistics, two rows in view.
StatsScrollController* AddStatsList(engine::GameObject* tab) {
  engine::GameObject* object = engine::GameObject::CreateUI("Stats", tab);
  object->rectTransform()->sizeDelta = {900, 600};
  auto* list = object->AddComponent<engine::RecyclingList>();
  auto* controller = object->AddComponent<StatsScrollController>();
  controller->scroller = list;
  // Loaded once here and captured by the row template below, so new rows do not load it again.
  auto sprites = std::make_shared<const StatsS0>(StatsS0::Load());
  // Copied now, because the template captures the number by value: changing numberOfCellsPerRow
  // later would not alter the cells a row is built with.
  const int perRow = controller->numberOfCellsPerRow;
  // The template is called after this function has returned, so it captures by value; a reference
  // to sprites or perRow would dangle. Each call builds one row with perRow empty statistics,
  // whose names and values are filled in later.
  controller->cellViewTemplate = {"StatsRow", [sprites, perRow](engine::GameObject* parent) {
                                    engine::GameObject* row = engine::GameObject::CreateUI("StatsRow", parent);
                                    row->AddComponent<engine::CanvasGroup>();
                                    auto* view = row->AddComponent<StatsView>();
                                    for (int cell = 0; cell < perRow; ++cell) view->statsViews.push_back(AddStat(row, sprites));
                                    return view;
                                  }};
  controller->titleCellViewTemplate = {"Title", [](engine::GameObject* parent) {
                                         engine::GameObject* object = engine::GameObject::CreateUI("Title", parent);
                                         auto* view = object->AddComponent<TitleView>();
                                         view->title = AddText("TitleText", object, "");
                                         return view;
                                       }};
  return controller;
}

ProfileStatsController* AddStatsTab(engine::GameObject* popup) {
  engine::CanvasGroup* page = AddPage("StatsTab", popup);
  engine::GameObject* object = &page->gameObject();
  auto* tab = object->AddComponent<ProfileStatsController>();
  // The page's canvas group is handed to the tab, since PopupProfile shows and hides a tab through
  // that pointer.
  tab->canvasGroup = page;
  tab->nameText = AddText("NameText", object, "");
  tab->levelText = AddText("LevelText", object, "");
  tab->joinText = AddText("JoinDate", object, "");
  tab->scrollController = AddStatsList(object);
  return tab;
}

// The name field, and the group with its confirm button shown while it is edited.
ChangeNameController* AddNameField(engine::GameObject* tab) {
  auto* controller = engine::GameObject::CreateUI("ChangeName", tab)->AddComponent<ChangeNameController>();
  controller->inputField = engine::GameObject::CreateUI("NameInput", tab)->AddComponent<engine::InputField>();
  controller->changeNameGroup = AddPage("ChangeNameGroup", tab);
  // The button is a child of the group, not of the tab, so it fades and takes input together with
  // it. The input field stays outside the group and remains usable while the group is hidden.
  AddButton("ChangeButton", &controller->changeNameGroup->gameObject(), "Change", 3, controller,
            &ChangeNameController::OnClickChange);
  return controller;
}

// Fills a group that already exists as a member of the edit controller. This has to happen before
// ProfileEditController::Init hands the group its images. The type must differ between the three
// groups, since SelectTab finds the chosen one by it.
void AddImageGroup(UIProfileImageGroup& group, ProfileImageType type, const char* page, engine::GameObject* tab,
                   engine::RectTransform* tabButton) {
  group.pfProfile = UIProfileImage::Template();
  group.type = type;
  group.canvasGroup = AddPage(page, tab);
  // The picker entries' holder is the page itself, so hiding the page's canvas group hides them as
  // well.
  group.holder = &group.canvasGroup->gameObject();
  group.TabRectTransform = tabButton;
}

ProfileEditController* AddEditTab(engine::GameObject* popup) {
  engine::CanvasGroup* page = AddPage("EditTab", popup);
  engine::GameObject* object = &page->gameObject();
  auto* tab = object->AddComponent<ProfileEditController>();
  tab->canvasGroup = page;
  tab->chanegNameCtrl = AddNameField(object);
  // Makes one sub-tab button and returns its rectangle, which the marker slides to. The lambda
  // captures by reference and is used only inside this function.
  const auto button = [&](const char* name, const char* label, int slot, void (ProfileEditController::*click)()) {
    return AddButton(name, object, label, slot, tab, click)->gameObject().rectTransform();
  };
  // The buttons come before the groups because each group keeps its button's rectangle. Slots 4 to
  // 6 follow the popup's own buttons (0 to 2) and the name's confirm button (3), so no slot is
  // used twice.
  engine::RectTransform* avatars = button("AvatarTab", "Avatars", 4, &ProfileEditController::OnClickAvatarTab);
  engine::RectTransform* backgrounds = button("BackgroundTab", "Backgrounds", 5, &ProfileEditController::OnClickBackgroundTab);
  engine::RectTransform* frames = button("FrameTab", "Frames", 6, &ProfileEditController::OnClickFrameTab);
  tab->tabEnable = engine::GameObject::CreateUI("TabMarker", object)->rectTransform();
  // The marker starts under the avatars button, in line with currentTab's initial value, so the
  // first selection has no distance to slide.
  tab->tabEnable->anchoredPosition = avatars->anchoredPosition;
  AddImageGroup(tab->avatarGroup, ProfileImageType::Avatar, "Avatars", object, avatars);
  AddImageGroup(tab->bgGroup, ProfileImageType::Background, "Backgrounds", object, backgrounds);
  AddImageGroup(tab->frameGroup, ProfileImageType::Frame, "Frames", object, frames);
  return tab;
}

void BuildPopup(engine::GameObject* object, PopupProfile* popup) {
  // The picture is built on the popup's own object, outside both tabs, so it stays in place when
  // they switch.
  popup->uiProfile = UIProfile::Build(*object);
  AddButton("AvatarButton", object, "Avatar", 0, popup, &PopupProfile::OnClickAvatar);
  AddButton("EditButton", object, "Edit", 1, popup, &PopupProfile::OnClickEdit);
  AddButton("CloseButton", object, "Close", 2, popup, &PopupProfile::OnClickClose);
  popup->statsTab = AddStatsTab(object);
  popup->editTab = AddEditTab(object);
  // Each direction has its own sequencer, and TransitionPlaying asks both before it lets a new
  // switch begin.
  popup->selectStatsASC = engine::GameObject::CreateUI("SelectStats", object)->AddComponent<engine::AnimationSequencer>();
  popup->selectEditASC = engine::GameObject::CreateUI("SelectEdit", object)->AddComponent<engine::AnimationSequencer>();
}

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Profile"; }
  // The player record (made by the level run's scene before the features)
  // keeps its first-try statistics in the profile.
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<ProfileManager>(setup, "ProfileManager");
    // Without a player record the connection is skipped, as Instance() is dereferenced on the next
    // line.
    if (ZIDeroRor::Data::UserDataManager::HasInstance())
      ProfileManager::ConnectTo(*ZIDeroRor::Data::UserDataManager::Instance());
  }
  BootStep StartStep() const override { return BootStep::AfterPlayerRecord; }
  engine::Task<void> Start() override { return AwaitInit<ProfileManager>(); }
  void RegisterTemplates() override {
    UI::TemplateParts::Register<PopupProfile>(ZIDeroRor::UI::UIType::Popup, BuildPopup);
    // The header calls these two hooks instead of naming the profile's types, so they must be set
    // before an avatar is built or tapped for the profile to appear there.
    UI::Header::AvatarView::MakeProfilePicture = [](engine::GameObject& avatar) { return UIProfile::Build(avatar); };
    UI::Header::GameHeaderView::OpenProfile = [] {
      // With no UI manager the tap does nothing. The popup's task is not awaited, as the hook has
      // no caller that needs its result.
      if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupProfile>().Forget();
    };
  }
};

}  // namespace

Feature& ProfileFeature() {
  // Created on the first call and kept until the program ends, so the returned reference stays
  // valid and each call gives the same feature.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Profile
