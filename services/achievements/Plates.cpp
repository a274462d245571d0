/*
 * Draws the popup's and the window's background pictures with IconCanvas and keeps them as shared
 * sprites. Each getter owns a static slot and hands it to Cached with a drawing function, which
 * runs only while the slot is empty. Most pictures come from Plate with other sizes and colours;
 * the close button is drawn from discs and lines.
 */
#include "services/achievements/Plates.h"

#include <cmath>
#include <functional>

#include "engine/widgets/UIImage.h"
#include "services/achievements/AchievementIcons.h"
#include "services/achievements/IconCanvas.h"

using glm::vec2;
using glm::vec4;

namespace {

vec4 Rgb(uint32_t hex, float alpha = 1) { return IconCanvas::Rgb(hex, alpha); }

// A plate of w x h pixels: a soft shadow, a rim, a face running from top to bottom colour.
IconCanvas Plate(int w, int h, float radiusPx, vec4 rim, vec4 top, vec4 bottom, float rimPx) {
  IconCanvas c(w, h);
  // One pixel in canvas units, so the sizes below can be given in pixels.
  const float u = 1.0f / static_cast<float>(w);
  const vec2 size(1.0f, static_cast<float>(h) * u);
  const float r = radiusPx * u, pad = 3 * u, t = rimPx * u;
  // Painted back to front. The shadow ends 6 px below the rim's lower edge, and only that strip
  // and its corners stay visible.
  c.RoundedRect(vec2(pad, pad * 2), size - vec2(pad, 0), r, Rgb(0x000000, 0.35f));
  c.RoundedRect(vec2(pad), size - vec2(pad, pad * 2), r, rim);
  // Taking the rim off the radius keeps the corners concentric: the popup's 26 px outer corner
  // gets a 22 px face corner.
  c.RoundedRectGradient(vec2(pad + t), size - vec2(pad + t, pad * 2 + t), r - t, top, bottom);
  // A highlight along the top edge of the face.
  c.RoundedRect(vec2(pad + t + 4 * u, pad + t + 2 * u), vec2(1 - pad - t - 4 * u, pad + t + 5 * u), 2 * u,
                Rgb(0xffffff, 0.18f));
  return c;
}

std::shared_ptr<const engine::Sprite> Cached(std::shared_ptr<const engine::Sprite>& slot,
                                             const std::function<IconCanvas()>& draw, const char* name) {
  if (!slot) slot = AchievementIcons::ToSprite(draw(), name);
  return slot;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Plates::Popup() {
  static std::shared_ptr<const engine::Sprite> s;
  return Cached(
      s, [] { return Plate(620, 116, 26, Rgb(0xf2c14e), Rgb(0x2a3f8f), Rgb(0x17245a), 4); }, "PopupPlate");
}

std::shared_ptr<const engine::Sprite> Plates::Panel() {
  static std::shared_ptr<const engine::Sprite> s;
  return Cached(
      s, [] { return Plate(900, 640, 34, Rgb(0xf2c14e), Rgb(0x2f4a9c), Rgb(0x142050), 6); }, "AchievementsPanel");
}

std::shared_ptr<const engine::Sprite> Plates::Row(bool dark) {
  static std::shared_ptr<const engine::Sprite> light, deep;
  // Each shade has its own slot, so asking for one does not draw the other.
  return dark ? Cached(
                    deep, [] { return Plate(800, 88, 18, Rgb(0x0e1638), Rgb(0x223a80), Rgb(0x1b2f6a), 2); }, "RowDark")
              : Cached(
                    light, [] { return Plate(800, 88, 18, Rgb(0x0e1638), Rgb(0x2c4a9a), Rgb(0x243f86), 2); },
                    "RowLight");
}

std::shared_ptr<const engine::Sprite> Plates::GoldBand() {
  static std::shared_ptr<const engine::Sprite> s;
  return Cached(
      s,
      [] {
        IconCanvas c = Plate(820, 64, 20, Rgb(0xa06a08), Rgb(0xffe27a), Rgb(0xd49a1c), 3);
        const float u = 1.0f / 820;
        // The plate's body runs from 3 to 58 px, so 30 px sets the stars at about its middle.
        for (float x : {0.06f, 0.94f}) c.Star({x, 30 * u}, 22 * u, 9 * u, 5, Rgb(0xfff4c2));
        return c;
      },
      "GoldBand");
}

std::shared_ptr<const engine::Sprite> Plates::CloseButton() {
  static std::shared_ptr<const engine::Sprite> s;
  return Cached(
      s,
      [] {
        IconCanvas c(64, 64);
        // The shadow sits 0.03 lower than the button and ends at 0.99, just inside the canvas.
        c.Disc({0.5f, 0.53f}, 0.46f, Rgb(0x000000, 0.35f));
        c.ShadedDisc({0.5f, 0.5f}, 0.44f, Rgb(0xff7a6b), Rgb(0xb02a1e));
        c.Ring({0.5f, 0.5f}, 0.44f, 0.05f, Rgb(0xf2c14e));
        c.Line({0.34f, 0.34f}, {0.66f, 0.66f}, 0.1f, Rgb(0xffffff));
        c.Line({0.66f, 0.34f}, {0.34f, 0.66f}, 0.1f, Rgb(0xffffff));
        return c;
      },
      "CloseButton");
}
