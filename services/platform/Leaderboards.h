#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

// Leaderboards are switched off: these parts stay in the scenes that carry them and do nothing.

class ItemUserLeaderboard : public engine::Component {
 public:
  BM_CLONEABLE(ItemUserLeaderboard)
  engine::Weak<engine::Text> textRank, textName, textScore;
  engine::Weak<engine::UIImage> avatar, normalSubstrate, mySubstrate;
};

class ItemLeaderboard : public engine::Component {
 public:
  BM_CLONEABLE(ItemLeaderboard)
};

class WindowLeaderboard : public engine::Component {
 public:
  BM_CLONEABLE(WindowLeaderboard)
  engine::Weak<engine::Text> textNameLeaderboard;
  engine::Weak<engine::GameObject> preloader, items, noConnection, emptyData;
  std::vector<engine::Weak<ItemUserLeaderboard>> itemsLederboard;
};

// Stands on a scene object and does nothing.
class RateManager : public engine::Component {
 public:
  BM_CLONEABLE(RateManager)
};

// A leaderboard button removes itself.
class LeaderboardButton : public engine::Component {
 public:
  BM_CLONEABLE(LeaderboardButton)
  void Awake() override;
};

namespace MySocial {

// One player's row; the user id given is not kept.
class GamerData {
 public:
  GamerData(const std::string& userID, std::string name, int score, int globalRank,
            std::shared_ptr<const engine::Sprite> avatar, bool itsMe)
      : name_(std::move(name)), score_(score), globalRank_(globalRank), avatar_(std::move(avatar)), itsMe_(itsMe) {
    (void)userID;
  }
  const std::string& userData() const { return userData_; }
  const std::string& name() const { return name_; }
  int score() const { return score_; }
  int globalRank() const { return globalRank_; }
  const std::shared_ptr<const engine::Sprite>& avatar() const { return avatar_; }
  bool itsMe() const { return itsMe_; }

 private:
  std::string userData_;
  std::string name_;
  int score_;
  int globalRank_;
  std::shared_ptr<const engine::Sprite> avatar_;
  bool itsMe_;
};

class LeaderboardData {};
class LeaderboardManager {};

}  // namespace MySocial
