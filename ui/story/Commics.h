#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Delegates.h"

namespace engine {
class UIImage;
struct Sprite;
}  // namespace engine
class TextCommics;

// A comic: panels of a picture and a typed caption. A tap finishes the caption being typed,
// or turns to the next panel, or, after the last one, completes the comic.
class Commics : public engine::Component {
 public:
  BM_CLONEABLE(Commics)

  engine::Weak<TextCommics> labelCommics;
  std::vector<int> idPhrases;  // one a panel, in order
  engine::Weak<engine::UIImage> image;
  // Index = panel; a shorter list leaves the last picture on the later panels.
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  bool initMusicStopper = true;
  int current = -1;  // the panel shown; -1 before the first, idPhrases.size() once complete

  void Start() override;

  void start();
  // The tap.
  void next();
  // Completion callbacks run in the order they were added.
  void addEventComplete(Utils::Delegates::Callback callback);
  void removeEventComplete(const Utils::Delegates::Callback& callback);
  bool completed() const { return current >= static_cast<int>(idPhrases.size()); }

 private:
  void complete();
  std::vector<Utils::Delegates::Callback> functionComplete_;
  bool ran_ = false;  // a tap on a finished comic leads nowhere twice
};
