/*
 * Plays a parsed probe script against a GameHost, one command at a time. Run passes each command
 * to Execute, which looks up objects in the world, pushes pointer events and lets the game react
 * through RunFrames. RunFrames is where virtual time moves and where AutoClick gets its turn after
 * each frame. Script presses and automatic presses share one pointer id, so autoRelease_,
 * autoHeld_ and scriptPress_ keep the two from overlapping. Status then gathers the outcome from
 * the host's providers.
 */
#include "app/probe/probe_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/probe/scene_dump.h"
#include "base/assets/asset_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "framework/log/log.h"
#include "framework/scene/scene_manager.h"

namespace Ombrel::App {
namespace fs = std::filesystem;

double ProbeRunner::Now() const { return host_.world().time().unscaledTime; }

// The clock moves before the frame, so the frame sees the new time. A quit request ends the loop
// early, so callers can not count on all their frames having run.
void ProbeRunner::RunFrames(long frames) {
  for (long i = 0; i < frames && !host_.quitRequested(); ++i) {
    if (auto* clock = host_.virtualClock()) clock->Advance(kFrameSeconds);
    host_.Frame();
    AutoClick();
  }
}

bool ProbeRunner::Covered(const eng::GameObject& target, eng::Vec2 at,
                          eng::GameObject** hitOut) const {
  // hitOut stays untouched on this path, so a caller must set its pointer beforehand.
  if (!eng::ui::RectTransform::Find(target)) return false;  // a scene object: nothing to check
  eng::GameObject* hit = host_.ui().RaycastTopmost(at);
  if (hitOut) *hitOut = hit;
  // A hit on a child, such as the label inside a button, counts as hitting the target. No hit at
  // all counts as covered.
  return hit != &target && !(hit && hit->IsChildOf(&target));
}

// The point is written only on success. Wait and the autoclick rules both ask this, so they agree
// on what can be clicked.
eng::GameObject* ProbeRunner::Clickable(const ProbeCommand& c, eng::Vec2& at) const {
  eng::Rect rect;
  eng::GameObject* target = FindClickTarget(host_.world(), c.text, rect, c.index, c.shows);
  if (!target || Covered(*target, rect.Center())) return nullptr;
  if (auto* selectable = target->GetComponent<eng::ui::Selectable>())
    if (!selectable->IsInteractable()) return nullptr;
  at = rect.Center();
  return target;
}

// The release needs a frame of its own so that the game handles it before the command's press
// arrives. autoHeld_ is up during that frame because RunFrames calls AutoClick, which could
// otherwise press again at once; its earlier value is put back afterwards.
void ProbeRunner::SettleAutoClick() {
  if (!autoRelease_) return;
  Release(*autoRelease_);
  autoRelease_.reset();
  bool held = autoHeld_;
  autoHeld_ = true;
  RunFrames(1);
  autoHeld_ = held;
}

// The flag drops before the last frame, so that frame handles the release and AutoClick may press
// again right after it. If the game quits during the hold, the release is still pushed but no
// frame follows to handle it.
void ProbeRunner::PressFor(eng::Vec2 at, long frames) {
  scriptPress_ = true;
  Press(at);
  RunFrames(std::max(1L, frames));
  Release(at);
  scriptPress_ = false;
  RunFrames(1);
}

// Rounds up to whole frames: 0.51 s is 30.6 frames and gives 31, while 0 s gives 0. The small
// subtraction keeps a quotient that lands a hair above a whole number from costing an extra frame.
long ProbeRunner::FramesOf(double seconds) {
  return long(std::ceil(seconds / kFrameSeconds - 1e-9));
}

// A press pushed after one frame is handled in the next, and the call after that frame pushes the
// release. The release comes before the rule and frame-count tests, so it neither waits for a
// sixth frame nor gets lost when the rules are cleared meanwhile.
void ProbeRunner::AutoClick() {
  if (autoHeld_ || scriptPress_) return;
  if (autoRelease_) {
    Release(*autoRelease_);
    autoRelease_.reset();
    return;
  }
  // Looking up a path walks the whole scene: a few times a second is enough.
  if (autoRules_.empty() || host_.frameCount() % kAutoClickEveryFrames != 0) return;
  // Rules are tried in the order the script added them, and the first that can be clicked wins,
  // since only one press can be down at a time.
  for (const ProbeCommand& rule : autoRules_) {
    eng::Vec2 at;
    eng::GameObject* target = Clickable(rule, at);
    if (!target) continue;
    Press(at);
    autoRelease_ = at;
    ++autoClicks_;
    fw::Log::Info("Probe autoclick on '{0}'.", target->Path());
    return;
  }
}

void ProbeRunner::Press(eng::Vec2 at) {
  host_.input().Push({eng::PointerPhase::Down, eng::PointerEvent::kMouseId, at, Now()});
}

void ProbeRunner::Release(eng::Vec2 at) {
  host_.input().Push({eng::PointerPhase::Up, eng::PointerEvent::kMouseId, at, Now()});
}

// Script coordinates count down from the top and the input stream counts up from the bottom: on a
// screen 2340 high, y 100 becomes 2240.
eng::Vec2 ProbeRunner::FromShotPixels(double x, double y) const {
  return {float(x), float(host_.screen().height() - y)};
}

// Failures carry the script line of the command, and Run stops at the first one. Move and Up need
// no settling below: a Down before them has already settled and keeps autoclicks off until the Up.
bool ProbeRunner::Execute(const ProbeCommand& c, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(c.line) + ": " + why;
    return false;
  };
  // A command's own press never meets the release of an autoclick.
  if (c.op == ProbeOp::Click || c.op == ProbeOp::Tap || c.op == ProbeOp::Hold ||
      c.op == ProbeOp::Down || c.op == ProbeOp::Follow)
    SettleAutoClick();
  switch (c.op) {
    case ProbeOp::Frames:
      RunFrames(c.count);
      return true;
    case ProbeOp::Seconds:
      RunFrames(FramesOf(c.seconds));
      return true;
    case ProbeOp::Click: {
      eng::Rect rect;
      eng::GameObject* target = FindClickTarget(host_.world(), c.text, rect, c.index, c.shows);
      if (!target) {
        std::string which = c.index > 1 ? " (match " + std::to_string(c.index) + ")" : "";
        if (!c.shows.empty()) which += " showing '" + c.shows + "'";
        return fail("click: no active object on screen whose path ends with '" + c.text + "'" +
                    which);
      }
      // A centre off the screen only logs a warning; the cover check below decides whether the
      // click fails.
      eng::Vec2 at = rect.Center();
      if (!host_.screen().Contains(at))
        fw::Log::Warning("Probe click on '{0}' lands off the screen.", target->Path());
      eng::GameObject* hit = nullptr;
      if (Covered(*target, at, &hit))
        return fail("click: the centre of '" + target->Path() + "' is covered by " +
                    (hit ? "'" + hit->Path() + "'" : std::string("nothing that takes a press")));
      PressFor(at, 1);
      return true;
    }
    case ProbeOp::Wait: {
      // The test comes before the frame, so a target that is ready costs no time. With 1 s, most
      // is 60: up to 61 looks with 60 frames between them. Autoclick rules keep working in these
      // frames and may clear what blocks the target.
      long most = FramesOf(c.seconds);
      eng::Vec2 at;
      for (long n = 0; !Clickable(c, at); ++n) {
        if (n >= most || host_.quitRequested())
          return fail("wait: nothing whose path ends with '" + c.text +
                      "' could be clicked within " + (std::ostringstream() << c.seconds).str() +
                      " s");
        RunFrames(1);
      }
      return true;
    }
    case ProbeOp::Expect: {
      eng::Rect rect;
      eng::GameObject* found = FindClickTarget(host_.world(), c.text, rect, c.index, c.shows);
      // Passes when presence matches the wish. When it fails with none set, found can not be null,
      // which is why the message may read its path. Cover and interactability play no part here.
      if (bool(found) == !c.none) return true;
      std::string what = "'" + c.text + "'" +
                         (c.index > 1 ? " (match " + std::to_string(c.index) + ")" : "") +
                         (c.shows.empty() ? "" : " showing '" + c.shows + "'");
      return fail(c.none ? "expect: " + found->Path() + " is on screen, " + what + " should not be"
                         : "expect: nothing on screen is " + what);
    }
    case ProbeOp::AutoClick:
      // An empty text is how the parser writes "autoclick off". Other rules pile up, and neither
      // form runs a frame.
      if (c.text.empty())
        autoRules_.clear();
      else
        autoRules_.push_back(c);
      return true;
    case ProbeOp::Follow: {
      eng::GameObject* target = FindActive(host_.world(), c.text);
      if (!target) return fail("follow: nothing whose path ends with '" + c.text + "' is shown");
      auto* rt = eng::ui::RectTransform::Find(*target);
      // A widget gives its local origin turned into a screen point; another object's position is
      // used as the screen point unchanged. It is read once, so the press stays put if the target
      // moves during the hold.
      eng::Vec2 at =
          rt ? rt->LocalToScreen({0, 0})
             : eng::Vec2{target->transform().position().x, target->transform().position().y};
      // Unlike click, a point off the screen is a failure here, and nothing checks whether the
      // target is covered.
      if (!host_.screen().Contains(at))
        return fail("follow: '" + target->Path() + "' stands off the screen");
      PressFor(at, FramesOf(c.seconds));
      return true;
    }
    case ProbeOp::Tap: {
      eng::Vec2 at = FromShotPixels(c.x, c.y);
      PressFor(at, 1);
      return true;
    }
    case ProbeOp::Hold: {
      eng::Vec2 at = FromShotPixels(c.x, c.y);
      PressFor(at, FramesOf(c.seconds));
      return true;
    }
    case ProbeOp::Scene:
      // No frame runs here; the script needs a later command such as frames or wait to let the
      // game go on.
      fw::ModuleRegistry::Get<fw::SceneManager>().LoadScene(AssetUtility::GetSceneAsset(c.text));
      return true;
    case ProbeOp::Down:
    case ProbeOp::Move:
    case ProbeOp::Up: {
      eng::PointerPhase phase = c.op == ProbeOp::Down   ? eng::PointerPhase::Down
                                : c.op == ProbeOp::Move ? eng::PointerPhase::Move
                                                        : eng::PointerPhase::Up;
      host_.input().Push({phase, eng::PointerEvent::kMouseId, FromShotPixels(c.x, c.y), Now()});
      // The press can span several commands, so the flag stays up from Down to Up. It changes
      // before the frame runs because AutoClick reads it right after that frame.
      if (phase != eng::PointerPhase::Move) scriptPress_ = phase == eng::PointerPhase::Down;
      RunFrames(1);
      return true;
    }
    case ProbeOp::Open: {
      const GameActions& actions = host_.actions();
      std::string why;
      // An empty path means the form was given by id. An action the host has not set leaves why
      // empty, which selects the general message below.
      bool opened = c.text.empty()
                        ? actions.openForm && actions.openForm(c.formId, c.param, why)
                        : actions.openFormAt && actions.openFormAt(c.text, c.group, c.param, why);
      if (!opened)
        return fail("open: " + (why.empty() ? std::string("this game opens no forms") : why));
      return true;
    }
    case ProbeOp::Close: {
      std::string why;
      const GameActions& actions = host_.actions();
      if (!actions.closeForm || !actions.closeForm(c.formId, why))
        return fail("close: " + (why.empty() ? std::string("this game opens no forms") : why));
      return true;
    }
    case ProbeOp::Start: {
      std::string why;
      const GameActions& actions = host_.actions();
      if (!actions.startBattle || !actions.startBattle(int(c.count), why))
        return fail("start: " + (why.empty() ? std::string("this game starts no battles") : why));
      return true;
    }
    case ProbeOp::Shot:
    case ProbeOp::Tree: {
      if (options_.shotsDir.empty()) return fail("'shot' and 'tree' need --shots DIR");
      std::error_code ec;
      fs::create_directories(options_.shotsDir, ec);
      fs::path file =
          fs::path(options_.shotsDir) / (c.text + (c.op == ProbeOp::Shot ? ".png" : ".json"));
      if (c.op == ProbeOp::Shot) {
        // With --no-render no frame has been drawn for the picture, so one is drawn now.
        if (!options_.render) host_.RenderNow();
        if (!host_.renderer().SaveScreenshot(file.string()))
          return fail("could not write " + file.string());
        return true;
      }
      nlohmann::json tree = DumpScene(host_.world());
      // Problems found in the open forms go to both the log and the dump but do not fail the
      // command. Without a check from the host the key is left out.
      if (host_.actions().checkOpenForms) {
        nlohmann::json problems = nlohmann::json::array();
        for (const std::string& e : host_.actions().checkOpenForms()) {
          fw::Log::Error("Form widget table: {0}", e);
          problems.push_back(e);
        }
        tree["widgetTable"] = std::move(problems);
      }
      tree["frame"] = host_.frameCount();
      tree["screen"] = {{"width", host_.screen().width()}, {"height", host_.screen().height()}};
      std::ofstream out(file);
      out << tree.dump(1) << "\n";
      if (!out) return fail("could not write " + file.string());
      return true;
    }
  }
  return true;
}

