#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// The start-up of the outside services, once per run (a later copy destroys itself): the
// analytics id, the ad networks, the social network's app start, and the sign-in to the game
// service, automatic 2.5 s after the start once a sign-in has succeeded on this installation.
// The first successful sign-in of an installation sends every complete achievement again.
class PlatfromInitializer : public engine::Component {
 public:
  enum class TypeOpenedService : int { leaderboard = 0, leaderboards = 1, achievements = 2 };

  static constexpr const char* USER_AUTH_IN_GAME_CENTER = "UserAuthInGameCenter";
  static constexpr double AUTO_CONNECT_DELAY = 2.5;  // game seconds

  static inline engine::Weak<PlatfromInitializer> Instantiate;
  static inline bool Connected = false;
  static inline TypeOpenedService OpenedService = TypeOpenedService::achievements;
  static inline std::string LeaderBoardUI;

  static bool userAuthInGameCenter();

  // A sign-in through the live instance; nothing without one.
  static void Connect();
  // The game service's achievements screen when signed in; otherwise a sign-in only (a second
  // press opens the screen).
  static void ShowAchievementsUI();
  static void ShowLeaderBoardUI(const std::string& id);
  static void ShowLeaderBoardsUI();

  void connect();
  void showLeaderBoardUI() {}
  void showLeaderBoards() {}
  void showAchievements();
  void OnPlayerConnected() { Connected = true; }
  void OnPlayerDisconnected() { Connected = false; }

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // A new run (tests).
  static void ResetForTests();

 private:
  void ActivateSocial();
  engine::Routine ConnectLater();
  bool duplicate_ = false;
};
