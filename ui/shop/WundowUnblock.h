#pragma once
#include <string>

#include "engine/core/Object.h"
#include "foundation/Delegates.h"
#include "ui/framework/IWindwow.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The pack-unlocked notice, kept for the whole run: the pack's name over a gold gift, closed by
// its button or the `close` command.
class WundowUnblock : public IWindwow {
 public:
  BM_CLONEABLE(WundowUnblock)
  static inline engine::Weak<WundowUnblock> instance;
  engine::Text* labelPack = nullptr;

  // Nothing without a live notice (the callback never runs then).
  static void Show(const std::string& labelPack, Utils::Delegates::Callback openNextScreen);
  static bool Opened();
  void show(const std::string& label, Utils::Delegates::Callback next);
  // Runs the kept callback, then hides.
  void Close() { close(); }

  // The notice on `parent`; its button is "Ok".
  static WundowUnblock* Build(engine::GameObject* parent);

  void Awake() override;
};
