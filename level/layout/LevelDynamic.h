#pragma once
#include "engine/core/Component.h"

class LevelGenerator;

// Runs the endless run on its lawn: generates the lawn at the run's complexity, counts the grass
// cut over all lawns, loads the next lawn when one is cleared, and keeps the stored record.
// The run's counters are static: they live across the reloads of the level scene until
// "clear_dynamic_level_progress" ends the run.
class LevelDynamic : public engine::Component {
 public:
  static constexpr const char* CLEAR_PROGRESS = "clear_dynamic_level_progress";
  static constexpr const char* ADD_GRASS = "add_grass_dynamic_level";
  static constexpr const char* RECORD = "record_dynamic_level";
  static constexpr int NUM_GREATE_SCORE = 500;

  static constexpr float START_COMPLEXITY = 0.35f;
  static constexpr float MAX_COMPLEXITY = 0.75f;
  static constexpr float STEP = 0.05f;

  LevelGenerator* levelGenerator = nullptr;

  // Lawns cleared in the current run (0 on the first lawn).
  static int CurrentNumLevel() { return currentNumLevel_; }
  // The run's grass count as last shown: 0 when a lawn wakes, the total after each cut, the
  // final total once the run ended.
  static int CurrentResult() { return currentResult_; }
  // Grass cut in the current run, over all its lawns.
  static inline int NumGrass = 0;
  // The stored record.
  static int NumRecordGrass();
  // The chance that a wall survives thinning on a lawn: 0.35 on the first, 0.05 more on each
  // later one, at most 0.75.
  static float ComplexityOf(int numLevel);
  float complexity() const { return ComplexityOf(currentNumLevel_); }
  // Forgets the run without recording it, as a new process starts: each headless run begins so.
  static void ResetRun();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void levelUp();
  void addOneGrass();
  void clearProgress();
  void saveProgress();

  static inline int currentNumLevel_ = 0;
  static inline int currentResult_ = 0;
  bool saved = false;
};
