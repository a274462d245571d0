#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer2D.h"

namespace engine {
class UIImage;
struct Image;
struct Sprite;
}  // namespace engine

// Shows a picture of the screen: on show, its object appears and the finished frame, once
// drawn, becomes the picture of `image`, the whole capture filling the image's rectangle.
class ScreenShotShowed : public engine::Component {
 public:
  BM_CLONEABLE(ScreenShotShowed)

  engine::Weak<engine::UIImage> image;

  void show();
  void OnDestroy() override;

 private:
  engine::Routine Capture();
  void Take(const engine::Image& frame);
  engine::TextureId texture_ = 0;
  std::shared_ptr<engine::Sprite> sprite_;
};
