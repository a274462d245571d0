#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

// The unlock popup, in every scene: a plate slides in at the top centre with the achievement's
// icon, name and description and a short chime, stays, and slides out 3 s after it began. A new
// unlock replaces the texts at once and starts the slide again. One instance per run, kept
// across scenes (a later copy destroys itself).
class HintAchievements : public engine::Component {
 public:
  static constexpr double SHOW_SECONDS = 3.0;
  static constexpr double SLIDE_SECONDS = 0.3;
  static constexpr const char* CHIME = "achievementChime";

  static inline engine::Weak<HintAchievements> instance;

  engine::Weak<engine::Text> nameText, descriptionText;
  engine::Weak<engine::UIImage> icon;
  engine::Weak<engine::UIImage> plate;  // its picture drawn at the first show
  engine::Weak<engine::AudioSource> audioSource;

  // The popup on the persistent canvas, hidden; the live one when it exists already.
  static HintAchievements* Create();

  // Nothing without a live popup.
  static void Show(const std::string& idAchievement);
  void show(const std::string& idAchievement);
  void startAnimateShow();
  void hide();

  // Seconds since the slide began (real time: a paused game still shows it).
  double shownFor() const { return shownFor_; }
  // Which show the icon belongs to.
  uint64_t iconShow() const { return iconShow_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Routine InitIcon(std::string idAchievement, uint64_t showNumber);
  void Place();
  bool duplicate_ = false;
  double shownFor_ = 0;
  uint64_t shows_ = 0;
  uint64_t iconShow_ = 0;
  std::shared_ptr<const engine::Sprite> ownSprite_;
};
