/*
 * Lays out and draws text labels, keeping the raster in a texture until the text or its style
 * changes. Drawing turns the canvas scale and the rectangle's width into a style in raster pixels,
 * refreshes the cache, then places the raster as a quad in reference units and maps it to the
 * screen. The last scale and width are remembered, so a layout query without a canvas or rectangle
 * still has values to use.
 */
#include "engine/widgets/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"

namespace engine {

TextRasterCache::~TextRasterCache() {
  if (texture_) Renderer2D::Instance().DestroyTexture(texture_);
}

bool TextRasterCache::Update(std::string_view text, const TextStyle& s) {
  // The valid_ test covers the first call, when an empty text and default style could match though
  // nothing was rendered yet.
  if (valid_ && text == text_ && s.font == style_.font && s.pixelSize == style_.pixelSize &&
      s.wrapWidth == style_.wrapWidth && s.align == style_.align && s.direction == style_.direction &&
      s.lineSpacing == style_.lineSpacing && s.alignByDirection == style_.alignByDirection)
    return false;
  text_.assign(text.data(), text.size());
  style_ = s;
  valid_ = true;
  ++renders_;
  TextRaster r = TextShaper::Render(text, s);
  layout_ = std::move(r.layout);
  size_ = {r.width, r.height};
  Renderer2D& r2 = Renderer2D::Instance();
  // Nothing to show: texture_ becomes 0, which makes Draw stop before it builds a quad.
  if (r.width <= 0 || r.height <= 0) {
    if (texture_) r2.DestroyTexture(texture_);
    texture_ = 0;
    return true;
  }
  if (texture_)
    r2.UpdateTexture(texture_, r.width, r.height, r.rgba.data());
  else
    texture_ = r2.CreateTexture(r.width, r.height, r.rgba.data(), TextureFilter::Nearest);
  return true;
}

// The enum runs in rows of three, so value % 3 is the column and value / 3 the row. MiddleRight is
// 5: column 2, which gives Right, or Left when rtl is set.
LineAlign Text::EffectiveAlign(TextAnchor a, bool rtl) {
  const int column = static_cast<int>(a) % 3;
  if (column == 1) return LineAlign::Center;
  const bool left = column == 0;
  return left != rtl ? LineAlign::Left : LineAlign::Right;
}

TextStyle Text::StyleFor(float scale, float width) const {
  TextStyle s;
  s.font = font_;
  s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
  // The 0.01 saves a pixel lost to rounding: 99.995 still wraps at 100. The minimum of 1 matters
  // because 0 means no wrapping.
  s.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(width * scale + 0.01f))) : 0;
  s.direction = direction;
  s.lineSpacing = lineSpacing;
  // The direction of the text is not known before shaping, so the plain side is passed and the
  // shaper flips it.
  s.align = EffectiveAlign(alignment, false);
  s.alignByDirection = true;
  return s;
}

const TextLayout& Text::layout() {
  if (const RectTransform* rt = GetComponent<RectTransform>()) lastWidth_ = rt->rect().width;
  if (const Canvas* c = Canvas::Of(gameObject())) lastScale_ = c->scaleFactor();
  cache_.Update(text_, StyleFor(lastScale_, lastWidth_));
  return cache_.layout();
}

glm::vec2 Text::preferredSize() {
  const TextLayout& l = layout();
  return glm::vec2(static_cast<float>(l.width), static_cast<float>(l.height)) / lastScale_;
}

void Text::Draw(const UIFrame& frame, const UIDrawContext& ctx) {
  lastScale_ = ctx.canvasScale > 0 ? ctx.canvasScale : 1;
  lastWidth_ = frame.rect.width;
  cache_.Update(text_, StyleFor(lastScale_, lastWidth_));
  const glm::vec4 c = drawColor();
  if (!cache_.texture() || c.a <= 0 || !ctx.renderer) return;
  const glm::vec2 px(cache_.size());
  const glm::vec2 size = px / lastScale_;
  const UIRect& r = frame.rect;
  // A label placed mirrored keeps to its leading edge too, whatever its text (digits, names).
  const RectTransform* rt = GetComponent<RectTransform>();
  const LineAlign h = EffectiveAlign(alignment, cache_.layout().rightToLeft || (rt && rt->mirrored()));
  const int row = static_cast<int>(alignment) / 3;
  float x0 = r.x;
  if (h == LineAlign::Center)
    x0 = r.x + (r.width - size.x) / 2;
  else if (h == LineAlign::Right)
    x0 = r.x + r.width - size.x;
  // In a rectangle of height 100 at y 0, a text 20 high has its top at 100, 60 or 20 for the three
  // rows.
  float top = r.y + r.height;
  if (row == 1)
    top = r.y + (r.height + size.y) / 2;
  else if (row == 2)
    top = r.y + size.y;
  glm::vec2 p[4] = {frame.ToScreen({x0, top}), frame.ToScreen({x0 + size.x, top}),
                    frame.ToScreen({x0 + size.x, top - size.y}), frame.ToScreen({x0, top - size.y})};
  // Unrotated and unscaled: put texels on pixels so the pixel face stays crisp.
  if (std::fabs(p[1].y - p[0].y) < 1e-3f && std::fabs((p[1].x - p[0].x) - px.x) < 0.5f &&
      std::fabs((p[3].y - p[0].y) - px.y) < 0.5f) {
    const glm::vec2 o(std::round(p[0].x), std::round(p[0].y));
    p[0] = o;
    p[1] = o + glm::vec2(px.x, 0);
    p[2] = o + px;
    p[3] = o + glm::vec2(0, px.y);
  }
  const Vertex2D v[6] = {{p[0], {0, 0}, c}, {p[1], {1, 0}, c}, {p[2], {1, 1}, c},
                         {p[0], {0, 0}, c}, {p[2], {1, 1}, c}, {p[3], {0, 1}, c}};
  ctx.renderer->DrawTriangles(v, cache_.texture(), ctx.sortOrder, ctx.clip);
}

}  // namespace engine
