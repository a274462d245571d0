#pragma once
#include "engine/render/Renderer.h"

// The game's own title pictures, drawn by code: the splash (the name over a lawn with a stripe
// of cut grass and the mower that cut it) and the application icon (the mower on its stripe).
class SplashArt {
 public:
  static void PaintSplash(engine::Image& out, int width, int height);
  static void PaintIcon(engine::Image& out, int size);
};
