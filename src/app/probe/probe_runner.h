#pragma once
// Runs a probe script on a headless host: frames on the virtual clock (1/60 s each), pointer
// presses through the input stream, screenshots and scene dumps into the shots folder.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_host.h"
#include "app/probe/probe_options.h"
#include "app/probe/probe_script.h"

namespace Ombrel::App {

class ProbeRunner {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr long kAutoClickEveryFrames = 6;

  ProbeRunner(GameHost& host, ProbeOptions options) : host_(host), options_(std::move(options)) {}

  // Runs every command in order; false with error set ("line N: ...") on the first failure it
  // can not go on from (no click target, a file that can not be written).
  bool Run(const ProbeScript& script, std::string& error);

  void RunFrames(long frames);
  // Screen pixels, origin lower-left.
  void Press(eng::Vec2 at);
  void Release(eng::Vec2 at);

  // The status record: procedure, open forms, frames, log lines per level, result.
  nlohmann::json Status(bool ok, const std::string& error) const;
  // {"debug": n, "info": n, ...}: the game log's lines per level so far.
  static nlohmann::json LogCounts();

 private:
  bool Execute(const ProbeCommand& c, std::string& error);
  // After a frame: releases the press of the last autoclick, or presses the first rule's target
  // that can be clicked now.
  void AutoClick();
  // Press, frames (at least one), release, one frame; no autoclick while it is down.
  void PressFor(eng::Vec2 at, long frames);
  static long FramesOf(double seconds);
  // Releases an autoclick's press still down, in a frame of its own.
  void SettleAutoClick();
  // The object c names when it can be clicked now (on screen, its centre not covered, its button
  // interactable), with the point to press; null otherwise.
  eng::GameObject* Clickable(const ProbeCommand& c, eng::Vec2& at) const;
  // A widget whose centre at hits something that is neither it nor inside it; hitOut gets the hit.
  bool Covered(const eng::GameObject& target, eng::Vec2 at,
               eng::GameObject** hitOut = nullptr) const;
  eng::Vec2 FromShotPixels(double x, double y) const;
  double Now() const;

  GameHost& host_;
  ProbeOptions options_;
  std::vector<ProbeCommand> autoRules_;
  std::optional<eng::Vec2> autoRelease_;
  long autoClicks_ = 0;
  bool autoHeld_ = false;     // no autoclick in the frame that settles one
  bool scriptPress_ = false;  // a command's own press is down
};

}  // namespace Ombrel::App
