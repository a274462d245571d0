/*
 * Turns a captured frame into a texture, wraps it in a sprite and gives that to the image. The
 * texture is owned here: it is reused from one capture to the next and destroyed with the
 * component.
 */
#include "services/platform/ScreenShotShowed.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UIImage.h"
#include "services/ServiceGuard.h"
#include "services/backends/IFrameCapture.h"
#include "services/platform/PlatformServices.h"

void ScreenShotShowed::show() {
  gameObject()->SetActive(true);
  StartRoutine(Capture());
}

engine::Routine ScreenShotShowed::Capture() {
  co_await engine::EndOfFrame();
  // The picture may arrive after the component is gone; the weak handle then turns the answer into
  // nothing.
  engine::Weak<ScreenShotShowed> self(this);
  ServiceGuard::Run("Screen capture", [self] {
    PlatformServices::Frames().Capture([self](const engine::Image* frame) {
      if (ScreenShotShowed* s = self.get(); s && frame) s->Take(*frame);
    });
  });
}

void ScreenShotShowed::Take(const engine::Image& frame) {
  if (frame.width <= 0 || frame.height <= 0) return;
  engine::Renderer2D& r2d = engine::Renderer2D::Instance();
  // An id the renderer no longer knows is replaced by a new texture instead of being updated.
  if (texture_ && r2d.HasTexture(texture_))
    r2d.UpdateTexture(texture_, frame.width, frame.height, frame.rgba.data());
  else
    texture_ = r2d.CreateTexture(frame.width, frame.height, frame.rgba.data(), engine::TextureFilter::Linear);
  sprite_ = std::make_shared<engine::Sprite>();
  sprite_->name = "ScreenShot";
  sprite_->texture = texture_;
  sprite_->size = {static_cast<float>(frame.width), static_cast<float>(frame.height)};
  if (engine::UIImage* i = image.get()) i->sprite = sprite_;
}

void ScreenShotShowed::OnDestroy() {
  // Only its own sprite is taken back, so one set by other code stays. The image lets go before
  // the texture is destroyed.
  if (engine::UIImage* i = image.get(); i && i->sprite == sprite_) i->sprite.reset();
  if (texture_) engine::Renderer2D::Instance().DestroyTexture(texture_);
  texture_ = 0;
}
