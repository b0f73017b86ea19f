/*
 * The fixture builds what the popup needs to run: a template holding just the level text, a
 * header, user data, a UI manager and a haptics manager. The single test then takes the popup
 * through show, both buttons and hide. It checks the header by the top of its settings stack and
 * by which of its views are active, and checks the buttons by counting the haptics played.
 */
#include "game/app/popup_lose_heart_base.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_template.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::App {
namespace {

using ZIDeroRor::UI::BaseUIManager;

class PopupLoseHeartBaseTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The record of played haptics is static and outlives a test, so it is cleared on both sides;
    // the test expects an exact count.
    engine::platform::HapticFeedback::Reset();
    UI::TemplateParts::Register<PopupLoseHeartBase>(ZIDeroRor::UI::UIType::Popup,
                                                    [](engine::GameObject* object, PopupLoseHeartBase* popup) {
                                                      popup->level = UI::TemplateParts::AddText("Level", object, "");
                                                    });
    UI::Header::GameHeaderBuilder::Init();
    header = UI::Header::CreateGameHeader();
    auto headerInit = header->Init();
    user = engine::GameObject::Create("User")->AddComponent<ZIDeroRor::Data::UserDataManager>();
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
    engine::GameObject::Create("Haptics")->AddComponent<ZIDeroRor::QDHapticsManager>();
    // The new components get two frames to start before the test uses them.
    RunFrames(2);
  }
  void TearDown() override {
    // Templates are registered globally, so the one from SetUp is removed before another test
    // runs.
    engine::Templates::Clear();
    engine::platform::HapticFeedback::Reset();
  }

  UI::Header::GameHeaderView* header = nullptr;
  ZIDeroRor::Data::UserDataManager* user = nullptr;
  BaseUIManager* ui = nullptr;
};

TEST_F(PopupLoseHeartBaseTest, WhileUpItShowsTheLivesAndThePlayersLevelAndGivesTheHeaderBackWhenHidden) {
  user->SetCurrentLevel(12);
  // A header with coins is put up first because it differs from the popup's lives header: the
  // switch in and the switch back can then both be seen.
  const UI::Header::GameHeaderSettings before = UI::Header::GameHeaderBuilder::Instance().Coin(true).Build();
  header->SwitchHeader(before);
  auto shown = ui->ShowPopup<PopupLoseHeartBase>();
  ASSERT_TRUE(engine.RunUntil([&] { return shown.IsCompleted(); }, 1));
  PopupLoseHeartBase* popup = shown.Result();
  engine.RunFor(0.6);  // the header's switch
  EXPECT_EQ(popup->level->text, "LEVEL 12");
  ASSERT_FALSE(header->HeaderSettingsStack.empty());
  // The popup's settings now lie on top of the earlier ones; Hide takes them off and leaves the
  // earlier ones at the back again.
  EXPECT_EQ(header->HeaderSettingsStack.back(), popup->headerSettings);
  EXPECT_TRUE(header->lifeView->gameObject().activeSelf());
  EXPECT_FALSE(header->coinView->gameObject().activeSelf());

  popup->OnClickActionButton();
  popup->OnClickCloseButton();
  // Exactly two, one per button, also shows that opening the popup played no haptic.
  EXPECT_EQ(engine::platform::HapticFeedback::Played().size(), 2u) << "both buttons give their feedback";
  EXPECT_FALSE(popup->IsHide()) << "and nothing else";

  popup->Hide();
  engine.RunFor(0.6);
  EXPECT_EQ(header->HeaderSettingsStack.back(), before);
  EXPECT_TRUE(header->coinView->gameObject().activeSelf());
}

}  // namespace
}  // namespace Velmora::App
