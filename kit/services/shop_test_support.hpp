#pragma once
// Test helpers: a session of the shop's records on a manual device clock:
// the save store, the player record and a shop manager over `config`, each
// started; EndSession and StartSession again make a restart on the same data.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "tests/support/engine_fixture.hpp"

class ShopSessionFixture : public EngineFixture {
 protected:
  // Sunday 27 December 2026, 10:00 UTC, in a zone two hours ahead.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2026, 12, 27, 10, 0, 0, 0, engine::DateTimeKind::Utc),
      engine::TimeZone::FixedOffset(engine::TimeSpan::FromHours(2)));
  ShopConfig config;
  engine::GameObject* session = nullptr;
  ZIDeroRor::Data::UserDataManager* users = nullptr;
  ShopManager* shop = nullptr;

  ShopSessionFixture() { engine::DeviceClock::SetCurrent(clock); }
  ~ShopSessionFixture() override {
    EndSession();
    engine::DeviceClock::SetCurrent(nullptr);
  }

  // The records started under a fresh object; `level` becomes the current level.
  void StartSession(int level = 1) {
    session = engine::GameObject::Create("Session");
    auto saves = session->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, saves));
    users = session->AddComponent<ZIDeroRor::Data::UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    users->SetCurrentLevel(level);
    shop = session->AddComponent<ShopManager>();
    shop->shopConfig = &config;
    auto shopInit = shop->Init();
    ASSERT_TRUE(record_test::Finish(engine, shopInit));
  }
  void EndSession() {
    record_test::Drain();
    if (session != nullptr) engine::DestroyImmediate(session);
    session = nullptr;
    users = nullptr;
    shop = nullptr;
  }
  int Amount(ZIDeroRor::Data::ItemType type) const { return users->GetAmountItem(type); }
};
