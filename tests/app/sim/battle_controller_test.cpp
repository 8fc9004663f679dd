/*
 * Drives whole battles through a simulated game and reads the state of the level control after a
 * number of frames. A frame stands for 1/64 s, so 64 of them make a second. The game is created
 * once for the suite and shared, and SetUp returns it to the stopped state; call counts therefore
 * carry over between tests and are compared as differences. Touches, events and announcements take
 * effect in the frames run after them.
 */
#include <gtest/gtest.h>

#include "app/sim/sim_runner.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/records/battling_unit.h"
#include "battle/records/entity_data_unit.h"
#include "battle/route/alpha_mix.h"
#include "battle/route/camera_control.h"
#include "battle/route/level_manager.h"
#include "battle/route/reveal_brush.h"
#include "data/player/data_player.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/battle_game.h"

namespace Ombrel {
namespace {

using Testing::BattleGame;

class BattleControllerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game = new BattleGame(); }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  // Quits a battle that an earlier test left running, for instance when a failed assertion
  // returned before that test's own Quit.
  void SetUp() override {
    ASSERT_NE(game->Control(), nullptr) << "the level procedure was not reached";
    if (game->Control()->battleState != BattleState::Stop) game->Quit();
  }
  static long Calls(const std::string& name) {
    auto it = game->display->calls().find(name);
    return it == game->display->calls().end() ? 0 : it->second;
  }
  static inline BattleGame* game = nullptr;
};

TEST_F(BattleControllerTest, BattlingWaitsForTheHeadAndTheDisplayAndASecondStartIsRefused) {
  LevelControl* control = game->Control();
  // Two seconds pass without the display's announcement: the head is already placed, but the state
  // stays Stop until Announce.
  game->Start(1);
  game->Frames(64 * 2);
  ASSERT_FALSE(control->Units().empty()) << "the head stands";
  EntityUnitLogicBase* head = control->Units().front();
  ASSERT_NE(head->entityDataUnit, nullptr);
  EXPECT_FLOAT_EQ(head->entityDataUnit->BattlingUnit->AttackBase,
                  float(control->dataPlayer->CalculateCaptainPower()));
  EXPECT_EQ(head->transform().position(), BattleRoute::kStartPos);
  EXPECT_NEAR(head->transform().rotation(), -29.45f, 0.01f);
  // The camera on this 750 x 1560 screen: widened to the start and moved to keep it in view.
  const eng::Camera* camera = control->cameraControl->mainCamera;
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->orthographicSize, 15.74f, 0.01f);
  EXPECT_NEAR(control->cameraControl->transform().position().x, -0.043f, 1e-3f);
  EXPECT_TRUE(control->IsPosInCamera(BattleRoute::kStartPos));
  EXPECT_FALSE(control->IsPosInCamera({19, 19}));
  EXPECT_EQ(control->battleState, BattleState::Stop) << "no display has announced itself";
  game->Announce();
  game->Frames(2);
  EXPECT_EQ(control->battleState, BattleState::Battling);

  const Data::StageData* stage = control->currentStage;
  game->Start(2);
  game->Frames(2);
  EXPECT_EQ(control->currentStage, stage) << "the running battle keeps its stage";
  EXPECT_EQ(control->Units().size(), 1u);
  game->Quit();
  EXPECT_EQ(control->battleState, BattleState::Stop);
  EXPECT_EQ(control->uIBattlingForm, nullptr) << "the next battle waits for its own display";

  game->Start(9999);  // no such stage: ignored
  game->Frames(2);
  EXPECT_EQ(control->battleState, BattleState::Stop);
  EXPECT_FALSE(control->shouldCheckBattlingInit);
}

TEST_F(BattleControllerTest, PauseFreezesRouteTimeAndContinueGoesOn) {
  game->StartBattling();
  LevelControl* control = game->Control();
  ASSERT_EQ(control->battleState, BattleState::Battling);
  game->Frames(64);
  game->Fire(OnBattlePauseEventsArgs::Create());
  game->Frame();  // events land after the frame's update
  // Read after the extra frame, because the frame that carries the pause still moves the route;
  // from here on the time must stay exactly equal.
  float before = control->levelMoveTime;
  game->Frames(64 * 3);
  EXPECT_EQ(control->levelMoveTime, before);
  EXPECT_EQ(control->levelBattlingData.gameSpeed, 0);
  EXPECT_TRUE(control->Units().front()->IsPause()) << "pause reaches every entity";
  game->Fire(OnBattleContinueEventsArgs::Create());
  game->Frames(64);
  // The continue event lands at the end of the first of the 64 frames, so 63 of them move: 63/64 =
  // 0.984 s, just inside the tolerance of 1/64 plus rounding.
  EXPECT_NEAR(control->levelMoveTime, before + 1.0f,
              1.0f / 64 + 1e-4f);  // a second, less the frame the event lands in
  EXPECT_FALSE(control->Units().front()->IsPause());
  // The head follows the route.
  RoutePlace place = control->CalculateCarriagePosAndRot(0);
  EXPECT_EQ(control->Units().front()->transform().position(), place.position);
  game->Quit();
}

