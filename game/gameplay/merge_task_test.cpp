/*
 * Runs merges on a test board with real camera, effect, particle, haptics and audio objects, and
 * checks positions, timing and order of reports. The fixture's SetUp builds these services, CarAtX
 * places parked cars, and Merge makes a task whose callbacks write to the shared events list. The
 * star listener writes to the same list, so one comparison covers the order across callbacks and
 * broadcasts. Tests then advance the engine by time, by condition or by a single step.
 */
#include "game/gameplay/merge_task.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "game/ui/vfx_test_support.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

using ZIDeroRor::HapticType;
using ZIDeroRor::QDHapticsManager;
using ZIDeroRor::SoundType;

// Global because OnCollectStar is a plain function with no fixture to write to; SetUp empties it
// for each test.
std::vector<std::string> events;
void OnCollectStar(int stars) { events.push_back("stars " + std::to_string(stars)); }

// The reward flight's icon: an image and an amount label.
engine::Template<ZIDeroRor::UI::ItemUI> IconTemplate() {
  return {"ItemUI", [](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("ItemUI", parent);
            auto* view = object->AddComponent<ZIDeroRor::UI::ItemUI>();
            view->itemSprite = object->AddComponent<engine::Image>();
            view->quantity = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

class MergeFixture : public BoardFixture {
 protected:
  // The fixture keeps plain pointers to objects that live in the engine's world.
  engine::Camera* camera = nullptr;
  VFX::VFXManager* vfx = nullptr;
  Particles::VelmoraParticleSystem* particles = nullptr;
  // A member rather than a local of SetUp, because the particle system keeps a pointer to it.
  ZIDeroRor::Data::ItemSO catalogue;
  engine::GameObject* container = nullptr;
  QDHapticsManager* haptics = nullptr;
  ZIDeroRor::AudioManager* audio = nullptr;

  void SetUp() override {
    BoardFixture::SetUp();
    events.clear();
    camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // Ten units off the plane z = 0 on which CarAtX puts the cars.
    camera->transform().SetPosition({0, 0, -10});
    vfx = VFX::Testing::StartVFXManager(engine);
    particles = engine::GameObject::Create("Particles")->AddComponent<Particles::VelmoraParticleSystem>();
    catalogue.items = {{ZIDeroRor::Data::ItemType::Star, "star", "star-glow", ""}};
    particles->itemSOConfig = &catalogue;
    engine::GameObject* icons = engine::GameObject::CreateUI("Icons");
    auto* pool = icons->AddComponent<ZIDeroRor::UI::ItemUIPool>(IconTemplate());
    particles->itemUISpawner = icons->AddComponent<ZIDeroRor::UI::ItemUISpawner>();
    particles->itemUISpawner->pool = pool;
    container = engine::GameObject::CreateUI("Flights");
    particles->particleContainer = &container->transform();
    haptics = engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>();
    audio = engine::GameObject::Create("Audio")->AddComponent<ZIDeroRor::AudioManager>();
    ListenerManager::Instance().Register(ListenType::CollectStar, Listener(&OnCollectStar));
  }
  // The listener manager is reached through a global instance, so a listener left behind would
  // record the stars twice in the next test.
  void TearDown() override { ListenerManager::Instance().Unregister(ListenType::CollectStar, Listener(&OnCollectStar)); }

  // All cars share y = -3, so heights in the tests are -3 plus the lift.
  Car* CarAtX(float x, char color = 'R') {
    Car* car = board.carFactory->GetCar(CarOf(color));
    car->transform().SetPosition({x, -3, 0});
    car->SetState(CarState::Settled);
    return car;
  }
  std::shared_ptr<MergeTask> Merge(int stars = 1) {
    auto config = std::make_shared<GamePlayConfig>();
    config->numStarEarnWhenMergeCar = stars;
    // The null animation config selects the code defaults, on which every distance and time
    // expected below depends.
    auto task = std::make_shared<MergeTask>(nullptr, config, engine::Handle<engine::Camera>(camera));
    task->OnMergeCompleteCallback.Add([](MergeTask*, const std::vector<Car*>& cars) {
      events.push_back("complete " + std::to_string(cars.size()));
    });
    task->OnDispose.Add([](MergeTask*) { events.push_back("dispose"); });
    return task;
  }
};

TEST_F(MergeFixture, NeighbouringCarsLiftLeanAndMeetBesideTheMiddleCar) {
  // The parking area hands the completing car first.
  Car* right = CarAtX(1);
  // The middle car stands second in the list but is chosen by position, not by its place in the
  // list.
  Car* middle = CarAtX(0);
  Car* left = CarAtX(-1);
  auto task = Merge();
  task->PerformMerge({right, middle, left}).Forget();
  // Checked before any frame has run: the state is set as soon as the merge is started.
  for (Car* car : {right, middle, left}) EXPECT_EQ(car->State, CarState::Merging);

  // Exactly the default lift time. The side cars still hold their lean, since turning back waits
  // for the 0.03 s stretch of the next phase.
  engine.RunFor(0.1);
  EXPECT_NEAR(middle->transform().position().y, -3 + 0.7f, 1e-4);
  // The side cars rise by 0.7 * 0.7 = 0.49.
  EXPECT_NEAR(left->transform().position().y, -3 + 0.49f, 1e-4);
  EXPECT_NEAR(left->transform().rotationZ(), 15, 1e-3);
  EXPECT_NEAR(right->transform().rotationZ(), -15, 1e-3);

  // The first event is the completion report, so from here on the cars are in their final pose.
  ASSERT_TRUE(engine.RunUntil([&] { return !events.empty(); }, 2));
  const engine::Vector3 point{0, -3 + 0.7f, 0};
  // Each side car ends 0.05 from the middle car's x, on the side it came from.
  EXPECT_NEAR(left->transform().position().x, point.x - 0.05f, 1e-4);
  EXPECT_NEAR(right->transform().position().x, point.x + 0.05f, 1e-4);
  EXPECT_NEAR(left->transform().position().y, point.y, 1e-4);
  EXPECT_NEAR(left->transform().rotationZ(), 0, 1e-3);
  // The two halves come from different settings: SideCarFinalScale for the side car,
  // CleanupFinalScale for the middle one.
  EXPECT_NEAR(left->transform().localScale.x, 0.5f, 1e-4);
  EXPECT_NEAR(middle->transform().localScale.x, 0.5f, 1e-4);
  for (Car* car : {right, middle, left}) EXPECT_FALSE(car->gameObject().activeSelf()) << "hidden";
}

TEST_F(MergeFixture, ReportsTheCarsThenBroadcastsAndFliesTheStarsAndEndsOneFrameLater) {
  Car* a = CarAtX(2, 'B');
  Car* b = CarAtX(1, 'B');
  Car* c = CarAtX(0, 'B');
  auto task = Merge(2);
  // The expected time is 0.1 s of lift, 0.17 s of converging (0.07 delay + 0.1 scale-up) and 0.2 s
  // of clean-up, 0.47 s together. The tolerance is one frame at 60 per second.
  const double start = engine::Time::time();
  task->PerformMerge({a, b, c}).Forget();
  ASSERT_TRUE(engine.RunUntil([&] { return !events.empty(); }, 2));
  // About 0.47 s with the default timings.
  EXPECT_NEAR(engine::Time::time() - start, 0.47, 1.0 / 60);
  // Both entries come from the same resumption of the merge, and the missing "dispose" shows that
  // the end waits for a later frame.
  EXPECT_EQ(events, (std::vector<std::string>{"complete 3", "stars 2"}));

  const auto effects = VFX::Testing::EffectsOf(*vfx, VFX::VFXType::Merge);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(effects[0]->isPlaying());
  EXPECT_EQ(effects[0]->gameObject().GetComponent<VFX::MergeParticle>()->glowParticle->main.startColor,
            vfx->mergeParticleConfig->GetColorSetting(ContentColor::Blue)->GlowColor);
  // The cars stand at 2, 1 and 0, so the middle one is at x = 1.
  EXPECT_NEAR(effects[0]->transform().position().x, 1, 1e-4) << "at the middle car";
  EXPECT_EQ(haptics->Played(), (std::vector<HapticType>{HapticType::LIGHT}));
  EXPECT_EQ(audio->Played(), (std::vector<SoundType>{SoundType::CarMerge, SoundType::ParticleHit}));
  // One star icon, whatever the stars, sets off from the merge's screen point.
  ASSERT_EQ(container->childCount(), 1u);
  const auto* star = container->GetChild(0)->GetComponent<ZIDeroRor::UI::ItemUI>();
  EXPECT_TRUE(star->gameObject().activeSelf());
  EXPECT_EQ(star->itemSprite->sprite, "star");
  EXPECT_EQ(star->RectTransform()->sizeDelta, (engine::Vector2{150, 150}));
  // Projected through the same camera from the raised meeting point, y = -3 + 0.7, not from where
  // the cars were parked.
  const engine::Vector3 expected = camera->WorldToScreenPoint({1, -3 + 0.7f, 0});
  EXPECT_NEAR(star->transform().position().x, expected.x, 1e-2);
  EXPECT_NEAR(star->transform().position().y, expected.y, 1e-2);

  Step();
  EXPECT_EQ(events.back(), "dispose");
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(MergeFixture, WithoutEffectsOrParticlesTheStarsAreStillBroadcast) {
  // With both managers destroyed the effect and the star flight are skipped, while the reports and
  // the broadcast must come in the same order.
  engine::DestroyImmediate(&vfx->gameObject());
  engine::DestroyImmediate(&particles->gameObject());
  auto task = Merge();
  task->PerformMerge({CarAtX(1), CarAtX(0), CarAtX(-1)}).Forget();
  // More than twice the 0.47 s a merge takes, so the final dispose is included.
  engine.RunFor(1);
  EXPECT_EQ(events, (std::vector<std::string>{"complete 3", "stars 1", "dispose"}));
}

TEST_F(MergeFixture, AStoppedMergeReportsNothing) {
  Car* a = CarAtX(1);
  Car* b = CarAtX(0);
  Car* c = CarAtX(-1);
  auto task = Merge();
  task->PerformMerge({a, b, c}).Forget();
  // The lift ends at 0.1 s and the converge phase at 0.27 s, so the stop falls in the middle of
  // converging.
  engine.RunFor(0.2);
  task->Stop();
  // Long enough for the rest of the merge to have played and reported, had it not been stopped.
  engine.RunFor(1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(task->HasReportedCars());
}

TEST_F(MergeFixture, TheMiddleCarIsTheOneNearestTheCentroidAndTheEarlierOnATie) {
  Car* first = CarAtX(0);
  Car* second = CarAtX(2);
  Car* far = CarAtX(1);
  // The centroid is x = 1, y = (-3 - 3 + 5) / 3 = -0.33. The first two cars are both about 2.85
  // away and this one 5.33, so only the list order decides between the two.
  far->transform().SetPosition({1, 5, 0});
  EXPECT_EQ(MergeTask::GetMiddleCar({first, second, far}), first);
  EXPECT_EQ(MergeTask::GetMiddleCar({second, first, far}), second);
  // Two cars are equally far from their centroid, so the first is returned without measuring.
  EXPECT_EQ(MergeTask::GetMiddleCar({second, first}), second) << "with two cars, the first";
  EXPECT_EQ(MergeTask::GetMiddleCar({}), nullptr);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
