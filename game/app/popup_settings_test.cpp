/*
 * Runs the settings popup through real managers, stored preferences and clicks by button name, and
 * reads the result from the text view of the interface. The fixture registers the templates and
 * starts the managers, and its Show helper waits until the popup is up and laid out. Clicks and
 * haptics are counted from the start of a test, so the expected numbers add up over its presses.
 */
#include "game/app/popup_settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/io/prefs.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/popup_quit_level_warning.hpp"
#include "game/app/popup_retry_level.hpp"
#include "game/app/popups.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_template.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::App {
namespace {

using engine::platform::HapticFeedback;
using ZIDeroRor::AudioConfig;
using ZIDeroRor::AudioManager;
using ZIDeroRor::QDHapticsManager;
using ZIDeroRor::UI::BaseUIManager;

// A library with a single short clip, which gives a button press a sound to start and Clicks
// something to count.
constexpr const char* kClickLibrary = R"({"Sounds": [{"Type": 1, "Clip": "click", "Length": 0.1}]})";

// The app's templates, the audio and haptics managers over fresh
// preferences, and the popup shown as the home screen or a level shows it.
class PopupSettingsTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The record of played haptics is static and outlives a test, so it is emptied here and again
    // in TearDown.
    HapticFeedback::Reset();
    RegisterTemplates();
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
    audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    audio->audioLibrary = std::make_shared<AudioConfig>(*AudioConfig::FromJson(kClickLibrary));
    audio->Init().Forget();
    auto* haptics = engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>();
    haptics->Init().Forget();
    // Both Init tasks were started without waiting; these frames let them run before a test opens
    // the popup.
    RunFrames(3);
  }
  void TearDown() override {
    // Templates are registered globally, so they are taken out again before the next test
    // registers its own.
    engine::Templates::Clear();
    HapticFeedback::Reset();
  }

  PopupSettings* Show(std::any data = {}) {
    engine::Task<PopupSettings*> shown = ui->ShowPopup<PopupSettings>(std::move(data));
    // Bounded, so a popup that does not come up fails the expectation instead of hanging the test.
    // The four frames that follow outlast the three for which RelayOut keeps the layout off.
    EXPECT_TRUE(engine.RunUntil([&] { return shown.IsCompleted(); }, 1));
    RunFrames(4);  // the rows are laid out again
    return shown.Result();
  }
  std::vector<std::string> Lines() const { return engine::UI::TextView(); }
  // Matches part of a line, so a bare object name is enough to find it whatever else the line
  // holds.
  bool Listed(const std::string& line) const {
    for (const std::string& shown : Lines())
      if (shown.find(line) != std::string::npos) return true;
    return false;
  }
  std::size_t Clicks() const { return audio->soundSource->Started().size(); }
  std::size_t Haptics() const { return HapticFeedback::Played().size(); }

  BaseUIManager* ui = nullptr;
  AudioManager* audio = nullptr;
};

TEST_F(PopupSettingsTest, WithNoPreferencesEverySwitchIsOnAndTurningSoundOffStoresItWithoutAClick) {
  Show();
  EXPECT_FALSE(Listed("SoundOff") || Listed("MusicOff") || Listed("VibrateOff")) << "no off mark";

  ASSERT_TRUE(engine::UI::Click("SoundButton"));
  // The fallback of -1 tells a key that was not written from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt("SoundToggle", -1), 0);
  EXPECT_TRUE(Listed("SoundOff"));
  EXPECT_EQ(Clicks(), 0u) << "the press that turned sound off plays no click";
  // Only sound was turned off, so the same press still gives its haptic.
  EXPECT_EQ(Haptics(), 1u);

  ASSERT_TRUE(engine::UI::Click("SoundButton"));
  EXPECT_EQ(engine::Prefs::GetInt("SoundToggle", -1), 1);
  EXPECT_FALSE(Listed("SoundOff"));
  // The second press toggles first and gives feedback after, so sound is already on again and this
  // is the first click counted.
  EXPECT_EQ(Clicks(), 1u) << "turning it on clicks";
}

TEST_F(PopupSettingsTest, VibrationAndMusicSwitchAndStoreAtOnce) {
  Show();
  ASSERT_TRUE(engine::UI::Click("VibrateButton"));
  EXPECT_EQ(engine::Prefs::GetInt("Vibrate", -1), 0);
  EXPECT_TRUE(Listed("VibrateOff"));
  EXPECT_EQ(Haptics(), 0u) << "the press that turned haptics off gives none";
  // The mirror of the sound case: the press that silences haptics still clicks, because sound is
  // on.
  EXPECT_EQ(Clicks(), 1u);

  ASSERT_TRUE(engine::UI::Click("MusicButton"));
  EXPECT_EQ(engine::Prefs::GetInt("MusicToggle", -1), 0);
  // The switch reaches the playing source as well as the preferences, and the second press lifts
  // the mute again.
  EXPECT_TRUE(audio->homeMusicSource->mute);
  EXPECT_TRUE(Listed("MusicOff"));
  ASSERT_TRUE(engine::UI::Click("MusicButton"));
  EXPECT_FALSE(audio->homeMusicSource->mute);
}

