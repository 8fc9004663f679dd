#pragma once
// Helpers for tests of the game's forms inside a started game (support/started_game.h): the open
// forms of an id, events and sounds as they are delivered, and presses on buttons.
#include <functional>
#include <string>
#include <vector>

#include "base/data_module/data_component.h"
#include "base/events/game_enums.h"
#include "data/stores/data_ui.h"
#include "data/stores/ui_data.h"
#include "engine/ui/button.h"
#include "framework/event/event_pool.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"
#include "support/started_game.h"

namespace Ombrel::Testing {

// A test suite that shares one started game (start-up takes seconds):
//   class HomeScreen : public GameSuite { static void SetUpTestSuite() { StartGame("ui_home"); } };
class GameSuite : public ::testing::Test {
 protected:
  static void StartGame(const char* tag) { game = new StartedGame(tag); }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(game && game->started()); }
  static inline StartedGame* game = nullptr;
};

inline std::string FormAsset(EnumUIForm id) {
  const Data::UIData* data =
      GameEntry::Data->GetData<Data::DataUI>()->GetUIData(static_cast<int>(id));
  return data ? data->AssetPath() : std::string();
}

// How many forms of that id are open (or loading).
inline size_t OpenCount(EnumUIForm id) { return GameEntry::UI->GetUIForms(FormAsset(id)).size(); }

// The logic of the first open form of that id, as a T (null when none is open).
template <class T>
T* FormOf(EnumUIForm id) {
  auto forms = GameEntry::UI->GetUIForms(FormAsset(id));
  return forms.empty() ? nullptr : dynamic_cast<T*>(forms.front()->Logic());
}

// Records every delivery of one event type while it lives.
template <class Args>
class EventLog {
 public:
  explicit EventLog(std::function<void(void* sender, Args&)> each = nullptr)
      : each_(std::move(each)) {
    GameEntry::Event->Subscribe(Args::EventId, Handler());
  }
  ~EventLog() { GameEntry::Event->Unsubscribe(Args::EventId, Handler()); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  int count() const { return count_; }
  void* lastSender() const { return lastSender_; }

 private:
  fw::EventHandler Handler() {
    return fw::EventHandler::Keyed(this, 0, [this](void* sender, fw::GameEventArgs& e) {
      ++count_;
      lastSender_ = sender;
      if (each_) each_(sender, static_cast<Args&>(e));
    });
  }
  std::function<void(void*, Args&)> each_;
  int count_ = 0;
  void* lastSender_ = nullptr;
};

// The sounds and music started by id while it lives.
class SoundLog {
 public:
  SoundLog() {
    SoundExtension::SetStartListener(
        [this](int id, bool music) { (music ? music_ : sounds_).push_back(id); });
  }
  ~SoundLog() { SoundExtension::SetStartListener(nullptr); }
  SoundLog(const SoundLog&) = delete;
  SoundLog& operator=(const SoundLog&) = delete;
  int Sounds(int id) const { return Count(sounds_, id); }
  int Music(int id) const { return Count(music_, id); }
  void Clear() {
    sounds_.clear();
    music_.clear();
  }

 private:
  static int Count(const std::vector<int>& v, int id) {
    int n = 0;
    for (int x : v) n += x == id;
    return n;
  }
  std::vector<int> sounds_, music_;
};

// A click on a button as a touch would give it (nothing for a missing button).
inline void Click(eng::ui::Button* button) {
  if (button) button->Press();
}

}  // namespace Ombrel::Testing
