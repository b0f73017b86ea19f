#pragma once
// The fixture of every test that needs the loop: a fresh engine with a fixed
// seed and a captured log. Drive time with engine.Step / RunFrames / RunFor;
// never sleep.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

class EngineFixture : public ::testing::Test {
 protected:
  engine::CapturedLog log;
  engine::Engine engine{engine::Engine::Options{.firstScene = "Main", .seed = 12345}};

  void Step(double dt = engine::Engine::kFrame60) { engine.Step(dt); }
  void RunFrames(int frames, double dt = engine::Engine::kFrame60) { engine.RunFrames(frames, dt); }
};
