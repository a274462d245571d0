#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/widgets/Text.h"

namespace engine {

class Renderer2D;

// Text standing in the 3D world: drawn in the plane of its object's x and y axes, seen through
// the main camera, over the scene and under the interface canvases.
class TextMesh : public Component {
 public:
  BM_CLONEABLE(TextMesh)

  // Sort order of 3D text in the 2D layer: after the scene, before any canvas.
  static constexpr int kSortOrder = -1000;

  const std::string& text() const { return text_; }
  void setText(std::string_view t) {
    if (t != text_) text_.assign(t.data(), t.size());
  }
  const std::shared_ptr<Font>& font() const { return font_; }
  void setFont(std::shared_ptr<Font> f) { font_ = std::move(f); }

  glm::vec4 color{1, 1, 1, 1};
  int fontSize = 32;                             // pixels of the raster
  float characterSize = 0.25f;                   // world height of one font size, before the object's scale
  TextAnchor anchor = TextAnchor::MiddleCenter;  // which point of the block sits at the object
  LineAlign alignment = LineAlign::Left;
  TextDirection direction = TextDirection::Auto;
  float lineSpacing = 1;

  const TextLayout& layout();
  int rasterRenders() const { return cache_.renders(); }

  void OnEnable() override;
  void OnDisable() override;

  static void DrawAll(Renderer2D& renderer);

 private:
  TextStyle Style() const;
  void Draw(Renderer2D& renderer);
  std::string text_;
  std::shared_ptr<Font> font_;
  TextRasterCache cache_;
};

}  // namespace engine
