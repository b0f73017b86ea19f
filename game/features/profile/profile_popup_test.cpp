/*
 * Builds the profile popup and its parts and uses them as a player would: reading statistics,
 * switching tabs, closing, typing a name and asking a locked image for its condition. The
 * statistics list, name field and bubble are tested alone, while the tab test registers the
 * feature's templates and opens the whole popup. Time passes only as frames are run, so a test can
 * look into the middle of a fade or transition and again after its end.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_view.hpp"
#include "game/features/player_profile.hpp"
#include "game/features/profile/change_name_controller.hpp"
#include "game/features/profile/popup_profile.hpp"
#include "game/features/profile/profile_feature.hpp"
#include "game/features/profile/profile_test_support.hpp"
#include "game/features/profile/stats_scroll_controller.hpp"
#include "game/features/profile/ui_profile_image.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Profile {
namespace {

class ProfilePopupTest : public ProfileFixture {};

// Rows of `perRow` cells, each cell a StatView named "Stat".
StatsScrollController* StatsList(std::vector<StatsEnum> levelStats, std::vector<StatsEnum> generalStats) {
  engine::GameObject* object = engine::GameObject::CreateUI("Stats");
  // A height of 2000 leaves room for three rows of 291, so the tests can fetch the view of each
  // row without scrolling.
  object->rectTransform()->sizeDelta = {900, 2000};
  auto* list = object->AddComponent<engine::RecyclingList>();
  auto* controller = object->AddComponent<StatsScrollController>();
  controller->scroller = list;
  controller->config = {std::move(levelStats), std::move(generalStats)};
  // LoadData turns config into the list's entries, so config has to be set first.
  controller->LoadData();
  auto sprites = std::make_shared<const StatsS0>(StatsS0::Load());
  // The template holds its own share of the sprites, which keeps them alive after this function
  // returns.
  controller->cellViewTemplate = {"StatsRow", [sprites](engine::GameObject* parent) {
                                    auto* row = engine::GameObject::CreateUI("StatsRow", parent)->AddComponent<StatsView>();
                                    for (int cell = 0; cell < 3; ++cell) {
                                      auto* stat = engine::GameObject::CreateUI("Stat", &row->gameObject())->AddComponent<StatView>();
                                      stat->spriteConfig = sprites;
                                      stat->icon = stat->gameObject().AddComponent<engine::Image>();
                                      stat->nameText = engine::GameObject::CreateUI("Name", &stat->gameObject())->AddComponent<engine::Text>();
                                      stat->value = engine::GameObject::CreateUI("Value", &stat->gameObject())->AddComponent<engine::Text>();
                                      row->statsViews.push_back(stat);
                                    }
                                    return row;
                                  }};
  return controller;
}

TEST_F(ProfilePopupTest, TheStatsListShowsRowsOfThreeHidesTheCellsPastTheLastAndReadsValuesAsItShows) {
  using S = StatsEnum;
  // Three level and four general statistics give seven entries, so rows of 3, 3 and 1. Play time
  // is entry 4 counted from 0: row 4 / 3 = 1, cell 4 % 3 = 1.
  StatsScrollController* stats =
      StatsList({S::FirstTryWin, S::WinRate, S::BestWinStreak}, {S::WinRace, S::PlayTime, S::PiggyBank, S::ComingSoon});
  profile->SetStatValue(S::PlayTime, 3725);
  stats->Reload();
  ASSERT_EQ(stats->GetNumberOfCells(*stats->scroller), 3);
  EXPECT_EQ(stats->GetCellViewSize(*stats->scroller, 2), 291);
  auto* second = dynamic_cast<StatsView*>(stats->scroller->GetCellViewAtDataIndex(1));
  auto* last = dynamic_cast<StatsView*>(stats->scroller->GetCellViewAtDataIndex(2));
  ASSERT_NE(second, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(second->statsViews[1]->nameText->text, "Play Time");
  EXPECT_EQ(second->statsViews[1]->value->text, "1h 2m");
  EXPECT_EQ(second->statsViews[1]->icon->sprite, "stat_play_time");
  EXPECT_TRUE(last->statsViews[0]->gameObject().activeSelf());
  EXPECT_FALSE(last->statsViews[1]->gameObject().activeSelf()) << "no entry past the seventh";
  EXPECT_FALSE(last->statsViews[2]->gameObject().activeSelf());

  profile->SetStatValue(S::PlayTime, 59);
  EXPECT_EQ(second->statsViews[1]->value->text, "1h 2m") << "read when shown, not kept up";
  stats->Reload();
  // The row is fetched again, because the reload may have shown it in another view.
  second = dynamic_cast<StatsView*>(stats->scroller->GetCellViewAtDataIndex(1));
  EXPECT_EQ(second->statsViews[1]->value->text, "59s");
}

TEST_F(ProfilePopupTest, ARowWhoseFirstEntryIsATitleShowsTheTitleAtItsOwnHeight) {
  StatsScrollController* stats = StatsList({StatsEnum::WinRate}, {});
  auto title = std::make_unique<TitleData>();
  title->Title = "Levels";
  // The title goes in ahead of the win rate, and the row count stays 1, as two entries still fit a
  // row of three. The first entry decides the row's view and height: 60 here, not the 291 of a row
  // of statistics.
  stats->_data.insert(stats->_data.begin(), std::move(title));
  stats->titleCellViewTemplate = {"Title", [](engine::GameObject* parent) {
                                    auto* view = engine::GameObject::CreateUI("Title", parent)->AddComponent<TitleView>();
                                    view->title = view->gameObject().AddComponent<engine::Text>();
                                    return view;
                                  }};
  stats->Reload();
  ASSERT_EQ(stats->GetNumberOfCells(*stats->scroller), 1);
  EXPECT_EQ(stats->GetCellViewSize(*stats->scroller, 0), 60);
  auto* view = dynamic_cast<TitleView*>(stats->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title->text, "Levels");
}

// The popup as the app builds it.
TEST_F(ProfilePopupTest, ATabSwitchIgnoresTapsUntilItsTransitionEndsAndCloseFromTheEditTabGoesBackToTheStats) {
  // The templates have to be registered before the popup is shown. They are kept outside the test,
  // so they are cleared at its end and do not carry over into the next one.
  ProfileFeature().RegisterTemplates();
  auto* ui = engine::GameObject::Create("UIManager")->AddComponent<ZIDeroRor::UI::BaseUIManager>();
  ui->Init().Forget();
  RunFrames(3);
  ui->ShowPopup<PopupProfile>().Forget();
  // ShowPopup is not awaited, so frames are run until the popup has opened.
  RunFrames(60);
  auto* popup = ui->GetExistPopup<PopupProfile>();
  ASSERT_NE(popup, nullptr);
  engine::CanvasGroup* stats = popup->statsTab->CanvasGroup();
  engine::CanvasGroup* edit = popup->editTab->CanvasGroup();
  EXPECT_TRUE(stats->interactable);
  EXPECT_EQ(edit->alpha, 0.0f);

  profile->SetNotify(true);
  popup->OnClickEdit();
  EXPECT_FALSE(profile->GetNotify()) << "the edit tab clears the notify flag";
  EXPECT_EQ(edit->alpha, 1.0f);
  EXPECT_FALSE(edit->interactable) << "not while its transition plays";
  EXPECT_EQ(stats->alpha, 0.0f);
  popup->OnClickClose();
  EXPECT_TRUE(popup->isSelectEdit) << "a tap during the transition is ignored";
  RunFrames(30);
  EXPECT_TRUE(edit->interactable);

  // The flag is set again to see whether going back to the statistics clears it, as opening the
  // edit tab did.
  profile->SetNotify(true);
  popup->OnClickClose();
  EXPECT_FALSE(popup->isSelectEdit);
  RunFrames(30);
  EXPECT_TRUE(stats->interactable);
  EXPECT_FALSE(popup->IsHide()) << "the first close only goes back to the stats";
  EXPECT_TRUE(profile->GetNotify()) << "the stats tab leaves the flag alone";
  popup->OnClickClose();
  RunFrames(60);
  EXPECT_TRUE(popup->IsHide());
  engine::Templates::Clear();
}

// Plays the name server: it records each name it is sent and agrees at once, so a test can see the
// name in the form that leaves the controller, after the censoring.
class FakeNames : public NicknameService {
 public:
  std::vector<std::string> sent;
  engine::Task<bool> UpdateUserNameData(std::string userName) override {
    sent.push_back(userName);
    co_return true;
  }
  engine::Task<bool> SavePlayerScoreToLeaderBoard() override { co_return true; }
};

TEST_F(ProfilePopupTest, TheNameFieldFadesInItsConfirmWhenFocusedAndSubmitsTheNameCensoredOrGoesBackToTheName) {
  FakeNames names;
  // The current service is a plain pointer to this local, so it is set back to null before the
  // test ends.
  NicknameService::SetCurrent(&names);
  auto* controller = engine::GameObject::CreateUI("ChangeName")->AddComponent<ChangeNameController>();
  controller->inputField = engine::GameObject::CreateUI("NameInput")->AddComponent<engine::InputField>();
  controller->changeNameGroup = engine::GameObject::CreateUI("Group")->AddComponent<engine::CanvasGroup>();
  controller->Init();
  controller->Show();
  engine::InputField& field = *controller->inputField;
  engine::CanvasGroup& group = *controller->changeNameGroup;
  EXPECT_EQ(field.text, profile->UserName());
  EXPECT_EQ(group.alpha, 0.0f);

  field.Focus();
  engine.RunFor(0.25);
  EXPECT_GT(group.alpha, 0.0f);
  EXPECT_FALSE(group.blocksRaycasts) << "no taps while it fades in";
  engine.RunFor(0.3);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.blocksRaycasts);

  // Big Damn Car has twelve characters and is cut after the tenth. Typing again replaces the text,
  // as the name sent below comes from the second entry alone.
  field.Type("Big Damn Car");
  EXPECT_EQ(field.text, "Big Damn C") << "ten characters";
  field.Type("Big Damn");
  field.Submit();
  Step();
  EXPECT_EQ(names.sent, (std::vector<std::string>{"Big ****"}));
  EXPECT_EQ(group.alpha, 0.0f) << "hidden after the submit";

  // One name for each refusal: too short, a character that is not allowed, and blanks alone, which
  // at three are long enough but count as empty.
  for (const char* refused : {"Al", "Ana!", "   "}) {
    field.Focus();
    field.Type(refused);
    controller->OnClickChange();
    EXPECT_EQ(field.text, profile->UserName()) << refused;
    EXPECT_EQ(group.alpha, 0.0f) << refused;
  }
  EXPECT_EQ(names.sent.size(), 1u) << "a refused name is not sent";
  NicknameService::SetCurrent(nullptr);
}

TEST_F(ProfilePopupTest, AnEntrysBubbleTellsItsConditionOrComingSoonAndShowsOnlyWhileItPops) {
  std::shared_ptr<IProfileImage> level;
  for (const auto& image : profile->Avatars()) {
    // The loop runs on after a match, so the check on level is what keeps the first one.
    if (image->UnlockType() == UnlockType::Level && !image->IsUnlocked() && !level) level = image;
  }
  ASSERT_TRUE(level);
  engine::GameObject* page = engine::GameObject::CreateUI("Page");
  UIProfileImage* entry = engine::Instantiate(UIProfileImage::Template(), page);
  entry->Init(level);
  EXPECT_EQ(entry->bubble->text->text, level->UnlockDescription());
  EXPECT_EQ(entry->bubble->canvasGroup->alpha, 0.0f);

  entry->bubble->ShowBubble();
  // At 0.6 seconds the bubble is fully out, and by 1.6 seconds it has shrunk and hidden itself
  // with no further call.
  engine.RunFor(0.6);
  EXPECT_EQ(entry->bubble->canvasGroup->alpha, 1.0f);
  EXPECT_NEAR(entry->bubble->bubble->localScale.x, 1.0f, 0.01f) << "popped up";
  engine.RunFor(1.0);
  EXPECT_EQ(entry->bubble->bubble->localScale.x, 0.0f);
  EXPECT_EQ(entry->bubble->canvasGroup->alpha, 0.0f) << "gone from the view once shrunk";

  // A row without a description.
  AvatarProfileImageItem row;
  // The row is filled in by hand and the image is made locked. Although it has a level to reach,
  // the bubble shows the general text, since there is no description to tell.
  row.ID = AvatarProfileImageID::Type_15;
  row.UnlockType = UnlockType::Level;
  row.Value = 40;
  auto image = std::make_shared<AvatarProfileImage>();
  image->Init(row, row.Index(), false);
  UIProfileImage* silent = engine::Instantiate(UIProfileImage::Template(), page);
  silent->Init(image);
  EXPECT_EQ(silent->bubble->text->text, "Coming soon");
}

}  // namespace
}  // namespace Velmora::Features::Profile
