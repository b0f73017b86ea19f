/*
 * Runs the manager and its pools on small hand-made templates, stepping the engine by a fixed
 * frame time so that effects stop at known frames. Start wires a library and a one-row colour
 * table into a new manager and waits for its initialisation; the tests then take effects, play
 * them and read the pool counts. The last test builds a pool directly, to use a smaller idle limit
 * than the manager's. Messages are checked through the fixture's log, which is cleared where an
 * earlier entry could satisfy a later check.
 */
#include "game/ui/vfx_manager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/ui/particle_system_callback.hpp"
#include "game/ui/vfx_test_support.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::VFX {
namespace {

using engine::Color;
using engine::ParticleSystem;

// Seconds per frame. Frame counts below follow from it: an effect of 0.5 s is over after 6 frames
// (0.6 s), one of 0.2 s after 4 (0.4 s).
constexpr double kDt = 0.1;

// A merge effect of `duration` seconds with its six layers.
engine::Template<ParticleSystem> MergeTemplate(float duration) {
  return {"Merge", [duration](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create("Merge", parent);
            auto* system = root->AddComponent<ParticleSystem>();
            system->main.duration = duration;
            auto* merge = root->AddComponent<MergeParticle>();
            // Pointers to the component's six fields, so that one loop can create a child system
            // for each and store it. The tint test reads the start colour of all six, so none may
            // stay null.
            ParticleSystem** layers[] = {&merge->circleSoftParticle, &merge->smallStarParticle,
                                         &merge->glowParticle,       &merge->glitterStarParticle,
                                         &merge->smallShineParticle, &merge->anticipationParticle};
            for (ParticleSystem** layer : layers)
              *layer = engine::GameObject::Create("Layer", root)->AddComponent<ParticleSystem>();
            return system;
          }};
}

engine::Template<ParticleSystem> BurstTemplate(const char* name, float duration) {
  return {name, [name, duration](engine::GameObject* parent) {
            auto* system = engine::GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
            system->main.duration = duration;
            return system;
          }};
}

// The green part rises by 0.1 from one colour to the next (0, 0.1, up to 0.5), so a colour applied
// to the wrong layer fails the comparison.
MergeParticleColorSetting RedRow() {
  return {ContentColor::Red,    Color(1, 0, 0, 1),    Color(1, 0.1f, 0, 1), Color(1, 0.2f, 0, 1),
          Color(1, 0.3f, 0, 1), Color(1, 0.4f, 0, 1), Color(1, 0.5f, 0, 1)};
}

class VFXManagerTest : public EngineFixture {
 protected:
  VFXManager* Start(std::vector<VFX> entries) {
    auto library = std::make_shared<VFXLibrary>();
    library->VFXs = std::move(entries);
    auto config = std::make_shared<MergeParticleConfig>();
    config->ColorSettings = {RedRow()};
    auto* manager = engine::GameObject::Create("VFXManager")->AddComponent<VFXManager>();
    // Library and colour table must be set before Init, since OnInited builds its pools from the
    // library; set later, it would leave the map empty.
    manager->vfxLibrary = library;
    manager->mergeParticleConfig = config;
    engine::Task<void> init = manager->Init();
    // OnInited yields once, so frames have to run before the task can complete.
    EXPECT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    return manager;
  }
  VFXManager* StartDefault() {
    return Start({{VFXType::Merge, MergeTemplate(0.5f)}, {VFXType::BlueDoorBreak, BurstTemplate("Door", 0.3f)}});
  }
};

TEST_F(VFXManagerTest, AMergeEffectComesTintedFromItsPoolAndGoesBackIdleWhenItStops) {
  VFXManager* manager = StartDefault();
  ParticleSystem* effect = manager->GetMergeParticle(ContentColor::Red);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->gameObject().activeSelf());
  EXPECT_EQ(effect->gameObject().parent()->name(), "Merge");
  EXPECT_EQ(effect->gameObject().parent()->parent(), &manager->gameObject());
  const auto* merge = effect->gameObject().GetComponent<MergeParticle>();
  const MergeParticleColorSetting red = RedRow();
  EXPECT_EQ(merge->circleSoftParticle->main.startColor, red.CirCleSoftColor);
  EXPECT_EQ(merge->smallStarParticle->main.startColor, red.SmallStarColor);
  EXPECT_EQ(merge->glowParticle->main.startColor, red.GlowColor);
  EXPECT_EQ(merge->glitterStarParticle->main.startColor, red.GlitterStarColor);
  EXPECT_EQ(merge->smallShineParticle->main.startColor, red.SmallShineColor);
  EXPECT_EQ(merge->anticipationParticle->main.startColor, red.AnticipationColor);

  effect->Play();
  // Six frames are 0.6 s, past the 0.5 s duration: the system stops, its callback releases it, and
  // the release deactivates the object.
  RunFrames(6, kDt);
  EXPECT_FALSE(effect->gameObject().activeSelf());
  const std::shared_ptr<ParticleSystemPool>& pool = manager->particlePool.at(VFXType::Merge);
  EXPECT_EQ(pool->CountInactive(), 1);
  // The idle instance is handed out again, so the total stays at 1 after two takes.
  EXPECT_EQ(manager->GetMergeParticle(ContentColor::Red), effect) << "reused, not made again";
  EXPECT_EQ(pool->CountAll(), 1);
}

