#pragma once
// Event tracking. No tracking service is linked: events go nowhere.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shell/services/scene_instance.h"

class Tracking : public eng::Component, public Ombrel::SceneInstance<Tracking> {
 public:
  std::string_view TypeName() const override { return "Tracking"; }

  bool first = false;

  void GameEvent(const std::string& step) { (void)step; }
  void Grade(const std::string& step, int score) { (void)step, (void)score; }

 protected:
  // A second Tracking destroys its own scene object.
  void Awake() override;
  void OnDestroy() override { Release(this); }
};

// The games service. None is linked.
class GamesServiceManager : public eng::Component {
 public:
  std::string_view TypeName() const override { return "GamesServiceManager"; }
};
