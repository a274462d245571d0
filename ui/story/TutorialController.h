#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// On sixteen campaign levels the game explains, once, what is new there: 0.1 s of game time after
// the level scene starts, the level's texts in the message window. Everywhere else, and on a
// later visit, it removes its own object at once.
class TutorialController : public engine::Component {
 public:
  BM_CLONEABLE(TutorialController)
  static constexpr float kDelay = 0.1f;
  static const std::map<int, std::vector<int>>& MESSAGES();

  // The texts of this level still to show; empty when there are none.
  const std::vector<int>& msgs() const { return msgs_; }

  // Shows the texts and stores them as shown, only when a message window took them.
  void ShowMessage();
  void SetStateShowed();
  static std::string GetKey();
  static bool Showed();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine ShowLater();
  std::vector<int> msgs_;
};
