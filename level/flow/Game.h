#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The spine of the level scene: loads the layout, holds the level's state, starts play on the
// first direction command, books the clear and navigates from the level-end screens.
class Game : public engine::Component {
 public:
  // True from the first StartGame of this level scene.
  static inline bool Started = false;
  static bool PlayState() { return playState_; }
  static int OldNumStars() { return oldNumStars_; }
  static int OldTotalStars() { return oldTotalStars_; }
  static int OldIndexRank() { return oldIndexRank_; }
  static Game* Instance() { return instance_.get(); }
  static bool Inited() { return instance_.get() != nullptr; }

  // Hidden when play starts on a desktop.
  engine::GameObject* StartGameGUI = nullptr;
  bool manualGarbadgeCollector = false;
  bool levelCompleted() const { return levelCompleted_; }
  engine::GameObject* layout() const { return layout_.get(); }
  // Why the level's layout could not be built ("FILE:LINE: message"); empty when it was.
  const std::string& layoutProblem() const { return layoutProblem_; }

  void StartGame();

  // Level-end navigation.
  void NextLevelFromComplete();
  // The current level ends its set: its next-level key leads to the set's selection (or, after
  // the last campaign level, to the closing comic).
  static bool LastLevelOfItsSet();
  void SelectLevelFromComplete();
  void SelectLevel();
  void Replay();
  void OpenHomeScreen();
  static void OpenSelectedLevelScreen();
  // The level selection of the current set: scene 2, or 15 for a bonus set.
  static void OpenSelectionOfSet();

  // The resource path of a level layout: "Levels/Normal/Level001".
  static std::string LayoutPath(const std::string& type, int level);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend struct LevelTestAccess;
  void onGameOver();
  void levelComplete();
  void DispatchComplete3Stars();
  void pauseGame();
  engine::Routine Complete3StarsLater();

  static inline engine::Weak<Game> instance_;
  static inline bool playState_ = false;
  static inline int oldNumStars_ = 0;
  static inline int oldTotalStars_ = 0;
  static inline int oldIndexRank_ = 0;

  bool levelCompleted_ = false;
  engine::Weak<engine::GameObject> layout_;
  std::string layoutProblem_;
};