TEST_F(BattleControllerTest, FocusFireStepFinishesOnlyAfterAFullHold) {
  game->StartBattling();
  LevelControl* control = game->Control();
  ASSERT_EQ(control->battleState, BattleState::Battling);
  auto& guide = control->dataPlayer->userData.GuideInfo;
  const eng::Vec2 field{375, 900};
  struct Case {
    int64_t pointer;
    int frames;
    bool finishes;
    eng::PointerPhase end;
  };
  // The rows sit on both sides of each limit: 96 / 64 = 1.5 s for touch and 128 / 64 = 2 s for the
  // mouse, with one frame less falling short.
  const Case cases[] = {
      {0, 95, false, eng::PointerPhase::Up},      // touch 1.484 s
      {0, 96, false, eng::PointerPhase::Cancel},  // a cancelled touch never finishes it
      {0, 96, true, eng::PointerPhase::Up},       // touch 1.5 s
      {eng::PointerEvent::kMouseId, 127, false, eng::PointerPhase::Up},  // mouse 1.984 s
      {eng::PointerEvent::kMouseId, 128, true, eng::PointerPhase::Up},   // mouse 2 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer " << c.pointer << " frames " << c.frames);
    // Cleared for each row, so that a step finished by an earlier one does not count as done.
    guide.Set(GuideStep::FocusFire, false);
    long finished = Calls("FinishFocusFireGuide"), hidden = Calls("HideCrossHair");
    game->Touch(eng::PointerPhase::Down, c.pointer, field);
    game->Frame();
    EXPECT_TRUE(control->PlayerIsTouch);
    EXPECT_FALSE(control->PlayerIsTouchUI);
    // Both branches hold for c.frames frames in total: 1 + 1 + (frames - 2) with a move, 1 +
    // (frames - 1) without. The move of 5 shows that a small drag does not restart the hold.
    if (c.pointer >= 0) {
      game->Touch(eng::PointerPhase::Move, c.pointer, field + eng::Vec2{5, 0});
      game->Frame();
      EXPECT_EQ(control->PlayerTouchPos, (field + eng::Vec2{5, 0}));
      game->Frames(c.frames - 2);
    } else {
      game->Frames(c.frames - 1);
    }
    game->Touch(c.end, c.pointer, field);
    game->Frame();
    EXPECT_FALSE(control->PlayerIsTouch);
    EXPECT_EQ(Calls("FinishFocusFireGuide") - finished, c.finishes ? 1 : 0);
    // The cross hair is hidden once per touch, whether the hold was finished, too short or
    // cancelled.
    EXPECT_EQ(Calls("HideCrossHair") - hidden, 1);
    game->Frames(2);
  }
  game->Quit();
}

TEST_F(BattleControllerTest, TheMaskIsPaintedAlongTheRouteAndOneMaskOutlivesEachStart) {
  // Frames are not drawn, but the mask is painted through the renderer.
  game->host().world().SetService<eng::Renderer>(&game->host().renderer());
  // Weak pointers watch the textures without keeping them alive, which the expired() checks at the
  // end depend on.
  std::vector<std::weak_ptr<eng::Texture>> masks;
  for (int start = 0; start < 3; ++start) {
    game->StartBattling();
    LevelControl* control = game->Control();
    ASSERT_EQ(control->battleState, BattleState::Battling);
    masks.push_back(control->levelManager->alphaMix->renderTexture);
    if (start == 2) {
      // Twenty seconds of route go by before the points at 5, 10 and 15 are sampled, so the brush
      // should have passed them.
      game->Frames(64 * 20);
      const eng::Texture& mask = *control->levelManager->alphaMix->renderTexture;
      eng::Renderer& renderer = game->host().renderer();
      auto pixel = [&](eng::Vec2 world) {
        int x = 0, y = 0;
        RevealBrush::MaskPixel(world, mask.width(), mask.height(), x, y);
        eng::Color c{};
        EXPECT_TRUE(renderer.ReadTargetPixel(mask, x, y, c));
        return c;
      };
      const eng::Color brush = control->levelManager->alphaMix->brushColor;
      for (float t : {5.0f, 10.0f, 15.0f}) {
        eng::Color c = pixel(control->route().FollowPoint(t));
        EXPECT_NEAR(c.r, brush.r, 0.02f) << t;
        EXPECT_NEAR(c.b, brush.b, 0.02f) << t;
      }
      // A point off the route keeps the blank colour, which rules out a mask filled as a whole.
      eng::Color untouched = pixel({0, -9});
      EXPECT_NEAR(untouched.b, control->levelManager->alphaMix->blankColor.b, 0.02f);
    }
    game->Quit();
  }
  game->Frames(2);
  // The masks of the first two starts are released, while the latest one is still held after Quit.
  EXPECT_TRUE(masks[0].expired());
  EXPECT_TRUE(masks[1].expired());
  EXPECT_FALSE(masks[2].expired());
  // The game is shared by the suite, so the renderer is taken out of the world again.
  game->host().world().SetService<eng::Renderer>(nullptr);
}

}  // namespace
}  // namespace Ombrel