TEST_F(PopupSettingsTest, StoredSwitchesShowTheirMarksWhenThePopupIsMade) {
  engine::Prefs::SetInt("MusicToggle", 0);
  engine::Prefs::SetInt("Vibrate", 7);  // anything but 1 reads as off
  // SetUp has already initialised the managers, before these values were written, so Init is run
  // again with true to take them up. The popup must be opened after that, since its marks are read
  // when it is made.
  audio->Init(true).Forget();
  QDHapticsManager::Instance()->Init(true).Forget();
  RunFrames(3);
  Show();
  EXPECT_FALSE(Listed("SoundOff"));
  EXPECT_TRUE(Listed("MusicOff"));
  EXPECT_TRUE(Listed("VibrateOff"));
}

// Retry and home depend on the type in the data. Empty data and data of another type both fail the
// cast in Show and must look like the home screen.
TEST_F(PopupSettingsTest, OnlyAShowingFromALevelOffersRetryAndHome) {
  struct Case {
    const char* name;
    std::any data;
    bool inLevel;
  };
  for (const Case& c : {Case{"no data", {}, false},
                        Case{"home screen", PopupSettingsData{PopupSettingsType::HomeScreen}, false},
                        Case{"in game", PopupSettingsData{PopupSettingsType::InGameScreen}, true},
                        Case{"other data", std::string("stray"), false}}) {
    PopupSettings* popup = Show(c.data);
    // The view lists a button as its name followed by its label in brackets, so a match means the
    // button is shown with the right text.
    EXPECT_EQ(Listed("RetryButton [Retry]"), c.inLevel) << c.name;
    EXPECT_EQ(Listed("HomeButton [Home]"), c.inLevel) << c.name;
    popup->OnClickClose();
    EXPECT_TRUE(popup->IsHide()) << c.name;
  }
}

TEST_F(PopupSettingsTest, RetryAndHomeHideTheSettingsBeforeTheirConfirmationShows) {
  struct Case {
    const char* button;
    // A plain function pointer is enough, as the lambdas below capture nothing and are handed the
    // manager.
    bool (*confirmationShows)(const BaseUIManager&);
  };
  for (const Case& c : {Case{"RetryButton",
                             [](const BaseUIManager& manager) {
                               auto* retry = manager.GetExistPopup<PopupRetryLevel>();
                               return retry != nullptr && !retry->IsHide();
                             }},
                        Case{"HomeButton", [](const BaseUIManager& manager) {
                               auto* quit = manager.GetExistPopup<PopupQuitLevelWarning>();
                               return quit != nullptr && !quit->IsHide();
                             }}}) {
    PopupSettings* popup = Show(PopupSettingsData{PopupSettingsType::InGameScreen});
    ASSERT_TRUE(engine::UI::Click(c.button));
    EXPECT_TRUE(popup->IsHide()) << c.button;
    // The click handler starts the confirmation without waiting for it, so it needs a few frames
    // to come up.
    RunFrames(3);
    EXPECT_TRUE(c.confirmationShows(*ui)) << c.button;
    // Puts the confirmation away so the second case does not start underneath it.
    ui->CurPopup()->Hide();
  }
}

TEST_F(PopupSettingsTest, TheHeaderShowsThePopupsSettingsWhileItShowsAndTheEarlierOnesFromItsHideOn) {
  UI::Header::GameHeaderBuilder::Init();
  UI::Header::GameHeaderView* header = UI::Header::CreateGameHeader();
  header->Init().Forget();
  RunFrames(2);
  // Differs from the popup's own settings, so the comparisons with the top of the stack can tell
  // the two apart.
  const UI::Header::GameHeaderSettings home = UI::Header::GameHeaderBuilder::Instance().Coin(true).Interact(true).Build();
  header->SwitchHeader(home);

  PopupSettings* popup = Show(PopupSettingsData{PopupSettingsType::InGameScreen});
  // Two entries: the home header from above and the one that Show put on top of it.
  ASSERT_EQ(header->HeaderSettingsStack.size(), 2u);
  EXPECT_EQ(header->HeaderSettingsStack.back(), popup->headerSettings);
  EXPECT_FALSE(popup->headerSettings.EnableSettings) << "no settings button over the settings";

  ASSERT_TRUE(engine::UI::Click("RetryButton"));
  // No frame has run since the click, so the header must have been taken back within the click
  // handler itself.
  ASSERT_EQ(header->HeaderSettingsStack.size(), 1u) << "back to the earlier header before the retry shows";
  EXPECT_EQ(header->HeaderSettingsStack.back(), home);
}

}  // namespace
}  // namespace Velmora::App
