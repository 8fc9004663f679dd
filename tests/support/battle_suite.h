#pragma once
// A test suite on one headless game (BattleGame) shared by its tests: each test parks a fresh
// battle (BattleFixture) with the train hidden, so only what the test places acts.
#include <gtest/gtest.h>

#include <memory>

#include "support/battle_fixture.h"

namespace Ombrel::Testing {

class BattleSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game = new BattleGame(); }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(game->Control(), nullptr) << "the level procedure was not reached";
    battle = std::make_unique<BattleFixture>(*game);
    ASSERT_NE(battle->Park(), nullptr);
    battle->HideTrain();
  }
  void TearDown() override { battle.reset(); }

  static inline BattleGame* game = nullptr;
  std::unique_ptr<BattleFixture> battle;
};

}  // namespace Ombrel::Testing