TEST_F(VFXManagerTest, TwoMergesInQuickSuccessionPlayTogetherAndBothReturn) {
  VFXManager* manager = StartDefault();
  ParticleSystem* first = manager->GetMergeParticle(ContentColor::Red);
  first->Play();
  // The second effect starts 0.2 s after the first. Two frames later they are at 0.4 s and 0.2 s,
  // both short of 0.5 s; five more bring them to 0.9 s and 0.7 s, so both have stopped and are
  // idle.
  RunFrames(2, kDt);
  ParticleSystem* second = manager->GetMergeParticle(ContentColor::Red);
  // The first is still in use, so the pool has no idle instance and must make another.
  ASSERT_NE(second, first);
  second->Play();
  RunFrames(2, kDt);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  RunFrames(5, kDt);
  EXPECT_EQ(manager->particlePool.at(VFXType::Merge)->CountInactive(), 2);
}

TEST_F(VFXManagerTest, MissingPiecesGiveNoEffectAndTakeNothing) {
  VFXManager* manager = StartDefault();
  const std::shared_ptr<ParticleSystemPool>& merges = manager->particlePool.at(VFXType::Merge);

  // The table holds a red row and nothing else. The colour check comes before the pool is asked,
  // hence the total of 0 below.
  EXPECT_EQ(manager->GetMergeParticle(ContentColor::Cyan), nullptr);
  EXPECT_TRUE(log.Contains("No color setting found for color Cyan"));
  EXPECT_EQ(merges->CountAll(), 0) << "nothing taken from the pool";

  EXPECT_EQ(manager->GetParticle(VFXType::BoxPlateBreak), nullptr);
  EXPECT_TRUE(log.Contains("VFX pool for type BoxPlateBreak not found!"));

  // A stray effect handed back for a kind without a pool goes away.
  ParticleSystem* stray = engine::GameObject::Create("Stray")->AddComponent<ParticleSystem>();
  // A handle turns empty once its object is destroyed, which a raw pointer could not show.
  engine::Handle<ParticleSystem> strayHandle(stray);
  log.Clear();
  manager->ReleaseParticle(VFXType::BoxBaseBreak, stray);
  EXPECT_TRUE(log.Contains("VFX pool for type BoxBaseBreak not found!"));
  // Destroy takes effect later in the frame, so a step must pass before the handle is checked.
  Step();
  EXPECT_FALSE(strayHandle);

  // Immediate destruction, so that the old singleton is gone before Start adds the next one in the
  // same frame. The merges reference points into the old manager's map and must not be used from
  // here on.
  engine::DestroyImmediate(&manager->gameObject());  // one manager at a time
  VFXManager* withoutMerge = Start({{VFXType::BlueDoorBreak, BurstTemplate("Door", 0.3f)}});
  log.Clear();
  EXPECT_EQ(withoutMerge->GetMergeParticle(ContentColor::Red), nullptr);
  // One failed request logs twice: the lookup names the missing kind, then the merge request
  // reports that it got nothing.
  EXPECT_TRUE(log.Contains("VFX pool for type Merge not found!"));
  EXPECT_TRUE(log.Contains("Cannot get particle from pool"));
}

TEST_F(VFXManagerTest, AKindListedTwiceIsReportedAndItsFirstEntryKept) {
  VFXManager* manager = Start({{VFXType::BlueDoorBreak, BurstTemplate("FirstDoor", 0.3f)},
                               {VFXType::BlueDoorBreak, BurstTemplate("SecondDoor", 0.3f)}});
  ASSERT_TRUE(manager->IsInitedSingleton());
  EXPECT_TRUE(
      log.Contains("VFX library lists BlueDoorBreak more than once; "
                   "its first entry is kept"));
  EXPECT_EQ(manager->particlePool.size(), 1u);
  ParticleSystem* door = manager->GetParticle(VFXType::BlueDoorBreak);
  ASSERT_NE(door, nullptr);
  // The name shows which template was used: the instance carries its template's name plus the
  // clone suffix.
  EXPECT_EQ(door->name(), "FirstDoor(Clone)");
  // The repeated entry is skipped before its holder is created, so no empty second child is left
  // behind.
  EXPECT_EQ(manager->gameObject().childCount(), 1u) << "one holder";
}

TEST_F(VFXManagerTest, AFullPoolDestroysExtrasAndRefusesAnIdleInstance) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // Room for 2 idle instances, with 3 in use at once. The pool must be made by make_shared, or the
  // instances could not find their way back to it.
  auto pool = std::make_shared<ParticleSystemPool>(BurstTemplate("Puff", 0.2f), holder, nullptr, nullptr, nullptr,
                                                   nullptr, 1, 2);
  std::vector<engine::Handle<ParticleSystem>> taken;
  for (int i = 0; i < 3; ++i) {
    ParticleSystem* puff = pool->Get();
    EXPECT_EQ(puff->main.stopAction, engine::ParticleSystemStopAction::Callback);
    EXPECT_NE(puff->gameObject().GetComponent<ParticleSystemCallback>(), nullptr);
    puff->Play();
    taken.emplace_back(puff);
  }
  RunFrames(4, kDt);
  EXPECT_EQ(pool->CountInactive(), 2);
  EXPECT_EQ(pool->CountAll(), 2);
  // All three stop within the four frames. The first two fill the idle places, the third is
  // destroyed, and the total drops from 3 to 2.
  EXPECT_FALSE(taken[2]) << "the third came back to a full pool";
  EXPECT_EQ(holder->childCount(), 2u);

  // This instance is already idle. The second release must be refused, or the same effect could be
  // handed to two callers.
  pool->Release(taken[0].get());
  EXPECT_TRUE(log.ContainsPart("already been released"));
  EXPECT_EQ(pool->CountInactive(), 2);
}

}  // namespace
}  // namespace Velmora::VFX
