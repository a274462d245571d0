#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Delegates.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

// The message window, kept for the whole run: one of the three story doctors says a text, or a
// queue of texts one after another; `close` or its button dismisses each.
class WindowMessage : public engine::Component {
 public:
  static inline engine::Weak<WindowMessage> instance;
  static inline const std::array<const char*, 3> nameDoctors = {"DR. VARNOTEK", "DR. TORVE", "DR. OLMANE"};

  engine::Text* label = nullptr;
  engine::Text* doctorLabel = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> spritesDoctors;
  engine::UIImage* doctor = nullptr;
  Utils::Delegates::Callback callback;
  std::deque<std::string> messagesQueue;

  // Nothing without a live window (the callback never runs then).
  static void ShowMessage(const std::string& message, Utils::Delegates::Callback callback);
  // Nothing without a live window or without texts.
  static void ShowMessages(const std::vector<std::string>& messages);
  static bool Opened();

  void showMessage(const std::string& message);
  void showMessages(const std::vector<std::string>& messages);
  void close();
  // The doctor of the text shown last (0 to 2).
  int doctorIndex() const { return doctorIndex_; }
  // The doctors are drawn from a source of their own, so a message never moves the game's own
  // random numbers (where coins fall, what monsters do) in a seeded run.
  static void SeedDoctors(uint64_t seed);

  // The window on `parent` (the persistent canvas): a bottom panel with the portrait, the name,
  // the text and an OK button named "Ok".
  static WindowMessage* Build(engine::GameObject* parent);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int chooseDoctor() const;
  int doctorIndex_ = 0;
};