bool ProbeRunner::Run(const ProbeScript& script, std::string& error) {
  for (const ProbeCommand& c : script.commands) {
    // Ending here still returns true, so a script that makes the game quit counts as a success.
    // The test runs between commands: a wait cut short by the quit fails on its own.
    if (host_.quitRequested())
      break;  // the game has ended: the rest of the script has nothing to act on
    if (!Execute(c, error)) return false;
  }
  return true;
}

nlohmann::json ProbeRunner::LogCounts() {
  nlohmann::json log;
  for (fw::LogLevel l : {fw::LogLevel::Debug, fw::LogLevel::Info, fw::LogLevel::Warning,
                         fw::LogLevel::Error, fw::LogLevel::Fatal})
    log[fw::LogLevelName(l)] = fw::Log::CountAt(l);
  return log;
}

// A provider the host has not set gives null or an empty array, so a reader finds the same keys in
// each record. Only "error" comes and goes, being written for a failed run.
nlohmann::json ProbeRunner::Status(bool ok, const std::string& error) const {
  nlohmann::json s;
  const StatusProviders& p = host_.status();
  s["procedure"] = p.procedureName ? nlohmann::json(p.procedureName()) : nlohmann::json(nullptr);
  nlohmann::json forms = nlohmann::json::array();
  if (p.openForms)
    for (const FormInfo& f : p.openForms())
      forms.push_back({{"id", f.id}, {"name", f.name}, {"formId", f.tableId}});
  s["forms"] = std::move(forms);
  s["sounds"] = p.soundsStarted ? nlohmann::json(p.soundsStarted()) : nlohmann::json::array();
  s["music"] = p.musicStarted ? nlohmann::json(p.musicStarted()) : nlohmann::json::array();
  s["urls"] = {{"count", host_.urlsOpened()}, {"last", host_.lastUrlOpened()}};
  s["frames"] = host_.frameCount();
  s["autoclicks"] = autoClicks_;
  nlohmann::json train = nlohmann::json::array();
  if (p.train)
    for (const TrainUnitInfo& u : p.train())
      train.push_back({{"equipId", u.equipId},
                       {"carriage", u.carriage},
                       {"attackBase", u.attackBase},
                       {"attackRate", u.attackRate},
                       {"cooldownBase", u.cooldownBase},
                       {"cooldownRate", u.cooldownRate},
                       {"maxHp", u.maxHp}});
  s["train"] = std::move(train);
  s["log"] = LogCounts();
  s["quit"] = host_.quitRequested();
  s["result"] = ok ? "ok" : "error";
  if (!ok) s["error"] = error;
  return s;
}

}  // namespace Ombrel::App
