#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollRect;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

// A row of the achievements window; it carries nothing.
class ItemAchievement : public engine::Component {
 public:
  BM_CLONEABLE(ItemAchievement)
};

// The game's own achievements screen (the local game service's): a scrolling list of the 29 in
// table order, each with its badge, name, description, count and a tick when done; a secret one
// shows a padlock and "? ? ?" until it is complete. The gold band shows exactly when every
// achievement is complete. While open, `close` closes it (and `up` and `bottom` scroll). One
// instance per run, kept across scenes (a later copy destroys itself).
class WindowAchievements : public engine::Component {
 public:
  static constexpr const char* SECRET_TEXT = "? ? ?";
  static constexpr float ROW_HEIGHT = 92;

  static inline engine::Weak<WindowAchievements> instance;

  engine::Weak<engine::GameObject> goldSubstrate;

  // The window on the persistent canvas, closed; the live one when it exists already.
  static WindowAchievements* Create();

  // The home menu's opener: the platform's achievements screen (signing in first).
  static void Open();
  // True while the window is shown.
  static bool Opened();

  void open();
  void close();
  void setGoldState();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // What a row shows (tests read it).
  struct Row {
    engine::Weak<engine::UIImage> icon, tick;
    engine::Weak<engine::Text> name, description, count;
  };
  const std::vector<Row>& rows() const { return rows_; }
  engine::ScrollRect* scroll() const { return scroll_.get(); }

 private:
  void Refresh();
  // The drawn plates, made at the first opening rather than at the start of the run.
  void Dress();
  void ScrollUp();
  void ScrollDown();
  void Listen(bool on);
  bool duplicate_ = false;
  bool listening_ = false;
  std::vector<Row> rows_;
  engine::Weak<engine::ScrollRect> scroll_;
  engine::Weak<engine::Text> total_;
  struct Plate {
    engine::Weak<engine::UIImage> image;
    std::shared_ptr<const engine::Sprite> (*draw)();
  };
  std::vector<Plate> plates_;
};
