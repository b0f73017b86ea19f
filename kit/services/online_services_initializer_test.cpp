// The vendor's online services at start-up: a finished start is a success, a
// failed one an error with its message, and Init completes either way.

#include "kit/services/online_services_initializer.hpp"

#include <gtest/gtest.h>

#include "engine/sdk/online_services.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class OnlineServicesInitializerTest : public EngineFixture {
 protected:
  // The vendor's state is static and outlives the fixture, so a failure set here would otherwise
  // reach later tests.
  ~OnlineServicesInitializerTest() override { engine::sdk::OnlineServices::Reset(); }
};

TEST_F(OnlineServicesInitializerTest, AFinishedStartIsASuccessAndAFailedOneAnErrorNeverBoth) {
  const struct {
    const char* name;
    std::optional<std::string> failure;
    int successes;
    std::vector<std::string> errors;
  } cases[] = {
      {"started", std::nullopt, 1, {}},
      {"failed", "no network", 0, {"no network"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a clean vendor, because the last check wants exactly one recorded
    // start, this case's own.
    engine::sdk::OnlineServices::Reset();
    engine::sdk::OnlineServices::SetFailure(c.failure);
    // A new initialiser for each case keeps the former case's listeners, which refer to locals
    // already gone, from being raised.
    OnlineServicesInitializer initializer;
    int successes = 0;
    std::vector<std::string> errors;
    initializer.OnSuccess.Add(std::function<void()>([&] { ++successes; }));
    initializer.OnError.Add(std::function<void(const std::string&)>([&](const std::string& e) { errors.push_back(e); }));
    engine::Task<void> init = initializer.Init();
    // ASSERT, because the checks below mean nothing while Init is still running.
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    EXPECT_TRUE(init.IsCompletedSuccessfully()) << "the start-up never fails on the vendor";
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(errors, c.errors);
    // Holds for the failed case too: the environment is recorded even when the start then fails.
    EXPECT_EQ(engine::sdk::OnlineServices::Environments(), std::vector<std::string>{"production"});
  }
}

}  // namespace
