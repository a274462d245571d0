#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class FreezeTimeGUI;
class TimeController;

// Slow motion: the world ramps down to a tenth of its speed, holds there while the labels count
// ten real seconds, then ramps back up. Each further use adds ten seconds. The mower keeps its
// real-time speed because it re-applies its velocity on every "update_velocity".
class FreezeTimeController : public engine::Component {
 public:
  static constexpr int TIME_FREEZE = 10;
  static constexpr float MIN_TIME_SCALE = 0.1f;
  static constexpr float STEP_TIME_SCALE = 0.02f;
  static constexpr const char* ENABLE_SOUND = "slowMoEnable";
  static constexpr const char* DISABLE_SOUND = "slowMoDisable";

  // On from a use until its count has run out.
  static inline bool FreezeMode = false;

  std::vector<FreezeTimeGUI*> freezeTimeGUI;
  engine::Weak<TimeController> timeController;

  void startFreezeTime();
  // At most the platform's normal scale; the physics step follows, 0.02 s of real time each.
  static void setTimeScale(float timeScale);
  static void normalTimeMode();
  void activeUsingListener();
  void deactivateUsing();

  bool slowedTime() const { return slowedTime_; }
  bool boostTime() const { return boostTime_; }
  int curTimeToNormalState() const { return curTimeToNormalState_; }

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void onStartGame();
  void onGameOver();
  void showAll(bool shown);
  void updateAll(int seconds);
  void play(const char* clip);
  engine::Routine NormalState();

  engine::AudioSource* audioSource_ = nullptr;
  bool slowedTime_ = false;
  bool boostTime_ = false;
  bool listening_ = false;
  int curTimeToNormalState_ = 0;
  float timeScale_ = 0;
  engine::RoutineHandle normalState_;
};
