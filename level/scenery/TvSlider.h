#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"

namespace engine {
class MeshRenderer;
}

// A screen showing a row of pictures; with autoChange it steps to the next every delayChange
// seconds of real time, paused or not. With no pictures it shows nothing.
class TvSlider : public engine::Component {
 public:
  engine::MeshRenderer* meshRander = nullptr;
  std::vector<engine::TextureId> textures;
  int currentTexture = 0;
  bool autoChange = false;
  float delayChange = 1;

  void nextTexture();
  void updateTexture();

  void Start() override;

 private:
  engine::Routine Slides();
};
