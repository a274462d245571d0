#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Window;

// Draws the enabled cameras, lights, mesh renderers, particles and lines of the running world at
// the end of each frame, then the interface layer, then shows the frame. Without a window or GL
// it draws nothing and only empties the interface layer.
class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  static RenderSystem* Current();

  // Starts the renderer on the window's context; false (and no drawing) without GL.
  bool Attach(Window* window);
  void Detach();
  bool drawing() const { return renderer_.ready(); }
  Renderer& renderer() { return renderer_; }

  void EndFrame() override;
  // One frame's drawing, without showing it (tests read it back with CaptureNow).
  void Draw();
  bool CaptureNow(Image& out) { return renderer_.ReadPixels(out); }
  // The next finished frame goes to `done` (right after it is drawn, before it is shown).
  void RequestCapture(std::function<void(const Image&)> done);

  bool swapBuffers = true;
  // A frame that would show what is already on the screen is neither drawn nor shown: the
  // interface and what the cameras see (views, lights, meshes where they stand and their looks)
  // are compared with the last frame's; live particles and bolts always count as a change. Set
  // to draw every frame; Invalidate draws the next one whatever it holds (the window was uncovered).
  bool drawUnchanged = false;
  void Invalidate() { invalid_ = true; }
  // The picture has stayed unchanged for half a second (at 60 fps) as of this frame: the
  // renderer's offscreen buffers went back, and the process may give back more.
  static constexpr int kUnchangedBeforeRest = 30;
  bool cameToRest() const { return unchangedFrames_ == kUnchangedBeforeRest; }
  bool atRest() const { return unchangedFrames_ >= kUnchangedBeforeRest; }
  // Frames drawn and frames left out as unchanged, since Attach.
  int framesDrawn() const { return drawn_; }
  int framesSkipped() const { return skipped_; }

 private:
  void CollectLighting(const CameraView* mainView);
  uint64_t SceneSignature() const;
  bool Changed(uint64_t scene);
  Window* window_ = nullptr;
  Renderer renderer_;
  Lighting lighting_;
  std::vector<class Camera*> cameras_;
  std::vector<std::function<void(const Image&)>> captures_;
  Image captureImage_;
  // What the last drawn frame showed.
  std::vector<Vertex2D> lastVertices_;
  std::vector<Renderer2D::Batch> lastBatches_;
  uint64_t lastTextureChanges_ = 0;
  glm::ivec2 lastSize_{0};
  uint64_t lastScene_ = 0;
  int unchangedFrames_ = 0;
  mutable uint64_t changing_ = 0;  // a signature that never repeats
  bool invalid_ = true;
  int drawn_ = 0, skipped_ = 0;
};

}  // namespace engine
