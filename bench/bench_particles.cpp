// One frame of the loop with a hundred reward icons in flight (a curved
// flight of 100 icons from the pooled item views), beside a flat peer that
// moves a hundred plain points along the same pop-out and Catmull-Rom curve
// with the same eases; "ns" and "peer_ns" are per frame.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/flat_peer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/ease.hpp"
#include "game/ui/particle_catmull_item_ui_task.hpp"
#include "kit/ui/item_ui_spawner.hpp"

namespace {

using engine::Vector3;
constexpr int kIcons = 100;
constexpr int kFramesPerFlight = 60;
constexpr double kFrame = engine::Engine::kFrame60;

engine::Template<ZIDeroRor::UI::ItemUI> ViewTemplate() {
  return {"ItemUI", [](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("ItemUI", parent);
            auto* view = object->AddComponent<ZIDeroRor::UI::ItemUI>();
            view->itemSprite = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
            view->quantity = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

// The peer: each icon a plain record moved by the same timings and eases.
struct FlatIcon {
  Vector3 start, popOut, bend, end, at;
  float wait = 0, scale = 0.5f;
};

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (-p0 + p1 * 3 - p2 * 3 + p3) * t3) * 0.5f;
}

void AdvanceFlat(std::vector<FlatIcon>& icons, float time) {
  for (FlatIcon& icon : icons) {
    const float t = time - icon.wait;
    if (t < 0) continue;
    if (t < 0.35f) {
      icon.scale = 0.5f + 0.5f * engine::Evaluate(engine::Ease::OutBack, t / 0.35f);
      icon.at = Vector3::Lerp(icon.start, icon.popOut, engine::Evaluate(engine::Ease::OutBack, t / 0.3f));
      continue;
    }
    const float u = engine::Evaluate(engine::Ease::InOutQuad, (t - 0.35f) / 0.6f);
    // Two legs of equal share: pop-out to bend, bend to end.
    if (u < 0.5f)
      icon.at = CatmullRom(icon.popOut * 2 - icon.bend, icon.popOut, icon.bend, icon.end, u * 2);
    else
      icon.at = CatmullRom(icon.popOut, icon.bend, icon.end, icon.end * 2 - icon.bend, u * 2 - 1);
  }
}

void BM_FrameWithAHundredIconsInFlight(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject* holder = engine::GameObject::CreateUI("Spawner");
  auto* pool = holder->AddComponent<ZIDeroRor::UI::ItemUIPool>(ViewTemplate());
  auto* spawner = holder->AddComponent<ZIDeroRor::UI::ItemUISpawner>();
  spawner->pool = pool;
  engine::GameObject* container = engine::GameObject::CreateUI("Particles");

  Velmora::Particles::ParticleItemUITaskParams params;
  params.SpawnAmount = kIcons;
  params.SpawnRandomizeOffset = 150;
  params.StartPosition = {0, 0, 0};
  params.EndPosition = {300, 1800, 0};
  params.ParentTransform = &container->transform();
  params.ItemIcon = "coin";
  params.SizeDelta = {100, 100};
  const engine::AnimationCurve bend({{0, -0.3f}, {1, 0.3f}});
  Velmora::Particles::ParticleTaskHandle flight;

  std::vector<FlatIcon> flat(kIcons);
  for (int i = 0; i < kIcons; ++i) {
    FlatIcon& icon = flat[static_cast<std::size_t>(i)];
    icon.start = params.StartPosition;
    icon.popOut = params.StartPosition + engine::Random::insideUnitSphere() * 150;
    icon.end = params.EndPosition;
    icon.bend = (icon.popOut + icon.end) / 2 + Vector3{40, 0, 0};
    icon.wait = static_cast<float>(i) * 0.05f;
  }
  float flatTime = 0;

  bench::RunBesidePeer(
      state, kFramesPerFlight, [&] { engine.Step(kFrame); },
      [&] {
        flatTime = flatTime > 5 ? 0 : flatTime + static_cast<float>(kFrame);
        AdvanceFlat(flat, flatTime);
        benchmark::DoNotOptimize(flat.data());
      },
      [&] {
        // A fresh burst of a hundred icons, every one of them out of the pool.
        flight.Kill(false);
        flight = Velmora::Particles::ParticleTaskHandle(
            std::make_shared<Velmora::Particles::Task::ParticleCatmullItemUITask>(params, bend, bend, spawner));
        flight.Play().Forget();
        engine.Step(kFrame);
      });
  flight.Kill(false);
  if (pool->Pool()->CountInactive() != pool->Pool()->CountAll()) state.SkipWithError("a view did not come back");
  state.counters["icons"] = kIcons;
}
BENCHMARK(BM_FrameWithAHundredIconsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
