/*
 * Checks the haptics manager through the calls that a simulated vibrator records, so the tests
 * cover the whole path from a request to the device. The parameterized suites compare those calls
 * across API levels and burst directions; the others cover the stored switch, rounding and
 * clamping, stopping a burst and pattern parsing. The vibrator, the vibration bridge and the
 * haptics package keep static state, so the fixture resets all three before and after each test.
 */
#include "kit/services/qd_haptics_manager.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/io/prefs.hpp"
#include "engine/platform/vibrator.hpp"
#include "kit/services/vibration.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor {
namespace {

using engine::platform::HapticFeedback;
using engine::platform::Vibrator;
using engine::platform::VibratorCall;
using engine::platform::VibratorDevice;

class HapticsTest : public EngineFixture {
 protected:
  void SetUp() override { UseDevice({}); }
  void TearDown() override { UseDevice({}); }
  void UseDevice(const VibratorDevice& device) {
    Vibrator::Reset();
    Vibrator::SetDevice(device);
    Vibration::Reset();
    HapticFeedback::Reset();
  }
  // The manager is ready on return: the tests trigger at once, which needs the backend that Awake
  // makes.
  QDHapticsManager* Create() { return engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>(); }
};

// Recorded calls are compared whole, so the fields not named here are expected to hold their
// defaults.
VibratorCall Plain(std::int64_t ms) { return {.kind = "vibrate", .milliseconds = ms}; }
VibratorCall OneShot(std::int64_t ms, int amplitude) { return {.kind = "oneShot", .milliseconds = ms, .amplitude = amplitude}; }

struct DeviceCase {
  const char* name;
  VibratorDevice device;
  std::vector<VibratorCall> expected;
};

// Android reads such a pattern as alternating pauses and vibrations: no wait, 40 ms on, 80 ms off,
// 240 ms on.
const std::vector<std::int64_t> kSuccess{0, 40, 80, 240};

class HapticsOnDevices : public HapticsTest, public ::testing::WithParamInterface<DeviceCase> {};

// The SUCCESS preset, one-shots of 20 ms at amplitudes 0, -1 and 300, then a click.
TEST_P(HapticsOnDevices, EachRequestBecomesTheCallTheApiLevelOffers) {
  UseDevice(GetParam().device);
  QDHapticsManager* haptics = Create();
  haptics->Trigger(HapticType::SUCCESS);
  // Dividing by 255 makes the amplitudes arrive as 0, -1 and 300 on the device's scale, which
  // probes the default, a negative value and one above the maximum.
  for (float amplitude : {0.0f, -1.0f / 255.0f, 300.0f / 255.0f}) haptics->Trigger(amplitude, 0, 0.02f);
  haptics->TriggerPredefinedEffect(Vibrator::EFFECT_CLICK);
  EXPECT_EQ(Vibrator::Calls(), GetParam().expected);
}

// With amplitude control, amplitude 0 takes the device default (180, or 1 when the default is -1),
// while -1 and 300 both become 255. Without it each one-shot is sent at 255, and below API 26 only
// the length is left. The click is a plain 200 ms vibration until API 29 offers the predefined
// effect. A device without a vibrator, or a platform other than Android, gets no call at all.
INSTANTIATE_TEST_SUITE_P(
    ApiLevels, HapticsOnDevices,
    ::testing::Values(
        DeviceCase{"Api25", {.apiLevel = 25}, {{.kind = "pattern", .timings = kSuccess}, Plain(20), Plain(20), Plain(20), Plain(200)}},
        DeviceCase{"Api26WithoutAmplitudeControl",
                   {.apiLevel = 26, .hasAmplitudeControl = false, .defaultAmplitude = 180},
                   {{.kind = "waveform", .timings = kSuccess}, OneShot(20, 255), OneShot(20, 255), OneShot(20, 255), Plain(200)}},
        DeviceCase{"Api26WithAmplitudeControl",
                   {.apiLevel = 26, .defaultAmplitude = 180},
                   {{.kind = "waveform", .timings = kSuccess, .amplitudes = {1, 40, 1, 255}},
                    OneShot(20, 180), OneShot(20, 255), OneShot(20, 255), Plain(200)}},
        DeviceCase{"Api29",
                   {.apiLevel = 29, .defaultAmplitude = -1},
                   {{.kind = "waveform", .timings = kSuccess, .amplitudes = {1, 40, 1, 255}},
                    OneShot(20, 1), OneShot(20, 255), OneShot(20, 255), {.kind = "predefined", .effect = 0}}},
        DeviceCase{"NoVibrator", {.hasVibrator = false}, {}},
        DeviceCase{"NotAndroid", {.isAndroid = false}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticsTest, TheSwitchOffSilencesTheBridgeAndThePackageAndIsKept) {
  QDHapticsManager* haptics = Create();
  // The switch starts on, so one toggle turns it off.
  EXPECT_FALSE(haptics->ToggleHapticEnable());
  EXPECT_EQ(engine::Prefs::GetInt(Vibrate::kKey), 0);
  haptics->Trigger(HapticType::HEAVY);
  haptics->Trigger(1.0f, 0, 0.1f);
  haptics->TriggerPredefinedEffect(Vibrator::EFFECT_TICK);
  haptics->TriggerPreset(engine::platform::HapticPreset::LightImpact);
  EXPECT_TRUE(Vibrator::Calls().empty());
  EXPECT_TRUE(HapticFeedback::Played().empty());
  EXPECT_TRUE(haptics->Played().empty());

  // The first manager has to be gone before the next Create, so that the new one takes its switch
  // from the preferences and not from the old instance.
  engine::Destroy(&haptics->gameObject());
  Step();
  EXPECT_FALSE(Create()->IsHapticEnable()) << "the next run starts with the stored switch";
  EXPECT_FALSE(HapticFeedback::IsGlobalEnabled());
}

// 0.5 * 255 = 127.5 goes up to 128 and 12.5 ms goes down to 12, both to the even neighbour. The 12
// is the telling number, since rounding halves up would give 13.
TEST_F(HapticsTest, AFreeVibrationRoundsHalvesToEven) {
  Create()->Trigger(0.5f, 0, 0.0125f);
  EXPECT_EQ(Vibrator::Calls(), std::vector<VibratorCall>{OneShot(12, 128)});
}

// Numbers beyond the integers' range are clamped, not wrapped.
TEST_F(HapticsTest, AFreeVibrationBeyondTheRangesKeepsToTheirEnds) {
  // 1e20 s is 1e23 ms, far above the 64-bit maximum of about 9.2e18, and the amplitude is far
  // above 255.
  Create()->Trigger(1e10f, 0, 1e20f);
  EXPECT_EQ(Vibrator::Calls(), std::vector<VibratorCall>{OneShot(std::numeric_limits<std::int64_t>::max(), 255)});
}

struct BurstCase {
  const char* name;
  HapticIntensityDir direction;
  float startAmplitude, endAmplitude;
  std::vector<int> amplitudes;  // as the device receives them
};

class HapticBursts : public HapticsTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(HapticBursts, BurstsRampFromTheStartToTheEndValuesThenComplete) {
  QDHapticsManager* haptics = Create();
  bool completed = false;
  // The bursts start at 0.5, 0.8 and 1.1 s. The sequence ends at 1.4 s, because the 0.2 s pause
  // follows the last burst as well.
  haptics->TriggerBurst(3, 0.2f, GetParam().startAmplitude, 0, 0.1f, GetParam().endAmplitude, 0,
                        GetParam().direction, 0.5f, [&] { completed = true; });
  RunFrames(25);  // the delay
  EXPECT_TRUE(Vibrator::Calls().empty());
  RunFrames(60);  // three bursts of 0.1 s with 0.2 s pauses
  std::vector<int> amplitudes;
  for (const VibratorCall& call : Vibrator::Calls()) amplitudes.push_back(call.amplitude);
  EXPECT_EQ(amplitudes, GetParam().amplitudes);
  RunFrames(2);
  EXPECT_TRUE(completed);
}

// The expected numbers are the amplitudes times 255: 0.2, 0.6 and 1 give 51, 153 and 255. Flat
// stays at 0.4, which is 102, and ignores its end value of 1.
INSTANTIATE_TEST_SUITE_P(Directions, HapticBursts,
                         ::testing::Values(BurstCase{"Flat", HapticIntensityDir::Flat, 0.4f, 1.0f, {102, 102, 102}},
                                           BurstCase{"Ascending", HapticIntensityDir::Ascending, 0.2f, 1.0f, {51, 153, 255}},
                                           BurstCase{"Descending", HapticIntensityDir::Descending, 1.0f, 0.2f, {255, 153, 51}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticsTest, AStoppedBurstPlaysNoMoreAndCancelsTheVibrator) {
  QDHapticsManager* haptics = Create();
  bool completed = false;
  // Without a delay the first burst plays within the two frames before the stop; all five would
  // take 5 * 0.3 = 1.5 s.
  haptics->TriggerBurst(5, 0.2f, 1, 0, 0.1f, 1, 0, HapticIntensityDir::Flat, 0, [&] { completed = true; });
  RunFrames(2);
  haptics->StopBurst(false);
  RunFrames(120);
  // The two calls are the first burst and the cancel, so none of the other four bursts was played.
  ASSERT_EQ(Vibrator::Calls().size(), 2u);
  EXPECT_EQ(Vibrator::Calls().back().kind, "cancel");
  // StopBurst(false) drops the sequence without running its completion callback.
  EXPECT_FALSE(completed);
}

TEST_F(HapticsTest, ParsePatternReadsTrimmedNumbersAndZeroesTheRest) {
  // Entries that are negative or not numbers become 0 instead of being dropped, so 20 keeps its
  // fourth place; in a pattern the place decides between pause and vibration.
  EXPECT_EQ(Vibration::ParsePattern(" 10, -5, x ,20 "), (std::vector<std::int64_t>{10, 0, 0, 20}));
  // Blank text gives no entries at all, not a single 0.
  EXPECT_TRUE(Vibration::ParsePattern("  ").empty());
}

}  // namespace
}  // namespace ZIDeroRor
