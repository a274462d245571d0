#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Storage;
class Text;
}  // namespace engine

// A one-time note over every screen when the stored progress could not be opened, or was found
// damaged and started afresh: the player learns why their progress is gone or will not be kept,
// and where the damaged file was put.
class ProgressNotice : public engine::Component {
 public:
  static constexpr double kShownSeconds = 15;

  // What to tell the player about the store as it was opened; empty when all went well.
  static std::string TextFor(const engine::Storage& store, bool hasDataFolder);
  // Puts the note on the persistent canvas; it goes on a key press after a moment, or by itself.
  static ProgressNotice* Show(const std::string& text);

  engine::Text* label = nullptr;
  void Update() override;

 private:
  double shownAt_ = -1;
};
