/*
 * Plays one battle from start-up to its end and turns it into a JSON summary and a list of log
 * lines. Run puts SimForms in place of the battle's forms and subscribes to the battle's events.
 * It then runs frames until a LevelControl exists, fires the start and waits for Battling, and at
 * last works through the scenario while the battle runs. Its frames all go through the step
 * lambda, so the frame count, the virtual clock and the pending answers stay in line. The handlers
 * come off before the summary is built, and the hash covers the finished log.
 */
#include "app/sim/sim_runner.h"

#include <fmt/format.h>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/probe/probe_runner.h"
#include "app/sim/sim_policies.h"
#include "app/sim/sim_summary.h"
#include "app/sim/sim_unit_summary.h"
#include "base/events/game_events.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/level/procedure_level.h"
#include "battle/level/unit_tally.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_monster.h"
#include "engine/core/fnv1a.h"
#include "engine/core/transform.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/setting/setting_manager.h"
#include "shell/framework/entity/entity_loader.h"
#include "shell/procedures/forms/ui_agreement_form.h"

namespace Ombrel::App {

// The last line ends in a newline too. The event hash is taken over exactly this text, so a change
// of separator or line format changes the hash of an otherwise equal battle.
std::string SimRunner::EventLogText() const {
  std::string text;
  for (const std::string& line : events_) text += line + "\n";
  return text;
}

namespace {

const char* StateName(BattleState s) {
  switch (s) {
    case BattleState::Stop:
      return "Stop";
    case BattleState::Battling:
      return "Battling";
    case BattleState::Settlement:
      return "Settlement";
  }
  return "?";
}

// Gives nullptr while another procedure is current or the level procedure has no controller yet.
// Callers ask again after a frame instead of keeping the pointer, because a frame may change the
// procedure.
LevelControl* CurrentLevelControl() {
  auto* level = dynamic_cast<ProcedureLevel*>(
      fw::ModuleRegistry::Get<fw::ProcedureManager>().CurrentProcedure());
  return level ? level->levelControl : nullptr;
}

const char* PickerName(BuffPicker p) {
  switch (p) {
    case BuffPicker::First:
      return "first";
    case BuffPicker::Weighted:
      return "weighted";
    case BuffPicker::Script:
      return "script";
    case BuffPicker::None:
      return "none";
  }
  return "?";
}

// Shares of the route, in rising order: Run walks them with one index and never goes back, so an
// unsorted entry would be noted late.
constexpr std::array<float, 4> kMarks = {0.25f, 0.5f, 0.75f, 1.0f};

}  // namespace

// The same start-up as in Run, for callers that want only the controller. The lookup comes first
// in the loop's condition, so no frame is run once the controller exists. At a dt of 1/60 the
// limit of 120 s is 7200 frames.
LevelControl* StartUpToLevel(GameHost& host, double dt) {
  fw::ModuleRegistry::Get<fw::SettingManager>().SetBool(UIAgreementForm::kAgreementSetting, true);
  LevelControl* control = nullptr;
  for (long frame = 0;
       !(control = CurrentLevelControl()) && double(frame) * dt < 120 && !host.quitRequested();
       ++frame) {
    if (auto* clock = host.virtualClock()) clock->Advance(dt);
    host.Frame();
  }
  return control;
}

bool SimRunner::Run(std::string& error) {
  const auto wallStart = std::chrono::steady_clock::now();
  const double dt = options_.dt;
  long frame = 0;
  long battlingFrame = -1;
  auto now = [&] { return double(frame) * dt; };
  // Stays at 0 until Battling is reached, so start-up time does not count against maxSeconds.
  auto sinceBattling = [&] { return battlingFrame < 0 ? 0.0 : double(frame - battlingFrame) * dt; };
  // The stamp is the frame number and the simulated time, never the wall clock, so a slow machine
  // does not change the lines. Frame 90 at a dt of 1/60 begins its lines with "90 1.5000".
  auto log = [&](const std::string& what) {
    events_.push_back(fmt::format("{} {:.4f} {}", frame, now(), what));
  };

  auto display = std::make_unique<SimDisplay>(log);
  auto forms = std::make_shared<SimForms>(options_.picker, log);
  forms->SetScript(scenario_.buffScript);
  // Run keeps its own share of the forms, so the settlement and the script misses can still be
  // read after cleanUp has put the previous forms back.
  std::shared_ptr<IBattleForms> previousForms = BattleForms::Install(forms);
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();

  // The battle's events as the forms and the controller fire them.
  bool announcePending = false;
  const void* key = this;
  // Key and tag together identify a handler. The pair is returned so that cleanUp can name the
  // same handler again; a new watch needs a tag of its own.
  auto watch = [&](int id, int tag, std::function<void(void*, fw::GameEventArgs&)> f) {
    events.Subscribe(id, fw::EventHandler::Keyed(key, tag, std::move(f)));
    return std::pair{id, tag};
  };
  std::vector<std::pair<int, int>> watched = {
      watch(BattleStateChangedEventArgs::EventId, 1,
            [&](void*, fw::GameEventArgs& e) {
              auto& c = static_cast<BattleStateChangedEventArgs&>(e);
              log(fmt::format("state {} -> {}", StateName(c.StateBeforeChange),
                              StateName(c.StateAfterChange)));
            }),
      watch(StartLevelEventArgs::EventId, 2,
            [&](void*, fw::GameEventArgs& e) {
              log(fmt::format("start stage {}", static_cast<StartLevelEventArgs&>(e).StageId));
              announcePending = true;  // the display opens with the start and announces itself
            }),
      watch(OnBattlePauseEventsArgs::EventId, 3, [&](void*, fw::GameEventArgs&) { log("pause"); }),
      watch(OnBattleContinueEventsArgs::EventId, 4,
            [&](void*, fw::GameEventArgs&) { log("continue"); }),
      watch(PauseSettleLevelEventArgs::EventId, 5, [&](void*, fw::GameEventArgs&) { log("quit"); }),
      watch(UIFormOpenedEventArgs::EventId, 6,
            [&](void*, fw::GameEventArgs& e) {
              log(fmt::format("form opened {}",
                              int(static_cast<UIFormOpenedEventArgs&>(e).OpenedUIForm)));
            }),
      watch(ChangeBattleStateEventArgs::EventId, 7,
            [&](void*, fw::GameEventArgs& e) {
              log(fmt::format("change state {}",
                              StateName(static_cast<ChangeBattleStateEventArgs&>(e).TargetState)));
            }),
      watch(FinishSelectBattleBuffEventArgs::EventId, 8,
            [&](void*, fw::GameEventArgs& e) {
              log(fmt::format(
                  "buffs chosen {}",
                  static_cast<FinishSelectBattleBuffEventArgs&>(e).buffDataList.size()));
            }),
  };
  int peakEntities = 0;
  int grantsRefused = 0;
  // Has to run before Run returns: the sink and the handlers refer to local variables such as
  // frame and announcePending, which are gone afterwards.
  auto cleanUp = [&] {
    if (LevelControl* c = CurrentLevelControl()) c->battleEventSink = nullptr;
    // A keyed handler equals only another with a function: an empty one would match nothing and
    // leave these, with their references to this run, for the next battle of a campaign.
    for (auto [id, tag] : watched)
      events.Unsubscribe(id, fw::EventHandler::Keyed(key, tag, [](void*, fw::GameEventArgs&) {}));
    BattleForms::Install(previousForms);
  };

  double frameWall = 0;  // the wall seconds of the last frame
  // One simulated frame. The buff answer and the display's announcement are fired before the host
  // runs, and the clock moves first so that the frame sees its new time. The frame number rises
  // last, so lines logged during the first frame carry 0. Only the host's work is timed.
  auto step = [&] {
    forms->BeforeFrame();
    if (announcePending) {
      announcePending = false;
      events.Fire(display->AsSender(), UIFormOpenedEventArgs::Create(EnumUIForm::UIBattlingForm));
    }
    if (auto* clock = host_.virtualClock()) clock->Advance(dt);
    const auto frameStart = std::chrono::steady_clock::now();
    host_.Frame();
    frameWall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
    ++frame;
  };

  std::string result, cause;
  // 1. Start-up to the level procedure, the agreement taken as given.
  fw::ModuleRegistry::Get<fw::SettingManager>().SetBool(UIAgreementForm::kAgreementSetting, true);
  LevelControl* control = nullptr;
  while (!(control = CurrentLevelControl()) && now() < 120 && !host_.quitRequested()) step();
  if (!control) {
    result = "refused";
    cause = "the battle scene did not load";
  } else {
    control->battleEventSink =
        log;  // the battle's own events (hits, destructions, repairs) join the log
    control->monsterHealthScale = float(options_.monsterHealthScale);
  }

  // 2. The start, as the battle preparation form fires it; the display announces itself after it.
  long startFrame = frame;
  BattleFigures figures;
  // Looks only at the commands that come before any time passes. "carriage 5" then "waves off"
  // sets the flag; "seconds 1" then "waves off" does not, and that command takes effect when the
  // battle loop reaches it.
  bool wavesOffFromStart = false;
  for (const SimCommand& c : scenario_.commands) {
    if (c.op == SimOp::Waves) wavesOffFromStart = c.count == 0;
    if (c.op == SimOp::Waves || c.op == SimOp::Seconds || c.op == SimOp::Frames ||
        c.op == SimOp::Touch)
      break;
  }
  if (control) {
    // Read before the start is fired, so that the gold credited at the settlement lies between
    // this balance and balanceAfter.
    figures.balanceBefore = CoinBalance();
    events.Fire(this, StartLevelEventArgs::Create(LevelType::MainLine, options_.stage));
    while (control->battleState != BattleState::Battling && now() - double(startFrame) * dt < 60 &&
           !host_.quitRequested()) {
      step();
      control = CurrentLevelControl();
      if (!control) break;
      // The start event gets two frames to set a stage. If there is none by then, the wait ends
      // early and the cause names the stage instead of the train head.
      if (frame == startFrame + 2 && !control->currentStage) break;
      // A scenario that opens with "waves off" has them off from the first Battling frame on.
      if (control->currentStage && wavesOffFromStart) control->waveSpawner.enabled = false;
    }
    if (!control || control->battleState != BattleState::Battling) {
      result = "refused";
      cause = control && !control->currentStage
                  ? fmt::format("stage {} is not in the level store", options_.stage)
                  : "the train head did not stand and the battle never entered Battling";
    } else {
      battlingFrame = frame;
    }
  }

  // 3. The battle, with the scenario, to the settlement or the time limit.
  nlohmann::json marks = nlohmann::json::array();
  size_t nextMark = 0;
  // The train head's position on the first frame at which all route marks are passed. Later frames
  // are compared with it exactly, without tolerance; it stays empty, and the summary's value null,
  // if the route's end is not reached.
  std::optional<eng::Vec2> headAtEnd;
  bool headStillAfterEnd = true;
  if (result.empty()) {
    size_t next = 0;
    long wait = 0;
    long releaseFrame = -1;  // the frame to lift the held touch at (-1: none held)
    SimCommand held{};
    // Rounds up to whole frames. At a dt of 1/60, 0.51 s is 30.6 and gives 31 frames. The small
    // subtraction keeps a quotient such as 30.0000000001, which is only rounding error, from
    // becoming 31.
    auto framesFor = [&](double seconds) { return long(std::ceil(seconds / dt - 1e-9)); };
    // Turns y over between the scenario and the input: on a screen 2340 high, a y of 300 becomes
    // 2040.
    auto screenPoint = [&](double x, double y) {
      return eng::Vec2{float(x), float(host_.screen().height() - y)};
    };
    while (!forms->settlement() && sinceBattling() < options_.maxSeconds &&
           !host_.quitRequested()) {
      // The release comes before the next commands. A touch waits as many frames as it is held, so
      // of two touches in a row the first is lifted before the second goes down.
      if (releaseFrame >= 0 && releaseFrame <= frame) {
        host_.input().Push({held.cancel ? eng::PointerPhase::Cancel : eng::PointerPhase::Up, 0,
                            screenPoint(held.x, held.y), host_.world().time().unscaledTime});
        releaseFrame = -1;
      }
      // Commands run in the same frame until one sets a wait. "pause" and "shot" in a row both run
      // before the next step, and "seconds 0" holds nothing up. After the last command the wait
      // just goes on falling.
      while (wait <= 0 && next < scenario_.commands.size()) {
        const SimCommand& c = scenario_.commands[next++];
        switch (c.op) {
          case SimOp::Seconds:
            wait = framesFor(c.seconds);
            break;
          case SimOp::Frames:
            wait = c.count;
            break;
          case SimOp::Touch:
            host_.input().Push({eng::PointerPhase::Down, 0, screenPoint(c.x, c.y),
                                host_.world().time().unscaledTime});
            held = c;
            // At least one frame, so that even a touch of 0 seconds is down for a frame before it
            // is lifted.
            releaseFrame = frame + std::max(1L, framesFor(c.seconds));
            wait = std::max(1L, framesFor(c.seconds));
            break;
          case SimOp::Pause:
            events.Fire(this, OnBattlePauseEventsArgs::Create());
            break;
          case SimOp::Continue:
            events.Fire(this, OnBattleContinueEventsArgs::Create());
            break;
          case SimOp::Quit:
            events.Fire(this, PauseSettleLevelEventArgs::Create());
            break;
          case SimOp::Start:
            events.Fire(this, StartLevelEventArgs::Create(LevelType::MainLine, int(c.count)));
            break;
          case SimOp::Waves:
            control->waveSpawner.enabled = c.count != 0;
            log(c.count ? "waves on" : "waves off");
            break;
          case SimOp::Carriage:
            // Logged before the carriage is created, so this line stands ahead of any that the
            // creation causes.
            log(fmt::format("carriage {}", c.count));
            control->CreateTrainCarriage(int(c.count));
            break;
          case SimOp::Monster:
            if (!control->dataMonster || !control->dataMonster->GetMonsterData(int(c.id)))
              fw::Log::Warning("Scenario line {0}: there is no monster {1}.", c.line, c.id);
            else
              for (long i = 0; i < c.count; ++i) {
                // Monsters placed by the scenario are entered in the wave tally here, by serial. A
                // negative serial is left out of it.
                const int serial = control->CreateMonster(int(c.id), true);
                if (serial >= 0) control->waveTally.OnSpawned(serial, MonsterKind::Normal, -1);
              }
            break;
          case SimOp::Grant: {
            // Only what an offer could hold now: its family unlocked in the save at the buff's
            // level, its prerequisites gained, its limit not reached.
            Data::BuffData* buff =
                control->dataBuff ? control->dataBuff->GetBuffData(int(c.id)) : nullptr;
            if (buff && control->levelBattlingData.buffPool.count(buff->Id())) {
              log(fmt::format("grant {}", c.id));
              control->FinishSelectBuff({buff});
            } else {
              ++grantsRefused;
              fw::Log::Warning("Scenario line {0}: the buff pool holds no buff {1} to grant.",
                               c.line, c.id);
            }
            break;
          }
          case SimOp::Shot: {
            std::error_code ec;
            // The error code is not looked at: if the folder can not be made, the failed save
            // below reports it.
            std::filesystem::create_directories(options_.shotsDir, ec);
            std::string file =
                (std::filesystem::path(options_.shotsDir) / (c.name + ".png")).string();
            if (options_.shotsDir.empty()) {
              fw::Log::Warning("Scenario line {0}: 'shot' needs --shots DIR.", c.line);
            } else {
              // Draws the present state before the picture is saved, without running a frame, so a
              // shot does not move the battle on.
              host_.RenderNow();
              if (!host_.renderer().SaveScreenshot(file))
                fw::Log::Error("Could not write the shot {0}.", file);
            }
            break;
          }
        }
      }
      step();
      --wait;
      // The frame may have left the level, so the pointer is renewed before the hook and the
      // figures below use it.
      control = CurrentLevelControl();
      if (!control) break;
      if (frameHook_) frameHook_(*control, frameWall);
      if (control->entityLoader)
        peakEntities = std::max(peakEntities, int(control->entityLoader->GetAllEntities().size()));
      // A loop rather than a single test, because one long frame can pass several marks. Going
      // from 0.2 to 0.6 notes both 0.25 and 0.5, with the same time.
      while (nextMark < kMarks.size() && control->RouteProgress() >= kMarks[nextMark]) {
        marks.push_back({{"progress", kMarks[nextMark]},
                         {"seconds", sinceBattling()},
                         {"frame", frame - battlingFrame}});
        log(fmt::format("route {:.2f}", kMarks[nextMark]));
        ++nextMark;
      }
      std::vector<EntityUnitLogicBase*> units = control->Units();
      figures.peakUnits = std::max(figures.peakUnits, int(units.size()));
      if (nextMark == kMarks.size() && !units.empty()) {
        eng::Vec2 head = units.front()->transform().position();
        if (!headAtEnd)
          headAtEnd = head;
        else if (!(head == *headAtEnd))
          headStillAfterEnd = false;
      }
    }
    if (const auto& s = forms->settlement()) {
      result = s->isWin ? "won" : "lost";
      cause = s->isWin ? "the last monster died" : "the battle was settled as lost";
    } else {
      result = "timeout";
      cause = fmt::format("no settlement within {} s", options_.maxSeconds);
    }
  }
  cleanUp();
  // Both stay null in the summary when the level is gone; battle also needs a stage and a battle
  // that reached Battling.
  nlohmann::json battle = nullptr;
  nlohmann::json monsters = nullptr;
  if ((control = CurrentLevelControl())) {
    const MonsterTally& m = control->monsterTally;
    monsters = {{"kills", m.kills},
                {"damageTaken", m.damageTaken},
                {"experience", m.experience},
                {"peak", m.peakMonsters}};
    if (control->currentStage && battlingFrame >= 0) {
      figures.balanceAfter = CoinBalance();
      if (const auto& s = forms->settlement()) figures.settlement = *s;
      figures.scriptMisses = forms->scriptMisses();
      // The share of levelAllTime that one frame covers: with a dt of 1/60 and a levelAllTime of
      // 120 it is 1/7200.
      figures.frameProgress = dt / control->levelAllTime;
      battle = SummarizeBattle(*control, figures);
    }
  }

  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  nlohmann::json calls = nlohmann::json::object();
  for (const auto& [name, count] : display->calls()) calls[name] = count;
  // Built after the last log line, so the event count and the hash describe the same finished log.
  // It is filled for a refused battle too, where cause says what stopped it.
  summary_ = {
      {"inputs",
       {{"stage", options_.stage},
        {"seed", options_.seed},
        {"dt", options_.dt},
        {"picker", PickerName(options_.picker)},
        {"scenario", options_.scenarioPath},
        {"maxSeconds", options_.maxSeconds},
        {"save", options_.savePath},
        {"screen", fmt::format("{}x{}", options_.screenWidth, options_.screenHeight)}}},
      {"result", result},
      {"cause", cause},
      {"simulatedSeconds", now()},
      {"battleSeconds", sinceBattling()},
      {"wallSeconds", wall},
      {"frames", frame},
      {"battlingFrame", battlingFrame},
      {"marks", marks},
      {"headStillAfterEnd",
       headAtEnd ? nlohmann::json(headStillAfterEnd) : nlohmann::json(nullptr)},
      {"displayCalls", calls},
      {"grantsRefused", grantsRefused},
      {"train", UnitSummary(control ? control->unitTally : UnitTally{}, peakEntities)},
      {"monsters", monsters},
      {"battle", battle},
      {"identitiesHold",
       battle.is_object() ? battle["identities"]["all"] : nlohmann::json(nullptr)},
      {"log", ProbeRunner::LogCounts()},
      {"events", events_.size()},
      {"eventHash", fmt::format("{:016x}", eng::Fnv1a64(EventLogText()))},
  };
  // Only a battle that never started is an error. Lost and timed-out battles return true, and the
  // caller reads the result from the summary.
  if (result == "refused") {
    error = cause;
    return false;
  }
  return true;
}

}  // namespace Ombrel::App
