#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class DialogYesNo;
class NoticeIcon;
class WindowChristmasPresent;

// The home scene's root: the game's one-time start-up at the first home of a process, the ad
// networks a frame after every home, the play, reset and quit actions, and the back key's quit
// dialog where the platform has one.
class StartScene : public engine::Component {
 public:
  BM_CLONEABLE(StartScene)

  // The start-up ran in this process.
  static inline bool GameInited = false;

  engine::Weak<WindowChristmasPresent> windowChristmasPresent;
  engine::Weak<NoticeIcon> noticeIcon;
  // Asks before the progress is wiped, and (on Android) before the game quits.
  engine::Weak<DialogYesNo> dialog;

  void StartGame();
  // Level 1 until it has a best time, then the level selection.
  void loadGame();
  // Asks first; YES wipes the progress through the reset scene.
  void AskResetGameData();
  void ResetGameData();
  void QuitScene();
  // The back key on Android.
  void CloseApp();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RunStartUp();
  engine::Routine InitAdsAfterFrame();
  bool closeListening_ = false;
};
