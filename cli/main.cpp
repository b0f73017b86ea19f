// velmora: the command-line front end. It drives the same game code a device
// would, through the same calls, and reads state only through queries.

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "cli/level_command.hpp"
#include "cli/play_command.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/time/application.hpp"
#include "kit/core/game_updater.hpp"

namespace {

std::atomic<bool> g_interrupted{false};

// Runs the loop against the wall clock at the target frame rate.
int RunLoop(double seconds) {
  std::signal(SIGINT, [](int) { g_interrupted = true; });
  engine::Engine engine;
  engine::Application::targetFrameRate = 60;
  engine::GameObject::Create("GameUpdater")->AddComponent<GameUpdater>(1.0f);
  int secondTicks = 0;
  GameUpdater::OnSecondTick.Add(std::function<void()>([&] { ++secondTicks; }));

  std::printf("velmora %s: engine loop running at %d fps%s\n", VELMORA_VERSION, engine::Application::targetFrameRate,
              seconds > 0 ? "" : " (Ctrl-C to stop)");
  std::fflush(stdout);
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(1.0 / engine::Application::targetFrameRate);
  auto last = Clock::now();
  const auto start = last;
  while (!g_interrupted && (seconds <= 0 || Clock::now() - start < std::chrono::duration<double>(seconds))) {
    std::this_thread::sleep_until(last + frame);
    const auto now = Clock::now();
    engine.Step(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  std::printf("stopped after %lld frames, %d second ticks\n", static_cast<long long>(engine::Time::frameCount()),
              secondTicks);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Velmora: a car-parking puzzle game, headless"};
  app.set_version_flag("--version", std::string("velmora ") + VELMORA_VERSION);
  double seconds = 3;
  CLI::App* run = app.add_subcommand("run", "run the engine loop (the default)");
  run->add_option("--seconds", seconds, "how long to run; 0 runs until interrupted")->check(CLI::NonNegativeNumber);
  LevelCommand level(app);
  PlayCommand play(app);
  app.require_subcommand(0, 1);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 2;
  }
  if (level.Chosen()) return level.Run();
  if (play.Chosen()) return play.Run();
  return RunLoop(seconds);
}
