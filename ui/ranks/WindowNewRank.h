#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Delegates.h"
#include "ui/framework/CloseCommandListener.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class MusicController;
class ProgressbarStrip;

// The rank-progress window of the level-clear chain, kept for the whole run: the old rank's
// badge, the stars this level gained, the bar gliding toward the next rank, and on a new rank a
// pop, a boom, the new-rank music and the new name. Its closing runs the chain's next link.
class WindowNewRank : public engine::Component {
 public:
  static inline engine::Weak<WindowNewRank> instance;

  engine::Text* label = nullptr;
  engine::UIImage* IconOldRank = nullptr;
  engine::UIImage* IconNewRank = nullptr;
  engine::AudioSource* audioIcon = nullptr;
  engine::Text* labelNumNewStars = nullptr;
  ProgressbarStrip* progressbar = nullptr;
  engine::GameObject* soundProgress = nullptr;
  engine::Animator* animator = nullptr;
  MusicController* musicController = nullptr;
  engine::GameObject* newRankCaption = nullptr;  // "NEW RANK!", shown with the pop

  // Without a window the chain goes on at once.
  static void Open(Utils::Delegates::Callback closingDispatcher);
  static bool Opened();

  void open(Utils::Delegates::Callback closingDispatcher);
  void AnimateProgress();
  void PlayAudioBoom();
  void StartAnimateNewRank();
  void close();

  bool isNewRank() const { return isNewRank_; }
  int totalStarsToNextLevel() const { return totalStarsToNextLevel_; }
  int oldNumStarsToNextLevel() const { return oldNumStarsToNextLevel_; }
  int newStars() const { return newStars_; }

  static constexpr float kGlideSeconds = 0.25f;
  static constexpr float kNewRankDelay = 0.5f;

  // The window on `parent` (the persistent canvas); its OK button is named "Ok".
  static WindowNewRank* Build(engine::GameObject* parent);

  void Awake() override;
  void OnDestroy() override;

 private:
  CloseCommandListener closeCommand_{{this, &WindowNewRank::close}};
  engine::Routine NewRankLater();
  bool isNewRank_ = false;
  int totalStarsToNextLevel_ = 0;
  int oldNumStarsToNextLevel_ = 0;
  int newStars_ = 0;
  Utils::Delegates::Callback closingDispatcher_;
};
