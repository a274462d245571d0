#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextShaper.h"

namespace engine {

class Font;

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The raster of a text, made again only when the text or its look changes; drawing an unchanged
// text costs one quad and no allocation. Shared by labels and 3D text.
class TextRasterCache {
 public:
  TextRasterCache() = default;
  TextRasterCache(const TextRasterCache&) {}  // a copy makes its own texture
  TextRasterCache& operator=(const TextRasterCache&) { return *this; }
  ~TextRasterCache();

  // True when the raster was made again.
  bool Update(std::string_view text, const TextStyle& style);
  TextureId texture() const { return texture_; }
  glm::ivec2 size() const { return size_; }
  const TextLayout& layout() const { return layout_; }
  int renders() const { return renders_; }

 private:
  std::string text_;
  TextStyle style_;
  bool valid_ = false;
  TextureId texture_ = 0;
  glm::ivec2 size_{0};
  TextLayout layout_;
  int renders_ = 0;
};

// An interface text label: wraps at its width (or overflows), aligned in its rectangle;
// right-to-left texts (Arabic) read from the right and align to the right where the label
// says left.
class Text : public Graphic {
 public:
  BM_CLONEABLE(Text)

  const std::string& text() const { return text_; }
  void setText(std::string_view t) {
    if (t != text_) text_.assign(t.data(), t.size());
  }

  // No font draws in the default face.
  const std::shared_ptr<Font>& font() const { return font_; }
  void setFont(std::shared_ptr<Font> f) { font_ = std::move(f); }

  int fontSize = 16;  // reference units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // false: one line per paragraph, overflowing the rectangle
  TextDirection direction = TextDirection::Auto;
  float lineSpacing = 1;

  // The laid-out text as last drawn (or laid out now when never drawn).
  const TextLayout& layout();
  int lineCount() { return static_cast<int>(layout().lines.size()); }
  bool rightToLeft() { return layout().rightToLeft; }
  // Size of the text in reference units.
  glm::vec2 preferredSize();
  // How often the raster was made (tests check unchanged labels cost nothing).
  int rasterRenders() const { return cache_.renders(); }

  void Draw(const UIFrame& frame, const UIDrawContext& ctx) override;

  // The horizontal placement a label uses, after mirroring for right-to-left text.
  static LineAlign EffectiveAlign(TextAnchor a, bool rightToLeft);

 private:
  TextStyle StyleFor(float canvasScale, float width) const;
  std::string text_;
  std::shared_ptr<Font> font_;
  TextRasterCache cache_;
  float lastScale_ = 1;
  float lastWidth_ = 0;
};

}  // namespace engine
